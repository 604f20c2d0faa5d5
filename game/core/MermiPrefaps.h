#pragma once
// The pistol's rounds. Nothing else reads or changes them; they stay at their defaults.
#include "game/core/pref_mirror.h"

namespace mc {

class MermiPrefaps : public PrefMirror {
    MC_COMPONENT(MermiPrefaps)
public:
    int32_t PistolMermi = 15;
    int32_t PistolSarjor = 30;

protected:
    std::vector<Binding> bindings() override;
};

}  // namespace mc
