#pragma once
// The sewer's spawn component: in state 8 the player is just down from the second district (and
// 0.1 s after the start three ammunition boxes are put out); in state 13 the player is back from
// the laboratory corridor by the hospital door, with the keypad shown as solved and the hospital
// keycard held; in state 18 the player is back from the hospital, by the way up.
#include <vector>

#include "game/levels/spawn_placement.h"

namespace mc {

class PositionSewer : public SpawnPlacement {
    MC_COMPONENT(PositionSewer)
public:
    std::vector<Ref<GameObject>> lightt;
    Ref<GameObject> PasswordPanelGO, PasswordWallGO, HospitalKeycardImage, Bullets;
    Ref<GameObject> sawofammo, akmammo, m4aammo;

    void start() override;
    Routine ImageFalseIE();

protected:
    std::vector<SpawnRow> rows() override;

private:
    // Lamp elements switched off and on, in that order.
    void lamps(std::initializer_list<int> off, std::initializer_list<int> on);
};

}  // namespace mc
