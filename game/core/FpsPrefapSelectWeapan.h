#pragma once
// Which weapon is in the player's hand: eight flags, exactly one of them 1 after any selection.
#include "game/core/pref_mirror.h"

namespace mc {

class FpsPrefapSelectWeapan : public PrefMirror {
    MC_COMPONENT(FpsPrefapSelectWeapan)
public:
    int32_t Deagle = 1;
    int32_t Smg45 = 0;
    int32_t Revolver = 0;
    int32_t Sawoff = 0;
    int32_t Shotgun = 0;
    int32_t Akm = 0;
    int32_t M4 = 0;
    int32_t Lmg = 0;

protected:
    std::vector<Binding> bindings() override;
};

}  // namespace mc
