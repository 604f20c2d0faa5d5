#pragma once
// An object taken for good. Every ObjectPrefs of the game shares the one key "gob": once any of
// them is set, every object managed by one stays hidden in every later visit.
#include "game/core/pref_mirror.h"

namespace mc {

class ObjectPrefs : public PrefMirror {
    MC_COMPONENT(ObjectPrefs)
public:
    Ref<GameObject> ObjectGO;
    int32_t Obkect = 0;

    void lateUpdate() override;
    void Object1Void() { Obkect = 1; }

protected:
    std::vector<Binding> bindings() override { return {stored("gob", Obkect, 0)}; }
    bool writesLate() const override { return true; }
};

}  // namespace mc
