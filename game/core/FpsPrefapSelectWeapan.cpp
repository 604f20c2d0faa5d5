/*
 * Maps eight weapon flags to stored keys and to scene fields, leaving loading and saving to
 * PrefMirror.
 */
#include "game/core/FpsPrefapSelectWeapan.h"

namespace mc {

void FpsPrefapSelectWeapan::describe(Schema<FpsPrefapSelectWeapan>& s) {
    s.field("Deagle", &FpsPrefapSelectWeapan::Deagle)
        .field("Smg45", &FpsPrefapSelectWeapan::Smg45)
        .field("Revolver", &FpsPrefapSelectWeapan::Revolver)
        .field("Sawoff", &FpsPrefapSelectWeapan::Sawoff)
        .field("Shotgun", &FpsPrefapSelectWeapan::Shotgun)
        .field("Akm", &FpsPrefapSelectWeapan::Akm)
        .field("M4", &FpsPrefapSelectWeapan::M4)
        .field("Lmg", &FpsPrefapSelectWeapan::Lmg);
}

// The numbers set Deagle to 1 and the other seven to 0, so the defaults themselves keep the rule
// of exactly one selected weapon; changing the starting weapon means changing two entries and
// their initializers.
std::vector<PrefMirror::Binding> FpsPrefapSelectWeapan::bindings() {
    return {
        stored("ds", Deagle, 1),   stored("ss", Smg45, 0), stored("rs", Revolver, 0), stored("sos", Sawoff, 0),
        stored("shs", Shotgun, 0), stored("as", Akm, 0),   stored("ms", M4, 0),       stored("ls", Lmg, 0),
    };
}

}  // namespace mc
