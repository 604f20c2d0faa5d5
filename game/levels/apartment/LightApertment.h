#pragma once
// The block's lighting zones: as the player walks from the hall up the stairs and into the flats,
// only the lights and room contents around the player are on. Two of the zones wake mutants in
// story state 3: the first-floor landing (three) and the second-floor landing (one).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/core/StatesControl.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightApertment : public Component {
    MC_COMPONENT(LightApertment)
public:
    std::vector<Ref<GameObject>> Lights;    // at least 12
    std::vector<Ref<GameObject>> InDaire1;  // flat 1's room contents (2)
    std::vector<Ref<GameObject>> InDaire3;  // flat 3's (8)
    std::vector<Ref<GameObject>> InDaire6;  // flat 6's (2)
    std::vector<Ref<GameObject>> Zombies;   // 4
    bool z1 = true, z2 = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group;
    Ref<StatesControl> scs;

    void start() override;
    void onTriggerStay(const Contact& zone) override;

private:
    LightingZones zones_;
};

}  // namespace mc
