#pragma once
// The corridor's spawn component: in state 9 the player comes up from the sewer at the
// corridor's start and the shotgun's ammunition is put out; in state 12 the player comes out of
// the laboratory with the hospital keycard and the "Door3" zone is live.
#include "game/levels/spawn_placement.h"

namespace mc {

class PositionLabCorridor : public SpawnPlacement {
    MC_COMPONENT(PositionLabCorridor)
public:
    Ref<GameObject> shotgunammo, State12Collider, HospitalKeycardImage;

protected:
    std::vector<SpawnRow> rows() override;
};

}  // namespace mc
