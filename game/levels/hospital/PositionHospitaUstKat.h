#pragma once
// The upper floor's spawn component: in state 15 the player comes up the stairs into the
// entrance hall; in state 16 the player stands in the doctor's room after the reunion, where the
// ammunition of the first visit has been picked up.
#include "game/levels/spawn_placement.h"

namespace mc {

class PositionHospitaUstKat : public SpawnPlacement {
    MC_COMPONENT(PositionHospitaUstKat)
public:
    Ref<GameObject> bullets;

protected:
    std::vector<SpawnRow> rows() override;
};

}  // namespace mc
