/*
 * Writes the hint that fits the player's progress in the block. Soru1Void picks by story state,
 * and Soru2 writes the later hint and sets the flag that silences the fuse box one.
 */
#include "game/levels/apartment/SoruApertment.h"

namespace mc {
namespace {
const Message kFuseBox{
    "There is a fuse box under the basement stairs. Open the fuse box cover. there will be the lever of the basement "
    "door in it, take it"};
const Message kLeave{"leave the apartment"};
const Message kLidAndLever{
    "Open the 'Lid' next to the basement door. Attach 'Lever' to it. Then go down to the basement using the basement "
    "door"};
}  // namespace

void SoruApertment::describe(Schema<SoruApertment>& s) {
    describePanel(s);
    s.field("Soru2Bool", &SoruApertment::Soru2Bool)
        .field("scs", &SoruApertment::scs)
        .handler("Soru1Void", &SoruApertment::Soru1Void)
        .handler("Soru2", &SoruApertment::Soru2);
}

// The flag matters in state 3 alone: once Soru2 has run, this writes nothing there, while in state
// 5 it writes the leaving hint regardless.
void SoruApertment::Soru1Void() {
    Visit state = stateOf(scs);
    if (state == Visit::ApartmentFromCity && !Soru2Bool) write(kFuseBox);
    if (state == Visit::ApartmentFromBasement) write(kLeave);
}

void SoruApertment::Soru2() {
    write(kLidAndLever);
    Soru2Bool = true;
}

}  // namespace mc
