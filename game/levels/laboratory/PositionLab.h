#pragma once
// The laboratory's spawn component: in state 10 the player has just come in from the corridor's
// bridge, in the entrance hall; in state 11 the player stands in the researcher's room after the
// meeting, with the state-11 set-up zone live and the wing's inner door held open. In every state
// the item icons and the hospital keycard's panel are hidden a moment after the start.
#include "engine/anim/animator.h"
#include "game/levels/spawn_placement.h"

namespace mc {

class PositionLab : public SpawnPlacement {
    MC_COMPONENT(PositionLab)
public:
    Ref<GameObject> Level11Collider;
    Ref<Animator> DoctorDoorEnd;
    Ref<GameObject> HospitalKeycardImage, HospitalKeycardPanel, ReactorKeycardImage;

    void start() override;
    Routine ImageFalseIE();

protected:
    std::vector<SpawnRow> rows() override;
};

}  // namespace mc
