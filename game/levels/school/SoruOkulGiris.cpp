/*
 * Writes the entrance's hints, choosing by progress flags and, in the first handler, by story
 * state. Each later handler marks the hint before it as done, so calling an earlier one again no
 * longer brings the old text back.
 */
#include "game/levels/school/SoruOkulGiris.h"

namespace mc {
namespace {
const Message kMathClassroom{
    "Find the math classroom. Inside the Math Classroom is the key to the discipline room. Get the key to the "
    "discipline room"};
const Message kBasement{"go to the basement"};
const Message kOut{"get out of school"};
const Message kDisciplineRoom{"Find the discipline room. Get the upstairs key."};
const Message kUpstairs{"Go upstairs using the key"};
}  // namespace

void SoruOkulGiris::describe(Schema<SoruOkulGiris>& s) {
    describePanel(s);
    s.field("soru2bool", &SoruOkulGiris::soru2bool)
        .field("soru3bool", &SoruOkulGiris::soru3bool)
        .field("soru4bool", &SoruOkulGiris::soru4bool)
        .field("scs", &SoruOkulGiris::scs)
        .handler("Soru1Void", &SoruOkulGiris::Soru1Void)
        .handler("Soru2Void", &SoruOkulGiris::Soru2Void)
        .handler("Soru3Void", &SoruOkulGiris::Soru3Void);
}

void SoruOkulGiris::Soru1Void() {
    // The state tests follow the flag test on purpose of order: when soru2bool is still false on a
    // return visit, the math classroom hint is written first and the basement or way-out hint
    // after it.
    Visit state = stateOf(scs);
    if (!soru2bool) write(kMathClassroom);
    if (state == Visit::SchoolEntranceFromUpperFloor) write(kBasement);
    if (state == Visit::SchoolEntranceFromBasement) write(kOut);
}

void SoruOkulGiris::Soru2Void() {
    if (!soru3bool) write(kDisciplineRoom);
    // Set even when the hint above was not written; from now on Soru1Void skips the math
    // classroom.
    soru2bool = true;
}

void SoruOkulGiris::Soru3Void() {
    if (!soru4bool) write(kUpstairs);
    soru3bool = true;
}

}  // namespace mc
