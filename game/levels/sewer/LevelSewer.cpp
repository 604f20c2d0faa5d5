/*
 * Runs the sewer: which hand buttons the player is offered, the laboratory keypad, the revolver
 * and the ways out. start() builds the keypad and a zone table whose conditions read the story
 * state; trigger callbacks show and hide the buttons, and the buttons call the handlers registered
 * in describe. EnterVoid sets labPassword when the code is right, and LabCorridorVoid reads it to
 * decide between leaving and refusing. The counters in the fields run beside those inside keypad_
 * and have to be cleared along with them.
 */
#include "game/levels/sewer/LevelSewer.h"

namespace mc {
namespace {
const Message kWrongPassword{"Wrong password"};
const Message kEnterPassword{"I think I need to enter password"};
const Message kHospitalKey{"Key required for hospital door"};
}  // namespace

void LevelSewer::describe(Schema<LevelSewer>& s) {
    // Ties the shared level fields to the names this scene uses for them; the null entries mean
    // the sewer has no caption label.
    describeLevel(s, {.message = "SublittleText",
                      .messageImage = "SublitleImage",
                      .caption = nullptr,
                      .captionImage = nullptr,
                      .shown = "SublitleImageColorTrue",
                      .hidden = "SublitleImageColorFalse",
                      .languageFlags = "Dns",
                      .spawn = "pss"});
    s.field("PasswordHand", &LevelSewer::PasswordHand)
        .field("LabCoridorDoorHand", &LevelSewer::LabCoridorDoorHand)
        .field("HospitalHand", &LevelSewer::HospitalHand)
        .field("PoliceHand", &LevelSewer::PoliceHand)
        .field("State19Hand", &LevelSewer::State19Hand)
        .field("PasswordPanel", &LevelSewer::PasswordPanel)
        .field("NoktaPassword", &LevelSewer::NoktaPassword)
        .field("NoktaInt", &LevelSewer::NoktaInt)
        .field("birint", &LevelSewer::birint)
        .field("ikiint", &LevelSewer::ikiint)
        .field("ucint", &LevelSewer::ucint)
        .field("dortint", &LevelSewer::dortint)
        .field("besint", &LevelSewer::besint)
        .field("altiint", &LevelSewer::altiint)
        .field("yediint", &LevelSewer::yediint)
        .field("sekizint", &LevelSewer::sekizint)
        .field("dokuzint", &LevelSewer::dokuzint)
        .field("sifirint", &LevelSewer::sifirint)
        .field("WrongPasswordText", &LevelSewer::WrongPasswordText)
        .field("labPassword", &LevelSewer::labPassword)
        .field("lightt", &LevelSewer::lightt)
        .field("Password", &LevelSewer::Password)
        .field("Seskaynak", &LevelSewer::Seskaynak)
        .field("BeepSound", &LevelSewer::BeepSound)
        .field("PasswordTrueSound", &LevelSewer::PasswordTrueSound)
        .field("PasswordWrongSound", &LevelSewer::PasswordWrongSound)
        .field("PoliceWeaponCollider", &LevelSewer::PoliceWeaponCollider)
        .field("RevolverPanel", &LevelSewer::RevolverPanel)
        .field("RevolverGO", &LevelSewer::RevolverGO)
        .field("fwss", &LevelSewer::fwss)
        .field("zombieGO", &LevelSewer::zombieGO)
        .handler("PasswordPanelOpenVoid", &LevelSewer::PasswordPanelOpenVoid)
        .handler("Bir", &LevelSewer::Bir)
        .handler("Iki", &LevelSewer::Iki)
        .handler("Uc", &LevelSewer::Uc)
        .handler("Dort", &LevelSewer::Dort)
        .handler("Bes", &LevelSewer::Bes)
        .handler("Alti", &LevelSewer::Alti)
        .handler("Yedi", &LevelSewer::Yedi)
        .handler("Sekiz", &LevelSewer::Sekiz)
        .handler("Dokuz", &LevelSewer::Dokuz)
        .handler("Sifir", &LevelSewer::Sifir)
        .handler("EnterVoid", &LevelSewer::EnterVoid)
        .handler("PasswordPaenlOffVoid", &LevelSewer::PasswordPaenlOffVoid)
        .handler("LabCorridorVoid", &LevelSewer::LabCorridorVoid)
        .handler("HospitalDoor", &LevelSewer::HospitalDoor)
        .handler("PoliceWeaponHandVoid", &LevelSewer::PoliceWeaponHandVoid)
        .handler("RevolverPanelOffVoid", &LevelSewer::RevolverPanelOffVoid)
        .handler("state19Void", &LevelSewer::state19Void)
        .handler("ZombieTrueVoid", &LevelSewer::ZombieTrueVoid)
        .handler("PositionFalseIE", &LevelSewer::PositionFalseIE)
        .handler("SublitlesoffIe", &LevelSewer::SublitlesoffIe)
        .handler("scsIE", &LevelSewer::scsIE)
        .handler("scsIE2", &LevelSewer::scsIE2)
        .handler("scsIE3", &LevelSewer::scsIE3);
}

void LevelSewer::start() {
    // Built here and not in the constructor because Password is a scene setting: the acceptance
    // rule is made from its value at this moment, and a later change would not reach the keypad.
    keypad_ = Keypad(&PasswordPanel, &NoktaPassword, pressedAsInCode(Password));
    // The keypad and the corridor door are not offered once the story is past them.
    auto beforeTheLab = [this] {
        return state() != Visit::SewerFromLabCorridor && state() != Visit::SewerFromHospital;
    };
    zones = ZoneTable();
    // The condition is stored and runs after start() has returned, so beforeTheLab is captured by
    // copy; labPassword and the story state are read afresh through this. Once the code is solved,
    // the keypad is no longer offered.
    zones.add({"Door1", &PasswordHand, [this, beforeTheLab] { return labPassword == 0 && beforeTheLab(); }});
    zones.add({"DoorC", &LabCoridorDoorHand, beforeTheLab});
    // Offered in every visit; HospitalDoor decides what the button does.
    zones.add({"DoorO", &HospitalHand});
    zones.add({"Door2", &PoliceHand});
    zones.add({"Door9", &State19Hand, [this] { return state() == Visit::SewerFromHospital; }});
    startRoutine(PositionFalseIE());
}

void LevelSewer::onTriggerStay(const Contact& zone) { dispatchZone(zone.tag()); }

// Hides the buttons whichever zone was left.
void LevelSewer::onTriggerExit(const Contact&) { zones.hideButtons(); }

void LevelSewer::sound(const std::string& clip) {
    if (Seskaynak) Seskaynak->PlayOneShot(clip);
}

// Maps a digit to its counter field, so 3 gives ucint and 0 gives sifirint. The array is local but
// holds addresses of members, so the returned pointer stays valid. The digit must be 0 to 9; it is
// not checked.
int32_t* LevelSewer::record(int digit) {
    int32_t* records[10] = {&sifirint, &birint,  &ikiint,  &ucint,    &dortint,
                            &besint,   &altiint, &yediint, &sekizint, &dokuzint};
    return records[digit];
}

void LevelSewer::PasswordPanelOpenVoid() {
    keypad_.open();
    setActive(PasswordHand, false);
}

// Shared by the ten digit buttons. keypad_ judges the code, while the fields only record the
// presses: after 7, 7, 2 yediint is 2, ikiint is 1 and NoktaInt is 3. NoktaInt is read after
// press() so that it includes the current key.
void LevelSewer::key(int digit) {
    if (WrongPasswordText) WrongPasswordText->text = "";
    keypad_.press(digit);
    ++*record(digit);
    NoktaInt = keypad_.pressCount();
    sound(BeepSound);
}

// Resets the recorded counts only and does not touch keypad_, so callers use it right after
// keypad_.enter() has failed or keypad_.close() has run.
void LevelSewer::clearEntry() {
    for (int d = 0; d < 10; ++d) *record(d) = 0;
    NoktaInt = 0;
}

void LevelSewer::EnterVoid() {
    if (keypad_.enter()) {
        // Opens the way for LabCorridorVoid and ends the offer of Door1. The value lasts for this
        // visit, as the field starts at 0.
        labPassword = 1;
        // Swaps the first light for the second; each index is tested because the scene may list
        // fewer than two.
        if (!lightt.empty()) setActive(lightt[0], false);
        if (lightt.size() > 1) setActive(lightt[1], true);
        sound(PasswordTrueSound);
        setActive(PasswordPanel, false);
        setActive(PasswordHand, false);
        return;
    }
    // A wrong code starts the entry over but leaves the panel open for another try.
    clearEntry();
    sound(PasswordWrongSound);
    if (WrongPasswordText) writeMessage(WrongPasswordText.get(), languageFlags.get(), kWrongPassword);
}

// "Wrong password" stays until the next key press, also across closing and opening the panel.
void LevelSewer::PasswordPaenlOffVoid() {
    keypad_.close();
    sound(BeepSound);
    // A half-typed code does not survive closing the panel.
    clearEntry();
}

void LevelSewer::LabCorridorVoid() {
    setActive(LabCoridorDoorHand, false);
    // The zone offers this door before the code is solved, so the lock is enforced here: 1 leaves
    // for the corridor, anything else shows the message.
    if (labPassword == 1) return leaveStory(Visit::SewerFromSecondDistrict);
    refuse(kEnterPassword);
}

// Three outcomes by story state: refused on the first visit, the way on after the laboratory
// corridor, and on the visit from the hospital nothing beyond hiding the button.
void LevelSewer::HospitalDoor() {
    setActive(HospitalHand, false);
    if (state() == Visit::SewerFromSecondDistrict) return refuse(kHospitalKey);
    if (state() == Visit::SewerFromLabCorridor) leaveStory(Visit::SewerFromLabCorridor);
}

// First half of taking the revolver: the collider and button go off and the panel opens.
// RevolverPanelOffVoid finishes it when the panel is closed, selecting the weapon and removing the
// revolver from the scene.
void LevelSewer::PoliceWeaponHandVoid() {
    setActive(PoliceWeaponCollider, false);
    setActive(PoliceHand, false);
    setActive(RevolverPanel, true);
}

void LevelSewer::RevolverPanelOffVoid() {
    if (fwss) fwss->RevolverSelectButtonVoid();
    setActive(RevolverPanel, false);
    setActive(RevolverGO, false);
}

// The state is tested again although the zone already filters on it, so a call from elsewhere
// cannot end another visit.
void LevelSewer::state19Void() {
    if (state() == Visit::SewerFromHospital) leaveStory(Visit::SewerFromHospital);
}

void LevelSewer::ZombieTrueVoid() {
    if (state() == Visit::SewerFromSecondDistrict) setActive(zombieGO, true);
}

// Leaves the spawn component on for the first 0.2 seconds of the visit, then switches it off.
Routine LevelSewer::PositionFalseIE() {
    co_await wait(0.2f);
    switchSpawnOff();
}

// Also returned by clearing(), which makes six seconds the time this level gives a message before
// it is cleared.
Routine LevelSewer::SublitlesoffIe() { return clearMessageAfter(6.0f); }
// The three ways on, each by its row of the story table (leaveStory starts them).
Routine LevelSewer::scsIE() { return storySequence(Visit::SewerFromSecondDistrict); }
Routine LevelSewer::scsIE2() { return storySequence(Visit::SewerFromLabCorridor); }
Routine LevelSewer::scsIE3() { return storySequence(Visit::SewerFromHospital); }

}  // namespace mc
