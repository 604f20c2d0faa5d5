/*
 * Writes the house's two hints. Neither handler checks the player's progress, so whoever calls
 * them decides which hint is due.
 */
#include "game/levels/house/SoruEv.h"

namespace mc {
namespace {
const Message kSafe{"There's a safe upstairs, take the gun from the safe"};
const Message kLeave{"Leave the house"};
}  // namespace

void SoruEv::describe(Schema<SoruEv>& s) {
    describePanel(s);
    s.field("Soru2Bool", &SoruEv::Soru2Bool).handler("Soru2", &SoruEv::Soru2);
}

void SoruEv::SoruPanelButtonVoid() { write(kSafe); }

void SoruEv::Soru2() { write(kLeave); }

}  // namespace mc
