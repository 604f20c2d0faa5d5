#pragma once
// The sewer's lighting zones: rooms' contents switched as the player walks in, and the mutant
// releases of states 8 and 13, each once per visit. Two mutants (11 and 12) are room content,
// switched on and off by their zones in every state.
#include <vector>

#include "game/core/StatesControl.h"
#include "game/levels/level_mechanics.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightSewer : public Component {
    MC_COMPONENT(LightSewer)
public:
    std::vector<Ref<GameObject>> zombies;
    Ref<GameObject> injuredSwatGO, revolverGO;
    Ref<StatesControl> scs;
    bool z1bool = true, z2bool = true, z3bool = true, z4bool = true, z5bool = true, z6bool = true, z7bool = true,
         z8bool = true, z9bool = true, z10bool = true, z11bool = true, z12bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group, z3Group, z4Group, z5Group, z6Group, z7Group, z8Group, z9Group,
        z10Group, z11Group, z12Group;

    void start() override;
    void onTriggerEnter(const Contact& zone) override;

private:
    Visit state() const { return currentVisit(scs.get()); }
    // The release of `elements` in `storyState`, once.
    void release(Visit visit, const std::vector<Ref<GameObject>>& group, bool& oneShot);
    LightingZones zones_;
    std::vector<Ref<GameObject>> officer_;  // the officer and his revolver, shown and hidden together
};

}  // namespace mc
