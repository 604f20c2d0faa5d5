/*
 * Ties sixteen round counts to short string keys and lists the same members by name for the scene
 * schema. The class itself holds only this table and its settings; loading and saving are left to
 * PrefMirror, which gets the table through bindings().
 */
#include "game/core/AmmoPrefapScript.h"

namespace mc {

// Delete is listed here but has no entry in bindings(), so it has no key of its own; it reaches
// PrefMirror through wipesOnLoad() instead.
void AmmoPrefapScript::describe(Schema<AmmoPrefapScript>& s) {
    s.field("DeagleBullet", &AmmoPrefapScript::DeagleBullet)
        .field("DeagleMagazine", &AmmoPrefapScript::DeagleMagazine)
        .field("Smg45Bullet", &AmmoPrefapScript::Smg45Bullet)
        .field("Smg45Magazine", &AmmoPrefapScript::Smg45Magazine)
        .field("RevolverBullet", &AmmoPrefapScript::RevolverBullet)
        .field("RevolverMagazine", &AmmoPrefapScript::RevolverMagazine)
        .field("SawoffBullet", &AmmoPrefapScript::SawoffBullet)
        .field("SawoffMagazine", &AmmoPrefapScript::SawoffMagazine)
        .field("ShotgunBullet", &AmmoPrefapScript::ShotgunBullet)
        .field("ShotgunMagazine", &AmmoPrefapScript::ShotgunMagazine)
        .field("M4Bullet", &AmmoPrefapScript::M4Bullet)
        .field("M4Magazine", &AmmoPrefapScript::M4Magazine)
        .field("AkmBullet", &AmmoPrefapScript::AkmBullet)
        .field("AkmMagazine", &AmmoPrefapScript::AkmMagazine)
        .field("LmgBullet", &AmmoPrefapScript::LmgBullet)
        .field("LmgMagazine", &AmmoPrefapScript::LmgMagazine)
        .field("delete", &AmmoPrefapScript::Delete)
        .handler("testvoid", &AmmoPrefapScript::testvoid);
}

// Each number repeats the member's initializer in the header, for example 7 for DeagleBullet, so
// change both together. The keys differ from one another; reusing one would tie two counts to the
// same stored value.
std::vector<PrefMirror::Binding> AmmoPrefapScript::bindings() {
    return {
        stored("db", DeagleBullet, 7),     stored("dm", DeagleMagazine, 14), stored("s45b", Smg45Bullet, 35),
        stored("s45m", Smg45Magazine, 35), stored("rb", RevolverBullet, 6),  stored("rm", RevolverMagazine, 6),
        stored("sob", SawoffBullet, 2),    stored("som", SawoffMagazine, 6), stored("sgb", ShotgunBullet, 4),
        stored("sgm", ShotgunMagazine, 8), stored("m4b", M4Bullet, 30),      stored("m4m", M4Magazine, 30),
        stored("ab", AkmBullet, 30),       stored("am", AkmMagazine, 30),    stored("lb", LmgBullet, 100),
        stored("lm", LmgMagazine, 50),
    };
}

}  // namespace mc
