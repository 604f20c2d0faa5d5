#pragma once
// The entrance floor's lighting zones: only the lights and room contents around the player are
// on. The hall sits between two corridors: the second leads west to the class corridor (the
// chemistry class), the first east past the math class, the discipline room and on into the
// basement corridor; the physics class opens off the math class. Four of the zones wake a
// mutant of their own, once per visit.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightSchooliGiris : public Component {
    MC_COMPONENT(LightSchooliGiris)
public:
    Ref<GameObject> GirisLight, GirisCorridor1, GirisCorridor2, ClassCorridorLight, MathClassLight, FizikClassLight,
        BasementCorridorLight, DisiplinLight;
    std::vector<Ref<GameObject>> doors;    // four room contents switched with the lights
    std::vector<Ref<GameObject>> zombies;  // 0..3
    bool z1bool = true, z2bool = true, z3bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group, z3Group;

    void start() override;
    void onTriggerStay(const Contact& zone) override;

private:
    std::vector<Ref<GameObject>> lights_;  // the eight lights, as one group for the zone table
    LightingZones zones_;
};

}  // namespace mc
