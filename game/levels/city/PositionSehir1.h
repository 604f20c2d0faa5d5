#pragma once
// The first district's spawn component: in state 2 the player steps out of the house onto its
// porch and the ammunition boxes of the streets are put out; in state 6 the player is back at the
// apartment block, the officer has turned (his mutant replaces him) and keycard A3 is held; in
// state 20 the player is back through door A3, with the officer, his zone and the boxes gone.
#include "game/levels/spawn_placement.h"

namespace mc {

class PositionSehir1 : public SpawnPlacement {
    MC_COMPONENT(PositionSehir1)
public:
    Ref<GameObject> Smg45Bullets, RevolverBullets, SawoffBullets, ShotgunBullets, AkmBullets, M4Bullets, LMGBullets;
    Ref<GameObject> InjuredSwatCollider, InjuredSwat, ZombieSwat, A3KeycardImage, Bullets;

protected:
    std::vector<SpawnRow> rows() override;
};

}  // namespace mc
