/*
 * Picks the hint to write for the ground floor. Soru2 sends the player upstairs and sets the flag
 * that keeps Soru1 from writing the key hint again.
 */
#include "game/levels/hospital/SoruHospital1.h"

namespace mc {
namespace {
const Message kKey{"There is a key to the 2nd floor in the room at the end of the 1st floor, take it"};
const Message kLeaving{"Leaving the hospital"};
const Message kUpstairs{"Go to the 2nd floor using the key"};
}  // namespace

void SoruHospital1::describe(Schema<SoruHospital1>& s) {
    describePanel(s);
    s.field("Soru2Bool", &SoruHospital1::Soru2Bool)
        .field("Soru3Bool", &SoruHospital1::Soru3Bool)
        .field("Soru4Bool", &SoruHospital1::Soru4Bool)
        .field("Soru5Bool", &SoruHospital1::Soru5Bool)
        .field("scs", &SoruHospital1::scs)
        .handler("Soru1", &SoruHospital1::Soru1)
        .handler("Soru2", &SoruHospital1::Soru2);
}

void SoruHospital1::Soru1() {
    if (!Soru2Bool) write(kKey);
    // Not an else: on the return visit with Soru2Bool still false both hints are written, this one
    // last.
    if (stateOf(scs) == Visit::HospitalFromUpperFloor) write(kLeaving);
}

void SoruHospital1::Soru2() {
    // Returning here also leaves Soru2Bool as it was, so Soru1 could still write the key hint.
    if (Soru3Bool) return;
    write(kUpstairs);
    Soru2Bool = true;
}

}  // namespace mc
