/*
 * Declares plain fields that the base class fills at start and writes back in update while
 * switched on, so a value changed during play is stored with the next write.
 */
#pragma once
// A stored damage value and magazine capacity per weapon, kept at their defaults.
#include "game/core/pref_mirror.h"

namespace mc {

class WeaponPowe : public PrefMirror {
    MC_COMPONENT(WeaponPowe)
public:
    // These initial values hold until start has loaded the store. They repeat the defaults in
    // bindings(), so change both together.
    float DeagleDamage = 20.0f;
    float Smg9Damage = 9.0f;
    float Smg45Damage = 10.0f;
    float SawoffDamage = 51.0f;
    float RevolverDamage = 42.0f;
    float ShotgunDamage = 55.0f;
    float M4Damage = 19.0f;
    float akmDamage = 22.0f;
    float LmgDamage = 29.0f;
    float PistolDamage = 7.0f;
    int32_t DeagleSarjor = 7;
    int32_t Smg9Sarjor = 36;
    int32_t Smg45Sarjor = 35;
    int32_t SawoffSarjor = 2;
    int32_t RevolverSarjor = 6;
    int32_t ShotgunSarjor = 4;
    int32_t M4Sarjor = 30;
    int32_t AkmSarjor = 30;
    int32_t LmgSarjor = 100;
    int32_t PistolSarjor = 15;

protected:
    std::vector<Binding> bindings() override;
};

}  // namespace mc
