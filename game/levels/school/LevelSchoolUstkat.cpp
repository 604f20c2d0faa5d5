/*
 * Runs the floor as a chain of locks in which each handler sets the flag that the next one tests.
 * start builds the zone table and the keypad; from then on each trigger step looks up the zone's
 * tag to offer a hand button, and the handlers behind the buttons either refuse with a message or
 * change flags, doors and panels. The door flags are shared with the zone conditions, so opening a
 * door also ends its button and caption. The keypad has its own path: digits go through pressed,
 * which judges them one by one, and EnterButton turns a right entry into the flag that
 * HeadmasterDoorVoid needs.
 */
#include "game/levels/school/LevelSchoolUstkat.h"

#include "engine/core/log.h"
#include "game/levels/school/headmaster_code.h"

namespace mc {
namespace {
const Message kTeachersRoom{"Teachers Room"};
const Message kHeadmasterRoom{"Headmaster Room"};
const Message kDownstairs{"Downstairs"};
const Message kKeyRequired{"Key required"};
const Message kEnterPassword{"I need to enter the password."};
const Message kFindKeycard{"I need to find the KEYCARD"};
const Message kFindBasementKey{"I need to find the key to the basement"};
const Message kLocked{"Locked"};
}  // namespace

// Each string is tied to its member here and nowhere else, so renaming a member leaves the name
// the scene uses as it was. Keep the strings exactly as spelled, or the scene's values and button
// bindings no longer find them.
void LevelSchoolUstkat::describe(Schema<LevelSchoolUstkat>& s) {
    describeLevel(s, {.shown = "ActionImageTrue", .hidden = "ActionImageFalse"});
    s.field("TeacherKey", &LevelSchoolUstkat::TeacherKey)
        .field("HeadmasterKey", &LevelSchoolUstkat::HeadmasterKey)
        .field("BasementKey", &LevelSchoolUstkat::BasementKey)
        .field("TeacherKeyHand", &LevelSchoolUstkat::TeacherKeyHand)
        .field("HeadmasterKeyHand", &LevelSchoolUstkat::HeadmasterKeyHand)
        .field("BasementKeyHand", &LevelSchoolUstkat::BasementKeyHand)
        .field("TeacherDoorHand", &LevelSchoolUstkat::TeacherDoorHand)
        .field("HeadmasterDoorHand", &LevelSchoolUstkat::HeadmasterDoorHand)
        .field("AltKatDoorHand", &LevelSchoolUstkat::AltKatDoorHand)
        .field("PasswordPanelHand", &LevelSchoolUstkat::PasswordPanelHand)
        .field("UnlockedDoorHand", &LevelSchoolUstkat::UnlockedDoorHand)
        .field("TeacherKeyPanel", &LevelSchoolUstkat::TeacherKeyPanel)
        .field("HeadmasterKeyPanel", &LevelSchoolUstkat::HeadmasterKeyPanel)
        .field("BasementKeyPanel", &LevelSchoolUstkat::BasementKeyPanel)
        .field("TeacherRoomKeyImage", &LevelSchoolUstkat::TeacherRoomKeyImage)
        .field("HeadmasterKeycardImage", &LevelSchoolUstkat::HeadmasterKeycardImage)
        .field("BasementKeyImage", &LevelSchoolUstkat::BasementKeyImage)
        .field("teacherkeybool", &LevelSchoolUstkat::teacherkeybool)
        .field("headmasterkeybool", &LevelSchoolUstkat::headmasterkeybool)
        .field("basementkeybool", &LevelSchoolUstkat::basementkeybool)
        .field("TeacheDoorAnim", &LevelSchoolUstkat::TeacheDoorAnim)
        .field("HeadmasterDoorAnim", &LevelSchoolUstkat::HeadmasterDoorAnim)
        .field("teacherdoorbool", &LevelSchoolUstkat::teacherdoorbool)
        .field("headmasterdoorbool", &LevelSchoolUstkat::headmasterdoorbool)
        .field("PasswordPanel", &LevelSchoolUstkat::PasswordPanel)
        .field("PasswordPanelCollider", &LevelSchoolUstkat::PasswordPanelCollider)
        .field("PasswordNokta", &LevelSchoolUstkat::PasswordNokta)
        .field("PasswordNoktaInt", &LevelSchoolUstkat::PasswordNoktaInt)
        .field("wrongbutton", &LevelSchoolUstkat::wrongbutton)
        .field("headmasterpasswordbool", &LevelSchoolUstkat::headmasterpasswordbool)
        .field("keys", &LevelSchoolUstkat::keys)
        .field("k1bool", &LevelSchoolUstkat::k1bool)
        .field("k2bool", &LevelSchoolUstkat::k2bool)
        .field("Zombies", &LevelSchoolUstkat::Zombies)
        .field("z1bool", &LevelSchoolUstkat::z1bool)
        .field("z2bool", &LevelSchoolUstkat::z2bool)
        .field("z1Group", &LevelSchoolUstkat::z1Group)
        .field("z2Group", &LevelSchoolUstkat::z2Group)
        .field("Seskaynak", &LevelSchoolUstkat::Seskaynak)
        .field("BeepSound", &LevelSchoolUstkat::BeepSound)
        .field("DoorSound", &LevelSchoolUstkat::DoorSound)
        .field("LockedDoorSound", &LevelSchoolUstkat::LockedDoorSound)
        .field("SOUS", &LevelSchoolUstkat::SOUS)
        .handler("TeacherKeyVoid", &LevelSchoolUstkat::TeacherKeyVoid)
        .handler("HeadmasterrKeyVoid", &LevelSchoolUstkat::HeadmasterrKeyVoid)
        .handler("BasementKeyVoid", &LevelSchoolUstkat::BasementKeyVoid)
        .handler("TeacherDoorVoid", &LevelSchoolUstkat::TeacherDoorVoid)
        .handler("HeadmasterDoorVoid", &LevelSchoolUstkat::HeadmasterDoorVoid)
        .handler("PasswprdPanelOpenVoid", &LevelSchoolUstkat::PasswprdPanelOpenVoid)
        .handler("AltKatDoorVoid", &LevelSchoolUstkat::AltKatDoorVoid)
        .handler("UnlockedDoorVoid", &LevelSchoolUstkat::UnlockedDoorVoid)
        .handler("PanelsOffVoid", &LevelSchoolUstkat::PanelsOffVoid)
        .handler("Sifir", &LevelSchoolUstkat::Sifir)
        .handler("Bir", &LevelSchoolUstkat::Bir)
        .handler("Iki", &LevelSchoolUstkat::Iki)
        .handler("Uc", &LevelSchoolUstkat::Uc)
        .handler("Dort", &LevelSchoolUstkat::Dort)
        .handler("Bes", &LevelSchoolUstkat::Bes)
        .handler("Alti", &LevelSchoolUstkat::Alti)
        .handler("Yedi", &LevelSchoolUstkat::Yedi)
        .handler("Sekiz", &LevelSchoolUstkat::Sekiz)
        .handler("Dokuz", &LevelSchoolUstkat::Dokuz)
        .handler("yanlistusVoid", &LevelSchoolUstkat::yanlistusVoid)
        .handler("EnterButton", &LevelSchoolUstkat::EnterButton)
        .handler("PasswordPanelOff", &LevelSchoolUstkat::PasswordPanelOff)
        .handler("ImageFalseIE", &LevelSchoolUstkat::ImageFalseIE)
        .handler("SublitleIE", &LevelSchoolUstkat::SublitleIE)
        .handler("scsIE", &LevelSchoolUstkat::scsIE);
}

void LevelSchoolUstkat::start() {
    // The code has to be set before the keypad is built, because the keypad's check is made from
    // it. pressed and yanlistusVoid read the same string, so all three judge by one code.
    code_ = kHeadmasterCode;
    // The keypad receives the addresses of the panel and the dot list and works on these fields
    // themselves, not on copies.
    keypad_ = Keypad(&PasswordPanel, &PasswordNokta, enteredInOrder(code_));
    // Starting from an empty table keeps a second start from adding each zone twice.
    zones = ZoneTable();
    zones.add({"Door1", &TeacherKeyHand});
    // The condition reads the flag through this when it is called, so a door opened later drops
    // out without the table being rebuilt.
    zones.add({"Door2", &TeacherDoorHand, [this] { return teacherdoorbool; }});
    zones.add({"Door3", &HeadmasterDoorHand, [this] { return headmasterdoorbool; }});
    zones.add({"Door4", &HeadmasterKeyHand});
    zones.add({"Door5", &AltKatDoorHand});
    zones.add({"Door6", &BasementKeyHand});
    zones.add({"Door7", &PasswordPanelHand});
    zones.add({"Door8", &UnlockedDoorHand});
    startRoutine(ImageFalseIE());
}

// The three doors with a name say it in the chosen language while their button is offered.
void LevelSchoolUstkat::onTriggerStay(const Contact& zone) {
    const std::string& tag = zone.tag();
    dispatchZone(tag);
    // The flag is tested again here because the caption is set apart from the button; without it
    // an opened door would still show its name. Door5 has no such flag and is named on each step.
    if (tag == "Door2" && teacherdoorbool) caption(kTeachersRoom);
    if (tag == "Door3" && headmasterdoorbool) caption(kHeadmasterRoom);
    if (tag == "Door5") caption(kDownstairs);
}

void LevelSchoolUstkat::onTriggerExit(const Contact&) {
    // The zone being left is not looked at: all buttons and the caption go. If the player still
    // stands in another zone, its next stay step offers them again.
    zones.hideButtons();
    emptyCaption();
}

void LevelSchoolUstkat::sound(const std::string& clip) {
    if (Seskaynak) Seskaynak->PlayOneShot(clip);
}

void LevelSchoolUstkat::TeacherKeyVoid() {
    libraryKey().take({TeacherKey, TeacherKeyHand});
    teacherkeybool = true;
}

void LevelSchoolUstkat::HeadmasterrKeyVoid() {
    keycard().take({HeadmasterKey, HeadmasterKeyHand});
    // This flag admits the player to the keypad, not to the room: PasswprdPanelOpenVoid tests it,
    // while HeadmasterDoorVoid waits for the accepted code.
    headmasterkeybool = true;
    if (SOUS) SOUS->Soru3Void();
}

void LevelSchoolUstkat::BasementKeyVoid() {
    basementKey().take({BasementKey, BasementKeyHand});
    basementkeybool = true;
}

void LevelSchoolUstkat::TeacherDoorVoid() {
    // A refusal returns before any state changes, so the player can come back with the key and the
    // door still opens in full.
    if (!teacherkeybool) {
        sound(LockedDoorSound);
        return refuse(kKeyRequired);
    }
    // The pickup behind the door is switched on once. Without k1bool, running this handler again
    // would bring back an item the player has already taken.
    if (k1bool && !keys.empty()) setActive(keys[0], true);
    k1bool = false;
    setAnimatorBool(TeacheDoorAnim, "to", true);
    setActive(TeacherDoorHand, false);
    // From here on the Door2 condition in start fails and onTriggerStay stops naming the room. The
    // button itself was hidden just above, so it does not linger until the player leaves the zone.
    teacherdoorbool = false;
    sound(DoorSound);
    setActive(TeacherRoomKeyImage, false);
    releaseGroup(z1Group, z1bool);
    if (SOUS) SOUS->Soru2Void();
}

void LevelSchoolUstkat::HeadmasterDoorVoid() {
    // The door asks for the accepted code, which EnterButton records, and not for the keycard.
    if (!headmasterpasswordbool) {
        sound(LockedDoorSound);
        return refuse(kEnterPassword);
    }
    // Element 1 needs at least two entries, hence the size test. k2bool is cleared even when the
    // list is shorter, so the attempt is made once.
    if (k2bool && keys.size() > 1) setActive(keys[1], true);
    k2bool = false;
    setAnimatorBool(HeadmasterDoorAnim, "ho", true);
    setActive(HeadmasterDoorHand, false);
    headmasterdoorbool = false;
    sound(DoorSound);
    if (SOUS) SOUS->Soru5Void();
    releaseGroup(z2Group, z2bool);
}

void LevelSchoolUstkat::PasswprdPanelOpenVoid() {
    if (!headmasterkeybool) return refuse(kFindKeycard);
    keypad_.open();
    setActive(PasswordPanelHand, false);
    if (SOUS) SOUS->Soru4Void();
}

void LevelSchoolUstkat::AltKatDoorVoid() {
    if (basementkeybool) return leaveStory(Visit::SchoolUpperFloor);
    refuse(kFindBasementKey);
}

void LevelSchoolUstkat::UnlockedDoorVoid() {
    setActive(UnlockedDoorHand, false);
    sound(LockedDoorSound);
    refuse(kLocked);
}

void LevelSchoolUstkat::PanelsOffVoid() {
    // Which panel is open is not tracked, so all three are closed. The icons of the held items are
    // left alone.
    for (Ref<GameObject>* panel : {&HeadmasterKeyPanel, &TeacherKeyPanel, &BasementKeyPanel}) setActive(*panel, false);
}

// Every key beeps and lights the next dot while there is one; a key that is not the code's next
// digit (or one past its end) marks the entry wrong until it is cleared.
void LevelSchoolUstkat::pressed(int digit) {
    // The position is read before press, which moves the count on. After three keys the count is
    // 3, so the fourth key is compared with code_[3].
    size_t at = static_cast<size_t>(keypad_.pressCount());
    // The length test comes first so that a key past the end never indexes the code. With a code
    // of "52", key 5 at position 0 matches; key 3 at position 1 is compared with 2 and marks the
    // entry wrong. A later right key does not lift the mark.
    if (at >= code_.size() || code_[at] - '0' != digit) wrongbutton = true;
    keypad_.press(digit);
    PasswordNoktaInt = keypad_.pressCount();
    sound(BeepSound);
}

void LevelSchoolUstkat::key(int digit) { pressed(digit); }

// The scene binds the keys of digits that are not in the code here: which of them it was plays no
// part, any of them makes the entry wrong.
void LevelSchoolUstkat::yanlistusVoid() {
    // Finds the lowest digit that is absent from the code: for "0125" the search passes 0, 1 and 2
    // and stops at 3. It ends at 9 at the latest, so the result is always a single digit.
    int stray = 0;
    while (stray < 9 && code_.find(static_cast<char>('0' + stray)) != std::string::npos) ++stray;
    pressed(stray);
    // Set outright, so the entry is wrong whatever digit the search came to.
    wrongbutton = true;
}

// Resets this script's half of the entry. The keypad holds its own, so callers pair this with
// keypad_.clear() or keypad_.close(); resetting one alone would leave the two out of step.
void LevelSchoolUstkat::clearEntry() {
    PasswordNoktaInt = 0;
    wrongbutton = false;
}

void LevelSchoolUstkat::EnterButton() {
    sound(BeepSound);
    // The mark is tested first, so a wrong entry never reaches the keypad's own check. An entry
    // that enter() turns down falls through to the same clearing below.
    if (!wrongbutton && keypad_.enter()) {
        headmasterpasswordbool = true;
        // The keycard icon goes as well, since the card has done its work. Returning here skips
        // the clearing, which is for refused entries.
        for (Ref<GameObject>* o : {&PasswordPanelCollider, &PasswordPanelHand, &PasswordPanel, &HeadmasterKeycardImage})
            setActive(*o, false);
        return;
    }
    if (wrongbutton) log::info("wrong");
    keypad_.clear();
    clearEntry();
}

void LevelSchoolUstkat::PasswordPanelOff() {
    sound(BeepSound);
    // Closing drops a half-typed entry, so the next opening starts at the first digit with no
    // wrong mark.
    keypad_.close();
    clearEntry();
}

// The item panels and icons are built showing (so they can be laid out); the scene hides them.
Routine LevelSchoolUstkat::ImageFalseIE() {
    co_await wait(0.1f);
    // The icons are hidden here along with the panels, unlike in PanelsOffVoid. This runs once,
    // shortly after start, before the player is expected to hold an item.
    for (Ref<GameObject>* o : {&HeadmasterKeyPanel, &TeacherKeyPanel, &BasementKeyPanel, &TeacherRoomKeyImage,
                               &HeadmasterKeycardImage, &BasementKeyImage})
        setActive(*o, false);
}

// clearing() returns this routine too, so the six seconds set here also hold for messages the base
// class clears through it.
Routine LevelSchoolUstkat::SublitleIE() { return clearMessageAfter(6.0f); }
// The way down, by its row of the story table (leaveStory starts it).
Routine LevelSchoolUstkat::scsIE() { return storySequence(Visit::SchoolUpperFloor); }

}  // namespace mc
