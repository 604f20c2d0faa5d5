#pragma once
// The second district's spawn component: in state 7 the player has just come through gate A3
// into Paris Street; in state 19 the player is back up from the sewer in Berlin Street, and the
// two mutants that stand in the streets on the first visit are gone.
#include "game/levels/spawn_placement.h"

namespace mc {

class PositionSehir2 : public SpawnPlacement {
    MC_COMPONENT(PositionSehir2)
public:
    Ref<GameObject> state19zombiefalse, state19zombiefalse2;

protected:
    std::vector<SpawnRow> rows() override;
};

}  // namespace mc
