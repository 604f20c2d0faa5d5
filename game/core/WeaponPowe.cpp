/*
 * Connects the weapon fields to their names in the schema and to their keys in the preference
 * store. The base class does the work: it asks for the bindings once at start, loads through them,
 * and later saves through the same list.
 */
#include "game/core/WeaponPowe.h"

namespace mc {

void WeaponPowe::describe(Schema<WeaponPowe>& s) {
    s.field("DeagleDamage", &WeaponPowe::DeagleDamage)
        .field("Smg9Damage", &WeaponPowe::Smg9Damage)
        .field("Smg45Damage", &WeaponPowe::Smg45Damage)
        .field("SawoffDamage", &WeaponPowe::SawoffDamage)
        .field("RevolverDamage", &WeaponPowe::RevolverDamage)
        .field("ShotgunDamage", &WeaponPowe::ShotgunDamage)
        .field("M4Damage", &WeaponPowe::M4Damage)
        .field("akmDamage", &WeaponPowe::akmDamage)
        .field("LmgDamage", &WeaponPowe::LmgDamage)
        .field("PistolDamage", &WeaponPowe::PistolDamage)
        .field("DeagleSarjor", &WeaponPowe::DeagleSarjor)
        .field("Smg9Sarjor", &WeaponPowe::Smg9Sarjor)
        .field("Smg45Sarjor", &WeaponPowe::Smg45Sarjor)
        .field("SawoffSarjor", &WeaponPowe::SawoffSarjor)
        .field("RevolverSarjor", &WeaponPowe::RevolverSarjor)
        .field("ShotgunSarjor", &WeaponPowe::ShotgunSarjor)
        .field("M4Sarjor", &WeaponPowe::M4Sarjor)
        .field("AkmSarjor", &WeaponPowe::AkmSarjor)
        .field("LmgSarjor", &WeaponPowe::LmgSarjor)
        .field("PistolSarjor", &WeaponPowe::PistolSarjor);
}

// The field's type picks the overload of stored: DeagleDamage is read as a float, DeagleSarjor as
// an integer. With no "DeagleD" in the store, DeagleDamage loads as 20. The keys have to stay
// exactly as spelled, mixed case included, because a renamed key no longer finds the saved value
// and the weapon falls back to its default.
std::vector<PrefMirror::Binding> WeaponPowe::bindings() {
    return {
        stored("DeagleD", DeagleDamage, 20.0f),
        stored("smg9D", Smg9Damage, 9.0f),
        stored("smg45D", Smg45Damage, 10.0f),
        stored("sawoffD", SawoffDamage, 51.0f),
        stored("revolverD", RevolverDamage, 42.0f),
        stored("shotgunD", ShotgunDamage, 55.0f),
        stored("M4D", M4Damage, 19.0f),
        stored("akmD", akmDamage, 22.0f),
        stored("lmgD", LmgDamage, 29.0f),
        stored("pistolD", PistolDamage, 7.0f),
        stored("DeagleS", DeagleSarjor, 7),
        stored("Smg9S", Smg9Sarjor, 36),
        stored("Smg45S", Smg45Sarjor, 35),
        stored("SawoffS", SawoffSarjor, 2),
        stored("RevolerS", RevolverSarjor, 6),
        stored("ShotgunS", ShotgunSarjor, 4),
        stored("M4S", M4Sarjor, 30),
        stored("AkmS", AkmSarjor, 30),
        stored("LmgS", LmgSarjor, 100),
        stored("PistolS", PistolSarjor, 15),
    };
}

}  // namespace mc
