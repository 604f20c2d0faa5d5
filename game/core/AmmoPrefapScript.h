#pragma once
// Rounds per weapon: the loaded magazine (...Bullet) and the reserve (...Magazine).
#include "game/core/pref_mirror.h"

namespace mc {

class AmmoPrefapScript : public PrefMirror {
    MC_COMPONENT(AmmoPrefapScript)
public:
    int32_t DeagleBullet = 7;
    int32_t DeagleMagazine = 14;
    int32_t Smg45Bullet = 35;
    int32_t Smg45Magazine = 35;
    int32_t RevolverBullet = 6;
    int32_t RevolverMagazine = 6;
    int32_t SawoffBullet = 2;
    int32_t SawoffMagazine = 6;
    int32_t ShotgunBullet = 4;
    int32_t ShotgunMagazine = 8;
    int32_t M4Bullet = 30;
    int32_t M4Magazine = 30;
    int32_t AkmBullet = 30;
    int32_t AkmMagazine = 30;
    int32_t LmgBullet = 100;
    int32_t LmgMagazine = 50;
    bool Delete = false;  // a scene setting: wipe the whole store before loading

    // One more round in the Deagle's magazine.
    void testvoid() { DeagleBullet += 1; }

protected:
    std::vector<Binding> bindings() override;
    bool wipesOnLoad() const override { return Delete; }
};

}  // namespace mc
