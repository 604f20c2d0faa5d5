/*
 * Runs a code panel on a capsule and the pickup of the rifle inside. The key handlers stand for
 * positions in the code, not for digits: they advance TrueBool in order or mark the entry wrong,
 * and EnterVoid() judges the result. An accepted code starts a timed routine that opens the
 * capsule and enables the rifle's collider; the two Akm panel handlers then record the pickup and
 * arm the player. The progress object laps is shared by these steps and decides whether the code
 * panel is offered at all.
 */
#include "game/levels/laboratory/LabPasswordPanelontrol.h"

#include "engine/core/log.h"
#include "game/levels/level_mechanics.h"

namespace mc {
namespace {
// Three different digits; anything else could never be keyed in order, so it is reported.
std::string checkCode(const std::string& code) {
    // 407 passes, while 12 and 4a7 fail here and 121 fails on the next test. The length is settled
    // first, so the three characters compared below exist.
    bool digits = code.size() == 3 && code.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || code[0] == code[1] || code[0] == code[2] || code[1] == code[2])
        return "the capsule's code must be three different digits, not \"" + code + "\"";
    return "";
}
}  // namespace

void LabPasswordPanelontrol::describe(Schema<LabPasswordPanelontrol>& s) {
    s.field("PasswordPanel", &LabPasswordPanelontrol::PasswordPanel)
        .field("PasswordPanelHand", &LabPasswordPanelontrol::PasswordPanelHand)
        .field("Dots", &LabPasswordPanelontrol::Dots)
        .field("Password", &LabPasswordPanelontrol::Password)
        .checkedBy(checkCode)
        .field("WrongBool", &LabPasswordPanelontrol::WrongBool)
        .field("FirstKeyBool", &LabPasswordPanelontrol::FirstKeyBool)
        .field("SecondKeyBool", &LabPasswordPanelontrol::SecondKeyBool)
        .field("CapsulDoorAnim", &LabPasswordPanelontrol::CapsulDoorAnim)
        .field("AkmCollider", &LabPasswordPanelontrol::AkmCollider)
        .field("AkmlHand", &LabPasswordPanelontrol::AkmlHand)
        .field("AkmPanel", &LabPasswordPanelontrol::AkmPanel)
        .field("AkmGO", &LabPasswordPanelontrol::AkmGO)
        .field("sesKaynak", &LabPasswordPanelontrol::sesKaynak)
        .field("beepSound", &LabPasswordPanelontrol::beepSound)
        .field("passwordTrueSound", &LabPasswordPanelontrol::passwordTrueSound)
        .field("passwordWrongSound", &LabPasswordPanelontrol::passwordWrongSound)
        .field("CapsuleDoorSound", &LabPasswordPanelontrol::CapsuleDoorSound)
        .field("fws", &LabPasswordPanelontrol::fws)
        .field("fpsw", &LabPasswordPanelontrol::fpsw)
        .field("laps", &LabPasswordPanelontrol::laps)
        .handler("PasswordPanelOnVoid", &LabPasswordPanelontrol::PasswordPanelOnVoid)
        .handler("PasswordPanelOffVoid", &LabPasswordPanelontrol::PasswordPanelOffVoid)
        .handler("EnterVoid", &LabPasswordPanelontrol::EnterVoid)
        .handler("FirstCodeKeyVoid", &LabPasswordPanelontrol::FirstCodeKeyVoid)
        .handler("SecondCodeKeyVoid", &LabPasswordPanelontrol::SecondCodeKeyVoid)
        .handler("ThirdCodeKeyVoid", &LabPasswordPanelontrol::ThirdCodeKeyVoid)
        .handler("OtherButton", &LabPasswordPanelontrol::OtherButton)
        .handler("AkmPanelOnVoid", &LabPasswordPanelontrol::AkmPanelOnVoid)
        .handler("AkmPanelOffVoid", &LabPasswordPanelontrol::AkmPanelOffVoid)
        .handler("TruePasswordIE", &LabPasswordPanelontrol::TruePasswordIE);
}

void LabPasswordPanelontrol::onTriggerStay(const Contact& zone) {
    // Once the capsule is recorded as emptied, its code panel is no longer offered. Without a
    // progress object it is not offered either.
    if (zone.tag() == "s20" && laps && laps->akmCapsule == 0) setActive(PasswordPanelHand, true);
    if (zone.tag() == "Door2") setActive(AkmlHand, true);
}

// Both buttons go off whichever zone was left; a zone still touched shows its own again on the
// next stay contact.
void LabPasswordPanelontrol::onTriggerExit(const Contact&) {
    setActive(PasswordPanelHand, false);
    setActive(AkmlHand, false);
}

void LabPasswordPanelontrol::play(const std::string& clip) {
    if (sesKaynak) sesKaynak->PlayOneShot(clip);
}

// Positions, key flags, press count and dots must be reset together. A leftover WrongBool would
// spoil the next entry, and a leftover count would light the wrong dot.
void LabPasswordPanelontrol::clearEntry() {
    TrueBool = {};
    FirstKeyBool = SecondKeyBool = WrongBool = false;
    pressed_ = 0;
    for (const Ref<GameObject>& dot : Dots) setActive(dot, false);
}

// Every key beeps and lights the next dot while there is one; the digits themselves are not shown.
void LabPasswordPanelontrol::press() {
    play(beepSound);
    // The count goes on past the last dot, so the bounds test is needed for long entries.
    if (pressed_ < Dots.size()) setActive(Dots[pressed_], true);
    ++pressed_;
}

void LabPasswordPanelontrol::PasswordPanelOnVoid() {
    setActive(PasswordPanel, true);
    play(beepSound);
}

// Closing throws away a half-typed entry, so the panel opens empty the next time.
void LabPasswordPanelontrol::PasswordPanelOffVoid() {
    setActive(PasswordPanel, false);
    clearEntry();
    play(beepSound);
}

void LabPasswordPanelontrol::FirstCodeKeyVoid() {
    press();
    // Once the second position is reached or the entry is spoiled, this key counts as a mistake.
    // Before that it merely sets the same flags again.
    if (SecondKeyBool || WrongBool) {
        WrongBool = true;
        return;
    }
    TrueBool[0] = true;
    FirstKeyBool = true;
}

void LabPasswordPanelontrol::SecondCodeKeyVoid() {
    press();
    // The second key is good just once, directly after the first position is reached. Pressing
    // first, third, second fails: the third key sets WrongBool, so position 1 stays false and
    // Enter refuses.
    if (!TrueBool[0] || !FirstKeyBool || SecondKeyBool || WrongBool) {
        WrongBool = true;
        return;
    }
    TrueBool[1] = true;
    SecondKeyBool = true;
}

void LabPasswordPanelontrol::ThirdCodeKeyVoid() {
    press();
    // Both earlier positions must stand and no mistake may have come before, or the last position
    // is not granted.
    if (!TrueBool[0] || !TrueBool[1] || WrongBool) {
        WrongBool = true;
        return;
    }
    TrueBool[2] = true;
}

void LabPasswordPanelontrol::OtherButton() {
    press();
    WrongBool = true;
}

// Enter looks at the three positions alone: a spoiled entry whose positions were all reached
// before it went wrong is still accepted.
void LabPasswordPanelontrol::EnterVoid() {
    if (codeReached()) {
        // The accepted entry is not cleared at this point, and the panel stays visible until the
        // routine hides it a second later.
        startRoutine(TruePasswordIE());
        play(passwordTrueSound);
        return;
    }
    clearEntry();
    play(passwordWrongSound);
}

Routine LabPasswordPanelontrol::TruePasswordIE() {
    // The door starts to open 1.0 + 1.5 = 2.5 seconds after Enter. The rifle's collider comes
    // last, so the rifle cannot be reached through its zone while the capsule is still shut.
    co_await wait(1.0f);
    setActive(PasswordPanel, false);
    co_await wait(1.5f);
    setAnimatorBool(CapsulDoorAnim, "CapsulOpen", true);
    play(CapsuleDoorSound);
    setActive(AkmCollider, true);
}

// From this frame on the capsule is stored as emptied: dying before the transition keeps it so.
// The rifle's zone goes with it, and the code panel is no longer offered: standing on at the
// empty capsule offers neither again.
void LabPasswordPanelontrol::AkmPanelOnVoid() {
    setActive(AkmlHand, false);
    setActive(AkmCollider, false);
    // The exit handler may not run when the collider is switched off under the player, so the
    // buttons are hidden by hand.
    setActive(PasswordPanelHand, false);
    // laps stays switched on while the rifle's panel is open; AkmPanelOffVoid() switches it off
    // again.
    setSwitchedOn(laps.get(), true);
    if (laps) laps->akmCapsule = 1;
    setActive(AkmPanel, true);
}

void LabPasswordPanelontrol::AkmPanelOffVoid() {
    if (fws) fws->AkmSelectButtonVoid();
    if (fpsw) {
        // Akm is the one weapon flag left at 1; the other seven are zeroed in the chained
        // assignment. A weapon added later needs its flag in that chain too.
        fpsw->Akm = 1;
        fpsw->Lmg = fpsw->Deagle = fpsw->Smg45 = fpsw->Revolver = fpsw->Sawoff = fpsw->Shotgun = fpsw->M4 = 0;
    }
    if (laps) {
        // The mark is set again before writeBack(), so what is written has the capsule emptied
        // even if the value changed while the panel was open.
        laps->akmCapsule = 1;
        laps->writeBack();
    }
    // The rifle model stays in the capsule until its panel is closed.
    setActive(AkmGO, false);
    setSwitchedOn(laps.get(), false);
    setActive(AkmPanel, false);
}

}  // namespace mc
