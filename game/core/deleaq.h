#pragma once
// An on/off switch stored under "delete" and shown as "ON" or "OFF". Nothing acts on its value.
#include "engine/ui/ui_components.h"
#include "game/core/pref_mirror.h"

namespace mc {

class deleaq : public PrefMirror {
    MC_COMPONENT(deleaq)
public:
    Ref<Text> OnOof;
    int32_t deleteint = 0;

    void update() override;
    // 0 becomes 1 and 1 becomes 0; any other stored value cannot be toggled.
    void DeleteVoid();

protected:
    std::vector<Binding> bindings() override { return {stored("delete", deleteint, 0)}; }
};

}  // namespace mc
