#pragma once
// The player's stored health.
#include "game/core/pref_mirror.h"

namespace mc {

class PlayerPrefHealt : public PrefMirror {
    MC_COMPONENT(PlayerPrefHealt)
public:
    int32_t PlayerHealt = 100;

protected:
    std::vector<Binding> bindings() override;
};

}  // namespace mc
