#pragma once
// The basement's three releases: each of its lighting zones wakes two mutants, once a visit,
// whatever the order the player walks into them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightBodrum : public Component {
    MC_COMPONENT(LightBodrum)
public:
    std::vector<Ref<GameObject>> zombies;  // 6
    bool z1bool = true, z2bool = true, z3bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group, z3Group;

    void start() override;
    void onTriggerStay(const Contact& zone) override;

private:
    LightingZones zones_;
};

}  // namespace mc
