/*
 * Steps the corridor's hints forward through flags: a later stage shows its own picture, hides the
 * other, clears the text and then raises the flag that silences the stage before it. Soru3False
 * lowers one of those flags, which opens the second stage again.
 */
#include "game/levels/laboratory/SoruLabCorridor.h"

#include "game/levels/level_mechanics.h"

namespace mc {
namespace {
const Message kBridge{
    "To open the bridge, there is a computer in a room at the end of the corridor. You need to decrypt the password "
    "on that computer."};
const Message kLeave{"Leave here"};
}  // namespace

void SoruLabCorridor::describe(Schema<SoruLabCorridor>& s) {
    describePanel(s);
    s.field("soru2bool", &SoruLabCorridor::soru2bool)
        .field("soru3bool", &SoruLabCorridor::soru3bool)
        .field("soru4bool", &SoruLabCorridor::soru4bool)
        .field("scs", &SoruLabCorridor::scs)
        .field("GorselCevap1", &SoruLabCorridor::GorselCevap1)
        .field("GorselCevap2", &SoruLabCorridor::GorselCevap2)
        .handler("Soru1Void", &SoruLabCorridor::Soru1Void)
        .handler("Soru2Void", &SoruLabCorridor::Soru2Void)
        .handler("Soru3Void", &SoruLabCorridor::Soru3Void)
        .handler("Soru3False", &SoruLabCorridor::Soru3False);
}

void SoruLabCorridor::Soru1Void() {
    if (!soru2bool) write(kBridge);
    // If soru2bool is still false in state 12, both writes run, the leaving hint last.
    if (stateOf(scs) == Visit::LabCorridorFromLab) write(kLeave);
}

void SoruLabCorridor::Soru2Void() {
    if (!soru3bool) {
        setActive(GorselCevap1, true);
        setActive(GorselCevap2, false);
        clearText();
    }
    // Set outside the condition, so a call that shows no picture still retires the bridge hint.
    soru2bool = true;
}

void SoruLabCorridor::Soru3Void() {
    if (!soru4bool) {
        setActive(GorselCevap2, true);
        setActive(GorselCevap1, false);
        clearText();
    }
    soru3bool = true;
}

// The pictures stay as they are; the next Soru2Void call swaps them back.
void SoruLabCorridor::Soru3False() { soru3bool = false; }

}  // namespace mc
