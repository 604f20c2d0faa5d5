#pragma once
// The block's spawn component. In state 3 its start-up sequence hides the lever's spare copy and
// puts out the ammunition boxes; in state 5 it places the player at the foot of the basement
// stairs, switches the stairwell from its emergency lights to the lights the fitted lever powers,
// takes away three mutants and two boxes and shows keycard A3 as held.
#include <vector>

#include "game/levels/spawn_placement.h"

namespace mc {

class PositionApertment : public SpawnPlacement {
    MC_COMPONENT(PositionApertment)
public:
    std::vector<Ref<GameObject>> Lightfalse, LightTrue, ZombiesFalseState5;
    Ref<GameObject> DeagleBullet, Smg45Bullet, A3KeycardImage;
    Ref<GameObject> LeverOfTheBasementDoor;
    Ref<GameObject> revolverammo, sawofammo, shotgunammo, akmammo, m4aammo, lmgammo;

    void start() override;
    Routine ImageFalseIE();

protected:
    std::vector<SpawnRow> rows() override;
};

}  // namespace mc
