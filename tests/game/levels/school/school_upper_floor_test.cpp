// The school upper floor's scripts on the smallest scene that wires them: the headmaster's keypad
// (the code's digits in order and nothing else, its dots and clearing), the doors and pickups with
// their refusals, releases and hint stages, the way down, and the lighting zones.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/ui_components.h"
#include "game/levels/school/LevelSchoolUstkat.h"
#include "game/levels/school/LightSchoolUst.h"
#include "game/levels/school/SoruOkulUstkat.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// Loads a small upper floor scene from fixed JSON, then presses its buttons and enters its zones
// by calling the level and lighting scripts on Body, and reads the results from active flags,
// texts, animators and the saved story state. The keypad tests turn a string of digits into
// handler calls, and the order matters: the keycard has to be held before the keypad opens, and
// Enter judges what was pressed since the last clearing. Doors, pickups and zones release mutants
// once, which the tests check by hiding one and repeating the call. Calling start() again loads
// the scene afresh, and several loops rely on that between cases.
const char* kScene = R"js({"objects": [
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}]},
  {"name": "Message", "components": [{"type": "Image"}, {"type": "Text"}]},
  {"name": "Caption", "components": [{"type": "Image"}, {"type": "Text"}]},
  {"name": "Loading", "active": false},
  {"name": "Hint", "components": [{"type": "SoruOkulUstkat", "SoruPanel": "Hint/Panel", "SoruText": "Hint/Panel", "DNS": "Systems"}],
   "children": [{"name": "Panel", "active": false, "components": [{"type": "Text"}]}]},
  {"name": "Keypad", "active": false, "children": [{"name": "D0", "active": false}, {"name": "D1", "active": false}, {"name": "D2", "active": false},
    {"name": "D3", "active": false}, {"name": "D4", "active": false}, {"name": "D5", "active": false}, {"name": "D6", "active": false}, {"name": "D7", "active": false}]},
  {"name": "Hands", "children": [{"name": "LibraryKey", "active": false}, {"name": "Keycard", "active": false}, {"name": "BasementKey", "active": false},
    {"name": "TeachersDoor", "active": false}, {"name": "HeadmasterDoor", "active": false}, {"name": "Down", "active": false},
    {"name": "Keypad", "active": false}, {"name": "Locked", "active": false}]},
  {"name": "Items", "children": [{"name": "LibraryKey"}, {"name": "Keycard"}, {"name": "BasementKey"}, {"name": "KeypadZone", "tag": "Door7"},
    {"name": "Ammo0", "active": false}, {"name": "Ammo1", "active": false}]},
  {"name": "Panels", "children": [{"name": "LibraryKey"}, {"name": "Keycard"}, {"name": "BasementKey"},
    {"name": "LibraryKeyIcon"}, {"name": "KeycardIcon"}, {"name": "BasementKeyIcon"}]},
  {"name": "TeachersDoor", "components": [{"type": "Animator", "bools": ["to"]}]},
  {"name": "HeadmasterDoor", "components": [{"type": "Animator", "bools": ["ho"]}]},
  {"name": "Zones", "children": [{"name": "Door2", "tag": "Door2"}, {"name": "Door3", "tag": "Door3"}, {"name": "Door5", "tag": "Door5"},
    {"name": "Door7", "tag": "Door7"}, {"name": "Light", "tag": "Light1"}]},
  {"name": "Lights", "children": [{"name": "Giris"}, {"name": "Headmaster", "active": false}, {"name": "Library", "active": false},
    {"name": "Cantine", "active": false}, {"name": "Teacher", "active": false}, {"name": "TeacherCorridor", "active": false}]},
  {"name": "Things", "children": [{"name": "T0"}, {"name": "T1", "active": false}, {"name": "T2", "active": false}, {"name": "T3", "active": false},
    {"name": "T4", "active": false}]},
  {"name": "Mutants", "children": [{"name": "L0", "active": false}, {"name": "L1", "active": false}, {"name": "L2", "active": false},
    {"name": "A0", "active": false}, {"name": "A1", "active": false}, {"name": "A2", "active": false}]},
  {"name": "Body", "components": [
    {"type": "LevelSchoolUstkat", "scs": "Systems", "DNS": "Systems", "Sublitle": "Message", "SublitleImage": "Message",
     "ActionText": "Caption", "ActionImage": "Caption", "ActionImageTrue": [0, 0, 0, 0.6], "ActionImageFalse": [0, 0, 0, 0], "LoadingPanel": "Loading",
     "SOUS": "Hint",
     "TeacherKey": "Items/LibraryKey", "HeadmasterKey": "Items/Keycard", "BasementKey": "Items/BasementKey",
     "TeacherKeyHand": "Hands/LibraryKey", "HeadmasterKeyHand": "Hands/Keycard", "BasementKeyHand": "Hands/BasementKey",
     "TeacherDoorHand": "Hands/TeachersDoor", "HeadmasterDoorHand": "Hands/HeadmasterDoor", "AltKatDoorHand": "Hands/Down",
     "PasswordPanelHand": "Hands/Keypad", "UnlockedDoorHand": "Hands/Locked",
     "TeacherKeyPanel": "Panels/LibraryKey", "HeadmasterKeyPanel": "Panels/Keycard", "BasementKeyPanel": "Panels/BasementKey",
     "TeacherRoomKeyImage": "Panels/LibraryKeyIcon", "HeadmasterKeycardImage": "Panels/KeycardIcon", "BasementKeyImage": "Panels/BasementKeyIcon",
     "TeacheDoorAnim": "TeachersDoor", "HeadmasterDoorAnim": "HeadmasterDoor",
     "PasswordPanel": "Keypad", "PasswordPanelCollider": "Items/KeypadZone",
     "PasswordNokta": ["Keypad/D0", "Keypad/D1", "Keypad/D2", "Keypad/D3", "Keypad/D4", "Keypad/D5", "Keypad/D6", "Keypad/D7"],
     "keys": ["Items/Ammo0", "Items/Ammo1"], "Zombies": ["Mutants/L0", "Mutants/L1", "Mutants/L2"],
     "z1Group": ["Mutants/L0", "Mutants/L1"], "z2Group": ["Mutants/L2"]},
    {"type": "LightSchoolUst", "GirisLight": "Lights/Giris", "HeadmasterLight": "Lights/Headmaster", "LibraryLight": "Lights/Library",
     "CantineLight": "Lights/Cantine", "TeacherLight": "Lights/Teacher", "TeacherCorridorLight": "Lights/TeacherCorridor",
     "doors": ["Things/T0", "Things/T1", "Things/T2", "Things/T3", "Things/T4"], "Zombies": ["Mutants/A0", "Mutants/A1", "Mutants/A2"],
     "z1Group": ["Mutants/A0"], "z2Group": ["Mutants/A1"], "z3Group": ["Mutants/A2"]}]}]})js";

// Shared set-up and readers for the upper floor tests. The level script, the lighting script and
// their flags all live on Body, so whatever one step changes is still there for the next until
// start() loads the scene again.
struct UpperFloor : GameFixture {
    void start() {
        addEmptyScene("12SchoolGiris 1");
        load("13SchoolUstKat", kScene);
        frames(1);
        // Set on the component after the scene has started, since the component exists only once
        // the scene is loaded. The test of the way down later expects 23 under "sn" in the store,
        // which is where this number ends up.
        component<StatesControl>("Systems").StateNumber = 23;
    }
    LevelSchoolUstkat& level() { return component<LevelSchoolUstkat>("Body"); }
    LightSchoolUst& lights() { return component<LightSchoolUst>("Body"); }
    Contact zone(const std::string& name) { return Contact{scene().find("Zones/" + name), nullptr}; }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    std::string message() { return component<Text>("Message").text; }
    std::string caption() { return component<Text>("Caption").text; }
    std::string hint() { return component<Text>("Hint/Panel").text; }
    // Counts the lit dots, not which ones are lit; a test that cares about the position asks for
    // that dot by name.
    int dotsLit() {
        int n = 0;
        for (int i = 0; i < 8; ++i) n += active("Keypad/D" + std::to_string(i));
        return n;
    }
    // Each key as the scene binds it: the code's digits on their handlers, the others on
    // yanlistusVoid; a "+" presses a digit's own handler even when the digit is not in the code.
    void keys(const std::string& entry) {
        // Indexed by the digit itself, from Sifir at 0 to Dokuz at 9, so the order of the entries
        // must not change.
        static void (LevelSchoolUstkat::*const byDigit[10])() = {
            &LevelSchoolUstkat::Sifir, &LevelSchoolUstkat::Bir,  &LevelSchoolUstkat::Iki,  &LevelSchoolUstkat::Uc,
            &LevelSchoolUstkat::Dort,  &LevelSchoolUstkat::Bes,  &LevelSchoolUstkat::Alti, &LevelSchoolUstkat::Yedi,
            &LevelSchoolUstkat::Sekiz, &LevelSchoolUstkat::Dokuz};
        bool own = false;
        for (char c : entry) {
            // The plus is no key press. It marks only the next digit, as the flag is lowered again
            // after that key.
            if (c == '+') {
                own = true;
                continue;
            }
            int d = c - '0';
            // Digits found in the code are 0, 1, 3, 4, 5 and 8. So "31805412" ends in a call to
            // yanlistusVoid for the 2, while "+2" reaches Iki.
            if (own || std::string("31805413").find(c) != std::string::npos)
                (level().*byDigit[d])();
            else
                level().yanlistusVoid();
            own = false;
        }
    }
    // Takes the keycard and closes the panel that the pickup opens, leaving the card held and its
    // icon shown. Without the card the keypad refuses to open.
    void holdKeycard() {
        level().HeadmasterrKeyVoid();
        level().PanelsOffVoid();
    }
};

// The code is "31805413": its digits in their order and nothing else since the last clearing.
TEST_F(UpperFloor, TheKeypadAcceptsTheCodesDigitsInOrderAndNothingElse) {
    // Besides the right code, the entries try a wrong last digit, the first two swapped, one digit
    // too few, one too many, an extra digit in the middle, a single digit from outside the code,
    // and Enter with nothing pressed. The swapped entry uses the same digits as the code, so only
    // their order can refuse it.
    const std::pair<const char*, bool> entries[] = {
        {"31805413", true},   {"31805412", false},   {"13805413", false}, {"3180541", false},
        {"318054133", false}, {"31805+6413", false}, {"+2", false},       {"", false},
    };
    for (auto [entry, accepted] : entries) {
        // A new scene for each entry, because an accepted code closes the keypad, removes its zone
        // and uses up the keycard icon, which would spoil the next round.
        start();
        holdKeycard();
        level().PasswprdPanelOpenVoid();
        keys(entry);
        // The number of keys is the length without the plus signs: "31805+6413" has ten characters
        // and nine presses.
        int pressed = static_cast<int>(std::strlen(entry) - std::count(entry, entry + std::strlen(entry), '+'));
        EXPECT_EQ(level().PasswordNoktaInt, pressed) << entry;
        // There are eight dots but the counter goes on: nine presses leave PasswordNoktaInt at 9
        // with 8 dots lit. The dot array must not be indexed by the counter beyond that.
        EXPECT_EQ(dotsLit(), std::min(pressed, 8)) << entry;
        level().EnterButton();
        EXPECT_EQ(level().headmasterpasswordbool, accepted) << entry;
        // The right code closes the keypad and removes the zone that offers it. After a wrong one
        // it stays open, so the player can try again at once.
        EXPECT_EQ(active("Keypad"), !accepted) << entry;
        EXPECT_EQ(active("Items/KeypadZone"), !accepted) << entry;
        EXPECT_EQ(active("Panels/KeycardIcon"), !accepted) << entry;
        if (!accepted) {
            EXPECT_EQ(dotsLit(), 0) << entry;
            EXPECT_EQ(level().PasswordNoktaInt, 0) << entry;
            // The mark of a wrong key has to go together with the dots and the counter; if it
            // stayed, the right code would be refused on the next try.
            EXPECT_FALSE(level().wrongbutton) << entry;
        }
    }
}

TEST_F(UpperFloor, AWrongEntryOrClosingClearsTheDotsAndTheCodeStillOpensAfterwards) {
    start();
    holdKeycard();
    level().PasswprdPanelOpenVoid();
    keys("3180541");
    // Stands for a wrong eighth key after seven right ones. The mark stays up until Enter, so the
    // player learns of the mistake only on confirming the entry.
    level().yanlistusVoid();
    EXPECT_TRUE(level().wrongbutton);
    level().EnterButton();
    level().HeadmasterDoorVoid();
    EXPECT_EQ(message(), "I need to enter the password.");
    EXPECT_FALSE(component<Animator>("HeadmasterDoor").GetBool("ho"));
    // Three keys, then close and open again: no dots, and the next key lights the first.
    keys("318");
    EXPECT_EQ(dotsLit(), 3);
    // Closing has to forget the keys as well as the dots. If "318" were kept, the full code typed
    // after reopening would be judged as "31831805413" and refused.
    level().PasswordPanelOff();
    EXPECT_FALSE(active("Keypad"));
    level().PasswprdPanelOpenVoid();
    EXPECT_EQ(dotsLit(), 0);
    keys("3");
    // Checks the first dot by name: had only the dots been hidden and the counter left at 3, this
    // key would light the fourth instead.
    EXPECT_TRUE(active("Keypad/D0"));
    EXPECT_EQ(dotsLit(), 1);
    // Completes the code begun with the single "3" above, which shows that the entry is collected
    // key by key until Enter.
    keys("1805413");
    level().EnterButton();
    EXPECT_TRUE(level().headmasterpasswordbool);
}

TEST_F(UpperFloor, TheKeypadWaitsForTheKeycardAndShowsTheCodeInTheHint) {
    start();
    level().onTriggerStay(zone("Door7"));
    // The button is offered even without the keycard; it is the press that refuses, with a message
    // telling the player what to look for.
    EXPECT_TRUE(active("Hands/Keypad"));
    level().PasswprdPanelOpenVoid();
    EXPECT_EQ(message(), "I need to find the KEYCARD");
    EXPECT_FALSE(active("Keypad"));
    holdKeycard();
    EXPECT_EQ(hint(), "Key the door lock of the Headmaster room using a keycard");
    EXPECT_TRUE(active("Panels/KeycardIcon"));
    level().PasswprdPanelOpenVoid();
    EXPECT_TRUE(active("Keypad"));
    // Opening the keypad takes its button away, though the player has not left the zone and no
    // exit call was made.
    EXPECT_FALSE(active("Hands/Keypad"));
    EXPECT_EQ(hint(), "31805413");
}

TEST_F(UpperFloor, DoorsOpenWithTheirKeyOnceAndReleaseTheirMutantsAndPickups) {
    start();
    level().onTriggerStay(zone("Door2"));
    EXPECT_TRUE(active("Hands/TeachersDoor"));
    EXPECT_EQ(caption(), "Teachers Room");
    level().TeacherDoorVoid();
    EXPECT_EQ(message(), "Key required");
    // True means the door is still to be opened, so a refused press must leave it as it was.
    // Otherwise the button would no longer be offered to a player who comes back with the key.
    EXPECT_TRUE(level().teacherdoorbool);
    EXPECT_FALSE(active("Mutants/L0"));

    level().TeacherKeyVoid();
    EXPECT_FALSE(active("Items/LibraryKey") || active("Hands/LibraryKey"));
    EXPECT_TRUE(active("Panels/LibraryKey") && active("Panels/LibraryKeyIcon"));
    level().TeacherDoorVoid();
    EXPECT_TRUE(component<Animator>("TeachersDoor").GetBool("to"));
    EXPECT_FALSE(level().teacherdoorbool);
    EXPECT_FALSE(active("Hands/TeachersDoor") || active("Panels/LibraryKeyIcon"));
    // Each door has its own share: this one wakes L0 and L1 and brings the first ammunition, while
    // L2 and the second wait for the headmaster's door.
    EXPECT_TRUE(active("Mutants/L0") && active("Mutants/L1") && active("Items/Ammo0"));
    EXPECT_FALSE(active("Mutants/L2") || active("Items/Ammo1"));
    // The hint is compared letter for letter, including the two spaces after "Get".
    EXPECT_EQ(hint(), "Get  Keycard from the teacher's room.");
    // Leaving hides the buttons and the caption; the open door offers nothing any more.
    level().onTriggerExit(zone("Door2"));
    EXPECT_EQ(caption(), "");
    level().onTriggerStay(zone("Door2"));
    EXPECT_FALSE(active("Hands/TeachersDoor"));
    EXPECT_EQ(caption(), "");
    scene().find("Mutants/L0")->setActive(false);  // killed
    // A second press on the open door must change nothing; without the release flag it would wake
    // L0 again.
    level().TeacherDoorVoid();
    EXPECT_FALSE(active("Mutants/L0")) << "released once";

    // Sets the result of a correct entry directly, since the keypad has tests of its own. This
    // flag, not the keycard, is what the headmaster's door asks for.
    level().headmasterpasswordbool = true;
    level().HeadmasterDoorVoid();
    EXPECT_TRUE(component<Animator>("HeadmasterDoor").GetBool("ho"));
    EXPECT_TRUE(active("Mutants/L2") && active("Items/Ammo1"));
    EXPECT_EQ(hint(), "The principal's office has the key to the basement. take it and go downstairs");
}

TEST_F(UpperFloor, TheWayDownWantsTheBasementKeyThenLeavesStateTwentyFour) {
    start();
    level().onTriggerStay(zone("Door5"));
    EXPECT_EQ(caption(), "Downstairs");
    level().AltKatDoorVoid();
    EXPECT_EQ(message(), "I need to find the key to the basement");
    // After an accepted press 45 frames are enough for the scene to change, so 50 without a change
    // show that the refusal started none. The 330 that follow bring the total to 380, past the 360
    // frames of six seconds.
    frames(50);
    EXPECT_EQ(scene().name(), "13SchoolUstKat");
    frames(330);
    EXPECT_EQ(message(), "") << "refusals clear after 6 s";

    // Despite its name, this method answers for a door that stays shut and only shows a message.
    level().UnlockedDoorVoid();
    EXPECT_EQ(message(), "Locked");
    level().BasementKeyVoid();
    EXPECT_TRUE(active("Panels/BasementKey") && active("Panels/BasementKeyIcon"));
    level().AltKatDoorVoid();
    EXPECT_TRUE(active("Loading"));
    // Fifteen frames are 0.25 s, just short of the 0.3 s delay, so the old state must still be
    // stored. Thirty more bring it to 0.75 s, by which time both the state and the scene have
    // changed.
    frames(15);
    EXPECT_EQ(store->getInt("sn", 0), 23) << "the state is set 0.3 s after the press";
    frames(30);
    EXPECT_EQ(store->getInt("sn", 0), 24);
    EXPECT_EQ(scene().name(), "12SchoolGiris 1");
}

TEST_F(UpperFloor, LightingZonesSwitchTheirRoomsAndReleaseEachAmbushOnce) {
    // Lists what a zone must switch on, what it must switch off, and the one mutant it wakes, or
    // null where it wakes none. Objects in neither list are not checked, apart from the three
    // mutants.
    struct Case {
        int zone;
        std::vector<const char*> on, off;
        const char* released;
    };
    const Case cases[] = {
        {1, {"Lights/Headmaster"}, {}, nullptr},
        {2, {}, {"Lights/Headmaster", "Lights/Giris"}, nullptr},
        {3, {"Lights/Giris", "Things/T0"}, {}, nullptr},
        {4,
         {"Lights/Library", "Lights/Cantine", "Things/T1", "Things/T2", "Things/T3", "Things/T4"},
         {"Lights/Giris"},
         "Mutants/A1"},
        {5, {}, {"Lights/Library", "Lights/Cantine"}, nullptr},
        {6,
         {"Lights/Teacher", "Lights/TeacherCorridor"},
         {"Lights/Library", "Things/T1", "Things/T3", "Things/T4"},
         "Mutants/A2"},
        {7, {"Lights/Library"}, {"Lights/Teacher", "Lights/TeacherCorridor"}, nullptr},
        {8, {"Lights/Headmaster"}, {"Things/T0"}, "Mutants/A0"},
    };
    for (const Case& c : cases) {
        start();
        // Puts every listed object into the opposite of the expected state first, so that a pass
        // can come only from the zone. Lights/Giris and T0 start active in the scene, for example,
        // and zone 3 would otherwise seem to work without doing anything.
        for (const char* o : c.on) scene().find(o)->setActive(false);
        for (const char* o : c.off) scene().find(o)->setActive(true);
        std::string tag = "Light" + std::to_string(c.zone);
        GameObject* z = scene().find("Zones/Light");
        // One zone object serves the eight cases by changing its tag, which is what the script
        // goes by. The pointer is fetched after start(), as each load makes new objects.
        z->tag = tag;
        lights().onTriggerStay(Contact{z, nullptr});
        for (const char* o : c.on) EXPECT_TRUE(active(o)) << tag << " " << o;
        for (const char* o : c.off) EXPECT_FALSE(active(o)) << tag << " " << o;
        // Checks the three mutants in each case, so one woken by the wrong zone is noticed. The
        // null test comes first because a std::string must not be built from a null pointer.
        for (const char* m : {"Mutants/A0", "Mutants/A1", "Mutants/A2"})
            EXPECT_EQ(active(m), c.released && std::string(c.released) == m) << tag << " " << m;
        if (!c.released) continue;
        // Hiding the mutant stands for its death. The player is still in the zone and the contact
        // is reported again, so without a lasting flag it would come back at once.
        scene().find(c.released)->setActive(false);
        lights().onTriggerStay(Contact{z, nullptr});
        EXPECT_FALSE(active(c.released)) << tag << " released twice";
    }
    // The fifth group shows once only, the first time the library wing lights up.
    start();
    GameObject* z = scene().find("Zones/Light");
    z->tag = "Light4";
    lights().onTriggerStay(Contact{z, nullptr});
    // T2 is the exception among the things Light4 shows: the lights come on at every visit, but
    // this one, once hidden, must stay hidden.
    scene().find("Things/T2")->setActive(false);
    lights().onTriggerStay(Contact{z, nullptr});
    EXPECT_FALSE(active("Things/T2"));
}

}  // namespace
}  // namespace mc::test
