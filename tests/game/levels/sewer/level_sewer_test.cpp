// The sewer's scripts on the smallest scene that wires them: the keypad's acceptance rule, its
// dots, clearing and "Wrong password", the doors and the way up by state, the revolver, the
// lighting zones' releases by state, and the spawn rows' adjustments.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/ui_components.h"
#include "game/levels/sewer/LevelSewer.h"
#include "game/levels/sewer/LightSewer.h"
#include "game/levels/sewer/PositionSewer.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The fixture's mutants: enough for the two the sewer keeps as room content (elements 11 and 12).
constexpr int kMutants = 13;

// Builds the scene's JSON in pieces, because two of its arrays are generated: `list` holds the
// paths "Mutants/Z0" to "Mutants/Z12" for LightSewer's `zombies`, and `objects` holds the matching
// inactive children of Mutants. One loop writes both, so element i of `zombies` is object Zi, and
// the tests can name element 11 as Mutants/Z11.
std::string mutants() {
    std::string list, objects;
    for (int i = 0; i < kMutants; ++i) {
        list += std::string(i ? ", " : "") + "\"Mutants/Z" + std::to_string(i) + "\"";
        objects += std::string(i ? ", " : "") + "{\"name\": \"Z" + std::to_string(i) + "\", \"active\": false}";
    }
    // L0 and L2 start lit, L1 and L3 dark, so a swap of the lamps shows in every one of them.
    // LevelSewer is wired to the first pair only, PositionSewer to all four. The Revolver is
    // shared too: LevelSewer and LightSewer both refer to the same object.
    return R"js({"objects": [
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}]},
  {"name": "Message", "components": [{"type": "Image"}, {"type": "Text"}]},
  {"name": "Loading", "active": false},
  {"name": "Keypad", "active": false, "children": [{"name": "Dot0", "active": false}, {"name": "Dot1", "active": false},
    {"name": "Dot2", "active": false}, {"name": "Wrong", "components": [{"type": "Text"}]}]},
  {"name": "Lamps", "children": [{"name": "L0"}, {"name": "L1", "active": false}, {"name": "L2"}, {"name": "L3", "active": false}]},
  {"name": "Hands", "children": [{"name": "Password", "active": false}, {"name": "Lab", "active": false},
    {"name": "Hospital", "active": false}, {"name": "Police", "active": false}, {"name": "Up", "active": false}]},
  {"name": "Zones", "children": [{"name": "Keypad", "tag": "Door1"}, {"name": "Lab", "tag": "DoorC"}, {"name": "Hospital", "tag": "DoorO"},
    {"name": "Police", "tag": "Door2"}, {"name": "Up", "tag": "Door9"}, {"name": "Light2", "tag": "Light2"}, {"name": "Light3", "tag": "Light3"},
    {"name": "Light8", "tag": "Light8"}, {"name": "Light12", "tag": "Light12"}]},
  {"name": "Officer", "active": false}, {"name": "Revolver", "active": false}, {"name": "RevolverZone"}, {"name": "RevolverPanel", "active": false},
  {"name": "Panels", "children": [{"name": "PanelGO", "active": false}, {"name": "WallGO", "active": false}, {"name": "Keycard", "active": false}]},
  {"name": "Mutants", "children": [)js" +
           objects + R"js(]},
  {"name": "Player"},
  {"name": "Spawn", "components": [{"type": "PositionSewer", "scs": "Systems", "PlayerTransform": "Player",
    "lightt": ["Lamps/L0", "Lamps/L1", "Lamps/L2", "Lamps/L3"], "PasswordPanelGO": "Panels/PanelGO", "PasswordWallGO": "Panels/WallGO",
    "HospitalKeycardImage": "Panels/Keycard"}]},
  {"name": "Body", "components": [
    {"type": "LevelSewer", "scs": "Systems", "Dns": "Systems", "SublittleText": "Message", "SublitleImage": "Message", "LoadingPanel": "Loading",
     "pss": "Spawn", "Password": "373",
     "PasswordPanel": "Keypad", "NoktaPassword": ["Keypad/Dot0", "Keypad/Dot1", "Keypad/Dot2"], "WrongPasswordText": "Keypad/Wrong",
     "lightt": ["Lamps/L0", "Lamps/L1"], "PasswordHand": "Hands/Password", "LabCoridorDoorHand": "Hands/Lab",
     "HospitalHand": "Hands/Hospital", "PoliceHand": "Hands/Police", "State19Hand": "Hands/Up",
     "PoliceWeaponCollider": "RevolverZone", "RevolverPanel": "RevolverPanel", "RevolverGO": "Revolver"},
    {"type": "LightSewer", "scs": "Systems", "injuredSwatGO": "Officer", "revolverGO": "Revolver", "zombies": [)js" +
           list + R"js(],
     "z3Group": ["Mutants/Z2"], "z12Group": ["Mutants/Z7", "Mutants/Z8"], "z8Group": ["Mutants/Z5", "Mutants/Z6"]}]}]})js";
}

// Loads the scene anew for a given state and calls the scripts' handlers directly: trigger methods
// get a hand-made Contact, and buttons are plain method calls. Frames are run for what takes time,
// such as the scripts' start or a change of scene.
struct Sewer : GameFixture {
    void start(int storyState) {
        // The level leads to these scenes when it leaves states 8, 13 and 18, so they must be
        // known by name before a test can arrive in one.
        for (const char* next : {"7LabCoridor", "9Hastahane 1", "5Sehir2"}) addEmptyScene(next);
        load("Sewer", mutants());
        frames(1);
        component<StatesControl>("Systems").StateNumber = storyState;
    }
    LevelSewer& level() { return component<LevelSewer>("Body"); }
    // The name finds the object; the tag that goes with it, such as DoorC for Lab, comes from the
    // scene text. The contact's second member stays null.
    Contact zone(const char* name) { return Contact{scene().find(std::string("Zones/") + name), nullptr}; }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    std::string message() { return component<Text>("Message").text; }
    std::string wrong() { return component<Text>("Keypad/Wrong").text; }
    int storyState() { return store->getInt("sn", 0); }
    void keys(const std::string& digits) {
        // Indexed by the digit itself, so the order must stay zero to nine: '7' - '0' is 7, which
        // picks Yedi. There is no range check, and a character other than a digit would read
        // outside the table.
        static void (LevelSewer::*const byDigit[10])() = {
            &LevelSewer::Sifir, &LevelSewer::Bir,  &LevelSewer::Iki,  &LevelSewer::Uc,    &LevelSewer::Dort,
            &LevelSewer::Bes,   &LevelSewer::Alti, &LevelSewer::Yedi, &LevelSewer::Sekiz, &LevelSewer::Dokuz};
        for (char c : digits) (level().*byDigit[c - '0'])();
    }
};

// The code is "373": 3 twice exactly, 7 at least once; other keys and the order do not matter.
TEST_F(Sewer, TheKeypadAcceptsEachDigitsPressesWhateverTheOrderAndStrayKeys) {
    // "31739" has 3 twice and 7 once, with 1 and 9 ignored; "3377" shows that a second 7 does no
    // harm, while "3337" fails on its third 3 and "37" on its missing one.
    const std::pair<const char*, bool> entries[] = {
        {"373", true},  {"337", true}, {"733", true},   {"31739", true},
        {"3377", true}, {"37", false}, {"3337", false}, {"", false},
    };
    for (auto [entry, accepted] : entries) {
        // A new scene for each entry, so that the press counts, the lamps and labPassword of the
        // entry before do not carry over.
        start(8);
        level().PasswordPanelOpenVoid();
        keys(entry);
        level().EnterVoid();
        EXPECT_EQ(level().labPassword, accepted ? 1 : 0) << entry;
        // Only an accepted code closes the keypad; a refused one leaves it open for another try.
        // The lamps swap on acceptance, L0 off and L1 on.
        EXPECT_EQ(active("Keypad"), !accepted) << entry;
        EXPECT_EQ(wrong(), accepted ? "" : "Wrong password") << entry;
        EXPECT_EQ(active("Lamps/L1"), accepted) << entry;
        EXPECT_EQ(active("Lamps/L0"), !accepted) << entry;
    }
}

TEST_F(Sewer, DotsLightForThreePressesAndAWrongEntryOrClosingClearsThem) {
    start(8);
    level().onTriggerStay(zone("Keypad"));
    ASSERT_TRUE(active("Hands/Password"));
    level().PasswordPanelOpenVoid();
    EXPECT_TRUE(active("Keypad"));
    EXPECT_FALSE(active("Hands/Password"));
    keys("12");
    EXPECT_TRUE(active("Keypad/Dot0") && active("Keypad/Dot1"));
    EXPECT_FALSE(active("Keypad/Dot2"));
    // The fourth press finds no dot left to light, yet NoktaInt goes on counting, to 4. birint
    // counts the presses of 1 alone, one in "1245".
    keys("45");
    EXPECT_TRUE(active("Keypad/Dot2"));
    EXPECT_EQ(level().NoktaInt, 4);
    EXPECT_EQ(level().birint, 1);
    level().EnterVoid();
    EXPECT_EQ(level().NoktaInt, 0);
    EXPECT_EQ(level().birint, 0);
    EXPECT_FALSE(active("Keypad/Dot0"));
    EXPECT_TRUE(active("Keypad"));
    // "Wrong password" stays across closing and opening, until the next key.
    level().PasswordPaenlOffVoid();
    EXPECT_FALSE(active("Keypad"));
    level().PasswordPanelOpenVoid();
    EXPECT_EQ(wrong(), "Wrong password");
    keys("3");
    EXPECT_EQ(wrong(), "");
    level().PasswordPaenlOffVoid();
    EXPECT_EQ(level().ucint, 0);
    EXPECT_FALSE(active("Keypad/Dot0"));
    // Closing cleared the first 3: one more 3 and a 7 are not the code.
    level().PasswordPanelOpenVoid();
    keys("37");
    level().EnterVoid();
    EXPECT_EQ(level().labPassword, 0);
}

TEST_F(Sewer, TheCorridorDoorWaitsForTheCodeAndThenLeadsToStateNine) {
    start(8);
    level().onTriggerStay(zone("Lab"));
    level().LabCorridorVoid();
    EXPECT_EQ(message(), "I think I need to enter password");
    EXPECT_FALSE(active("Hands/Lab"));
    level().onTriggerStay(zone("Lab"));
    EXPECT_TRUE(active("Hands/Lab")) << "the door zone keeps offering its button";
    level().PasswordPanelOpenVoid();
    keys("373");
    level().EnterVoid();
    level().onTriggerStay(zone("Keypad"));
    EXPECT_FALSE(active("Hands/Password")) << "a solved keypad is not offered again";
    level().LabCorridorVoid();
    EXPECT_TRUE(active("Loading"));
    // The change of scene waits 0.3 s twice, 36 frames at 60 a second, so 50 frames carry it past
    // the load.
    frames(50);
    EXPECT_EQ(storyState(), 9);
    EXPECT_EQ(scene().name(), "7LabCoridor");
}

// The solved keypad is not stored: leaving the scene another way (the menu, a death) and coming
// back in state 8 finds the door locked again.
TEST_F(Sewer, ASolvedKeypadIsLockedAgainOnTheNextVisit) {
    start(8);
    level().PasswordPanelOpenVoid();
    keys("373");
    level().EnterVoid();
    ASSERT_EQ(level().labPassword, 1);
    frames(30);
    // The reload builds new components from the same text, so labPassword starts at 0 and the
    // lamps return to the scene's own setting.
    load("Sewer", mutants());
    frames(1);
    component<StatesControl>("Systems").StateNumber = 8;
    EXPECT_EQ(level().labPassword, 0);
    EXPECT_TRUE(active("Lamps/L0"));
    EXPECT_FALSE(active("Lamps/L1"));
    level().onTriggerStay(zone("Keypad"));
    EXPECT_TRUE(active("Hands/Password"));
    level().LabCorridorVoid();
    EXPECT_EQ(message(), "I think I need to enter password");
}

TEST_F(Sewer, TheHospitalDoorAndTheWayUpAnswerByState) {
    start(8);
    level().HospitalDoor();
    EXPECT_EQ(message(), "Key required for hospital door");
    level().onTriggerStay(zone("Up"));
    EXPECT_FALSE(active("Hands/Up"));
    level().state19Void();
    frames(50);
    EXPECT_EQ(scene().name(), "Sewer");

    start(18);
    // Of these three zones only the way up offers its button in state 18, and the hospital door
    // stays silent instead of asking for a key.
    for (const char* z : {"Keypad", "Lab", "Up"}) level().onTriggerStay(zone(z));
    EXPECT_FALSE(active("Hands/Password") || active("Hands/Lab"));
    EXPECT_TRUE(active("Hands/Up"));
    level().HospitalDoor();
    EXPECT_EQ(message(), "");
    level().state19Void();
    frames(50);
    EXPECT_EQ(storyState(), 19);
    EXPECT_EQ(scene().name(), "5Sehir2");

    // The same call that asked for a key in state 8 now commits state 14 and changes the scene,
    // with no zone entered first.
    start(13);
    level().HospitalDoor();
    frames(50);
    EXPECT_EQ(storyState(), 14);
    EXPECT_EQ(scene().name(), "9Hastahane 1");
}

TEST_F(Sewer, TheOfficersRevolverIsTakenWhenItsPanelCloses) {
    start(8);
    level().onTriggerStay(zone("Police"));
    level().PoliceWeaponHandVoid();
    EXPECT_FALSE(active("RevolverZone") || active("Hands/Police"));
    EXPECT_TRUE(active("RevolverPanel"));
    // The scene starts with the revolver off, so it is switched on by hand; without that, its
    // being off after the panel closes would prove nothing.
    scene().find("Revolver")->setActive(true);
    level().RevolverPanelOffVoid();
    EXPECT_FALSE(active("RevolverPanel") || active("Revolver"));
}

// Each case compares every mutant's active flag with the members of one group, so it catches a
// missing release and a stray one alike. For state 8 and Light3 that group is Z2 alone; for state
// 13 and Light3 it is Z7 and Z8. Where no group is named, all thirteen must stay off.
TEST_F(Sewer, LightingZonesReleaseByStateOnceAndSwitchRoomContentAlways) {
    using Group = std::vector<Ref<GameObject>> LightSewer::*;
    struct Case {
        int state;
        const char* zoneName;
        Group released;  // the group the scene lists for the zone's release, or none
    };
    const Case cases[] = {{8, "Light3", &LightSewer::z3Group},
                          {13, "Light3", &LightSewer::z12Group},
                          {18, "Light3", nullptr},
                          {8, "Light12", nullptr},
                          {13, "Light12", &LightSewer::z8Group}};
    for (const Case& c : cases) {
        start(c.state);
        auto& light = component<LightSewer>("Body");
        std::vector<const GameObject*> members;
        // A null member pointer stands for "no group" and must not be applied to `light`;
        // `members` then stays empty.
        if (c.released)
            for (const Ref<GameObject>& m : light.*c.released) members.push_back(m.get());
        light.onTriggerEnter(zone(c.zoneName));
        for (GameObject* mutant : scene().find("Mutants")->children()) {
            bool want = std::find(members.begin(), members.end(), mutant) != members.end();
            EXPECT_EQ(mutant->activeSelf(), want) << c.state << " " << c.zoneName << " " << mutant->path();
            // Every mutant goes back off, so that a second release by the same zone would show in
            // the check below.
            mutant->setActive(false);
        }
        light.onTriggerEnter(zone(c.zoneName));
        for (const GameObject* m : members) EXPECT_FALSE(m->activeSelf()) << "released twice";
    }
    start(18);
    auto& light = component<LightSewer>("Body");
    light.onTriggerEnter(zone("Light2"));
    EXPECT_TRUE(active("Officer") && active("Revolver"));
    light.onTriggerEnter(zone("Light8"));
    EXPECT_TRUE(active("Mutants/Z11"));
    EXPECT_FALSE(active("Officer") || active("Revolver"));
    scene().find("Mutants/Z11")->setActive(false);  // killed
    light.onTriggerEnter(zone("Light8"));
    EXPECT_TRUE(active("Mutants/Z11")) << "room content comes back every time";
}

TEST_F(Sewer, SpawnRowsShowTheSolvedKeypadInStatesThirteenAndEighteen) {
    start(13);
    // The spawn component still runs here: start() and these two make 3 frames, and the level
    // switches it off after 0.2 s, or 12 frames. The later 15 bring the count to 18, past that
    // point.
    frames(2);
    EXPECT_TRUE(active("Panels/PanelGO") && active("Panels/WallGO") && active("Panels/Keycard"));
    EXPECT_FALSE(active("Lamps/L0") || active("Lamps/L2"));
    EXPECT_TRUE(active("Lamps/L1") && active("Lamps/L3"));
    frames(15);  // the level switches the spawn component off 0.2 s after the start
    EXPECT_FALSE(component<PositionSewer>("Spawn").enabled());

    start(8);
    frames(2);
    EXPECT_FALSE(active("Panels/PanelGO"));
    EXPECT_TRUE(active("Lamps/L0"));
}

}  // namespace
}  // namespace mc::test
