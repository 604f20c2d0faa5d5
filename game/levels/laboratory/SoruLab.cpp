/*
 * Picks the laboratory's hint from the story state and the progress flags. Soru2 moves the hints
 * on by setting Soru2Bool, after which Soru1 no longer writes the key card hint.
 */
#include "game/levels/laboratory/SoruLab.h"

namespace mc {
namespace {
const Message kKeyCard{"Enter the CONTAINMENT ZONE room, there will be a key card in the room, take it."};
const Message kLeave{"Leave here"};
const Message kReactor{"Enter the REACTOR CONTAINMENT room using the key card"};
}  // namespace

void SoruLab::describe(Schema<SoruLab>& s) {
    describePanel(s);
    s.field("Soru2Bool", &SoruLab::Soru2Bool)
        .field("Soru3Bool", &SoruLab::Soru3Bool)
        .field("Soru4Bool", &SoruLab::Soru4Bool)
        .field("Soru5Bool", &SoruLab::Soru5Bool)
        .field("scs", &SoruLab::scs)
        .handler("Soru1", &SoruLab::Soru1)
        .handler("Soru2", &SoruLab::Soru2);
}

void SoruLab::Soru1() {
    Visit state = stateOf(scs);
    if (state == Visit::LabFromCorridor && !Soru2Bool) write(kKeyCard);
    // Soru2Bool plays no part here: in state 11 the hint is written even after Soru2 has run.
    if (state == Visit::LabWithResearcher) write(kLeave);
}

void SoruLab::Soru2() {
    // Returning early also leaves Soru2Bool as it was.
    if (Soru3Bool) return;
    write(kReactor);
    Soru2Bool = true;
}

}  // namespace mc
