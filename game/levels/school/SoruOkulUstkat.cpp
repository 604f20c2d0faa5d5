/*
 * Writes the upper floor's hints from the library key to the basement key. The second and third
 * handlers each set the flag that silences the hint before them, so progress is kept in soru2bool
 * and soru3bool alone; the last two handlers change no flag.
 */
#include "game/levels/school/SoruOkulUstkat.h"

#include "game/levels/school/headmaster_code.h"

namespace mc {
namespace {
const Message kLibrary{"Get the key from the library. Enter the teachers' room with that key."};
const Message kKeycard{"Get  Keycard from the teacher's room."};
const Message kHeadmasterLock{"Key the door lock of the Headmaster room using a keycard"};
const Message kBasementKey{"The principal's office has the key to the basement. take it and go downstairs"};
}  // namespace

void SoruOkulUstkat::describe(Schema<SoruOkulUstkat>& s) {
    describePanel(s);
    s.field("soru2bool", &SoruOkulUstkat::soru2bool)
        .field("soru3bool", &SoruOkulUstkat::soru3bool)
        .field("soru4bool", &SoruOkulUstkat::soru4bool)
        .handler("Soru1Void", &SoruOkulUstkat::Soru1Void)
        .handler("Soru2Void", &SoruOkulUstkat::Soru2Void)
        .handler("Soru3Void", &SoruOkulUstkat::Soru3Void)
        .handler("Soru4Void", &SoruOkulUstkat::Soru4Void)
        .handler("Soru5Void", &SoruOkulUstkat::Soru5Void);
}

void SoruOkulUstkat::Soru1Void() {
    if (!soru2bool) write(kLibrary);
}

void SoruOkulUstkat::Soru2Void() {
    if (!soru3bool) write(kKeycard);
    soru2bool = true;
}

void SoruOkulUstkat::Soru3Void() {
    if (!soru4bool) write(kHeadmasterLock);
    // Silences the keycard hint in Soru2Void. It leaves soru2bool alone, so the library hint stops
    // only through Soru2Void.
    soru3bool = true;
}

void SoruOkulUstkat::Soru4Void() {
    // The code is a plain string and not a Message, so it goes straight into the label without a
    // choice of language; the label is tested first because it may be unset.
    if (!soru4bool && SoruText) SoruText->text = kHeadmasterCode;
}

void SoruOkulUstkat::Soru5Void() { write(kBasementKey); }

}  // namespace mc
