// The school entrance's scripts on the smallest scene that wires them: the zone dispatch with its
// captions, the doors and keys, the three ways on by story state with their refusals, the
// placement of states 24 and 27 during the first second, the start-of-play set-up of state 24,
// and the lighting zones with their releases once per visit.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/content/text_catalogue.h"
#include "engine/ui/ui_components.h"
#include "game/levels/school/LevelSchoolGiris.h"
#include "game/levels/school/LightSchooliGiris.h"
#include "game/levels/school/PositionSchoolGiris.h"
#include "game/levels/story_catalogue.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// Builds a small entrance scene as JSON text, loads it at a chosen story state and drives its
// level and lighting scripts directly: a test hands them a zone contact or calls the method a
// button would press, lets frames pass, then reads back which objects are active, the texts, the
// animator flags and the scene name. Zones are recognised by tag, so the tables of hands and tags
// here feed both the scene text and the checks. The story state has to be stored before the scene
// loads. The last test needs no scene and reads the translation files instead.
const char* kHands[] = {"KimyaDoorHand",   "MathDoorHand",     "UstDoorHand",     "DisiplinDoorHand",
                        "DisiplinKeyHand", "UstKatKeyHand",    "UstKatStateHand", "BodrumStateHand",
                        "State27Hand",     "UnlockedDoorHand", "ShotgunHand"};
// Paired by index with kHands: staying in the zone tagged kTags[i] shows the button kHands[i], so
// Door5 goes with KimyaDoorHand and Door1 with ShotgunHand. An entry moved in one list has to move
// in the other, and in the captions of the first test.
const char* kTags[] = {"Door5",    "Door6", "Door7", "Door8",   "DoorC", "DoorO",
                       "IronDoor", "Door9", "s20",   "Respawn", "Door1"};

// Returns n scene objects joined by commas, numbered from 0: list("Z", 2, false) gives Z0 and Z1,
// both inactive. There is no comma before the first or after the last, so a caller joining two
// lists puts its own comma between them.
std::string list(const std::string& prefix, int n, bool active) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += std::string(i ? "," : "") + R"({"name": ")" + prefix + std::to_string(i) + R"(", "active": )" +
               (active ? "true" : "false") + "}";
    return out;
}
// Gives the quoted paths to objects that list() made, for an array field of a component:
// refs("Mutants/Z", 2) yields "Mutants/Z0","Mutants/Z1". The count has to match the list() call
// for the same prefix, or the field would point at objects the scene does not hold.
std::string refs(const std::string& path, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += std::string(i ? "," : "") + "\"" + path + std::to_string(i) + "\"";
    return out;
}

// Assembles the scene from fixed JSON and generated runs of hands, zones and numbered objects.
// What it leaves active or inactive is what the tests for state 22 expect to find unchanged, such
// as the three lights Hall, Corridor1 and Corridor2 being on.
std::string entranceScene() {
    std::string hands, handRefs, zones;
    for (int i = 0; i < 11; ++i) {
        hands += std::string(i ? "," : "") + R"({"name": ")" + kHands[i] + R"(", "active": false})";
        // Each component field has the same name as its hand object. The comma stands in front,
        // because the whole run is appended after the "ccs" field that is already written.
        handRefs += std::string(", \"") + kHands[i] + "\": \"Hands/" + kHands[i] + "\"";
        zones += std::string(i ? "," : "") + R"({"name": ")" + kTags[i] + R"(", "tag": ")" + kTags[i] + "\"}";
    }
    for (int i = 1; i <= 12; ++i) {
        // Zone 11 carries the tag "Lilght11", the spelling the lighting test also uses for that
        // step. Tags are matched as text, so correcting it here alone would leave that step
        // without its zone object.
        std::string tag = i == 11 ? "Lilght11" : "Light" + std::to_string(i);
        zones += R"(,{"name": ")" + tag + R"(", "tag": ")" + tag + "\"}";
    }
    return R"js({"objects": [
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}]},
  {"name": "Labels", "children": [
    {"name": "Message", "components": [{"type": "Image"}, {"type": "Text"}]},
    {"name": "Caption", "components": [{"type": "Image"}, {"type": "Text"}]}]},
  {"name": "Loading", "active": false, "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
  {"name": "Doors", "children": [
    {"name": "Kimya", "components": [{"type": "Animator", "bools": ["k"]}]},
    {"name": "Math", "components": [{"type": "Animator", "bools": ["m"]}]},
    {"name": "Ust", "components": [{"type": "Animator", "bools": ["u"]}]},
    {"name": "Disiplin", "components": [{"type": "Animator", "bools": ["d"]}]}]},
  {"name": "Hands", "children": [)js" +
           hands + R"js(]},
  {"name": "Zones", "children": [)js" +
           zones + R"js(]},
  {"name": "Items", "children": [
    {"name": "DisiplinKey"}, {"name": "UstKatKey"}, {"name": "DisiplinPanel"}, {"name": "UstKatPanel"},
    {"name": "DisiplinIcon"}, {"name": "UstKatIcon"}, {"name": "BasementIcon", "active": false},
    {"name": "Shotgun"}, {"name": "ShotgunPanel", "active": false}, {"name": "Bullets"}]},
  {"name": "Mutants", "children": [)js" +
           list("Z", 2, false) + R"js(,{"name": "Giris", "active": false},
    {"name": "Standing"}, )js" +
           list("T", 3, false) + "," + list("L", 4, false) + R"js(]},
  {"name": "Exits", "children": [)js" +
           list("E", 4, false) + R"js(]},
  {"name": "Lights", "children": [
    {"name": "Hall"}, {"name": "Corridor1"}, {"name": "Corridor2"}, {"name": "ClassCorridor", "active": false},
    {"name": "Math", "active": false}, {"name": "Physics", "active": false}, {"name": "Basement", "active": false},
    {"name": "Discipline", "active": false}]},
  {"name": "Contents", "children": [)js" +
           list("C", 3, false) + R"js(,{"name": "C3"}]},
  {"name": "Barricade", "active": false},
  {"name": "Spawn", "components": [{"type": "PositionSchoolGiris", "lsgs": "Body"}]},
  {"name": "Body", "position": [108, 23.35, -144.5], "components": [
    {"type": "CharacterControl"},
    {"type": "LevelSchoolGiris", "scs": "Systems", "DNS": "Systems", "Sublitle": "Labels/Message", "SublitleImage": "Labels/Message",
     "ActionText": "Labels/Caption", "ActionImage": "Labels/Caption", "ActionImageTrue": [0, 0, 0, 0.6],
     "LoadingPanel": "Loading", "LoadingTextGO": "Loading/Text", "psgs": "Spawn",
     "KimyaDoorAnim": "Doors/Kimya", "MathDoorAnim": "Doors/Math", "UstDoorAnim": "Doors/Ust", "DisiplinDoorAnim": "Doors/Disiplin",
     "DisiplinKey": "Items/DisiplinKey", "UstKatKey": "Items/UstKatKey", "DisiplinKeyPanel": "Items/DisiplinPanel",
     "UstKatKeyPanel": "Items/UstKatPanel", "DisiplinAnahtarKeyImage": "Items/DisiplinIcon", "UstKatAnahtarKeyImage": "Items/UstKatIcon",
     "BasementKeyImage": "Items/BasementIcon", "ShotgunGO": "Items/Shotgun", "ShotgunPanel": "Items/ShotgunPanel", "Bullets": "Items/Bullets",
     "zombies": [)js" +
           refs("Mutants/Z", 2) + R"js(], "zombiegiris": "Mutants/Giris", "ZombiesFalseState23": "Mutants/Standing",
     "ZombiesTrueState23": [)js" +
           refs("Mutants/T", 3) + R"js(], "DoorsTrueFalseState23": [)js" + refs("Exits/E", 4) + R"js(],
     "State26ControlLight": ["Lights/ClassCorridor", "Lights/Math", "Lights/Basement", "Lights/Physics", "Lights/Discipline",
                             "Lights/Corridor2", "Lights/Corridor1", "Lights/Hall"],
     "State27Collider": "Barricade", "PlayerTransform": "Body", "ccs": "Body")js" +
           handRefs + R"js(},
    {"type": "LightSchooliGiris", "GirisLight": "Lights/Hall", "GirisCorridor1": "Lights/Corridor1", "GirisCorridor2": "Lights/Corridor2",
     "ClassCorridorLight": "Lights/ClassCorridor", "MathClassLight": "Lights/Math", "FizikClassLight": "Lights/Physics",
     "BasementCorridorLight": "Lights/Basement", "DisiplinLight": "Lights/Discipline",
     "doors": [)js" +
           refs("Contents/C", 4) + R"js(], "zombies": [)js" + refs("Mutants/L", 4) + R"js(],
     "z1Group": ["Mutants/L0", "Mutants/L1"], "z2Group": ["Mutants/L2"], "z3Group": ["Mutants/L3"]}]}]})js";
}

// Holds what the entrance tests share. Both scripts sit on Body and keep their state between
// calls, so steps within one start() build on each other, while a test that runs several story
// states makes a new fixture for each.
struct SchoolEntrance : GameFixture {
    void start(int storyState) {
        // The three scenes the ways on lead to, registered empty so that a scene change has
        // somewhere to arrive and can be checked by name alone.
        for (const char* next : {"13SchoolUstKat", "14SchoolBodrum", "11SchollCorridor"}) addEmptyScene(next);
        // As continuing would: the stored story state, read when the scene starts.
        store->setInt("sn", storyState);
        store->commitFrame();
        load("12SchoolGiris 1", entranceScene());
        frames(1);
    }
    LevelSchoolGiris& level() { return component<LevelSchoolGiris>("Body"); }
    LightSchooliGiris& lights() { return component<LightSchooliGiris>("Body"); }
    // The contact names a zone object and leaves its second member null. In this scene a zone's
    // name equals its tag, so one string both finds the object and tells which branch of the
    // script will run.
    Contact zone(const std::string& tag) { return Contact{scene().find("Zones/" + tag), nullptr}; }
    void stay(const std::string& tag) {
        level().onTriggerStay(zone(tag));
        lights().onTriggerStay(zone(tag));
    }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    // Packs the active flags into one string of 0 and 1 in the order of the paths given, so a
    // single comparison covers a whole group and a failure shows which position differs. Each
    // expected string therefore depends on the order of the list beside it.
    std::string on(const std::vector<std::string>& paths) {
        std::string s;
        for (const std::string& p : paths) s += active(p) ? '1' : '0';
        return s;
    }
    std::string message() { return component<Text>("Labels/Message").text; }
    std::string caption() { return component<Text>("Labels/Caption").text; }
    int storyState() { return component<StatesControl>("Systems").StateNumber; }
    bool door(const char* path, const char* parameter) { return component<Animator>(path).GetBool(parameter); }
    Vec3 body() { return scene().find("Body")->transform.position(); }
};

TEST_F(SchoolEntrance, EachZoneShowsItsButtonAndCaptionAndLeavingHidesThemAll) {
    // State 22 is the one that offers all these buttons: in 24 and 27 the four doors already stand
    // open, and some of the ways on are no longer shown.
    start(22);
    const char* captions[] = {"Chemistry Class",
                              "Math Class",
                              "Upper Floor Door",
                              "Discipline Room Door",
                              "Discipline Room Key",
                              "Upper Floor Key",
                              "Upstairs",
                              "",
                              "",
                              "",
                              ""};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(kTags[i]);
        level().onTriggerStay(zone(kTags[i]));
        EXPECT_TRUE(active(std::string("Hands/") + kHands[i]));
        // An empty entry means that no caption is checked for that zone, only its button. This
        // applies to the last four, from Door9 to Door1.
        if (*captions[i]) {
            EXPECT_EQ(caption(), captions[i]);
        }
        level().onTriggerExit(zone(kTags[i]));
        // Leaving one zone is checked against the whole set of hands, not just the one it showed,
        // so a button left over from elsewhere would be caught as well.
        for (const char* h : kHands) EXPECT_FALSE(active(std::string("Hands/") + h)) << h;
        EXPECT_EQ(caption(), "");
        EXPECT_EQ(component<UiImage>("Labels/Caption").color.a, 0.0f);
    }
    // A door once opened is no longer offered; its room's name still shows.
    level().MathDoorVoid();
    level().onTriggerStay(zone("Door6"));
    EXPECT_FALSE(active("Hands/MathDoorHand"));
    EXPECT_EQ(caption(), "Math Class");
}

TEST_F(SchoolEntrance, ClassroomsOpenWithoutAKeyAndTheDisciplineRoomWithItsKeyReleasingItsPairOnce) {
    start(22);
    // With the one frame from start() this makes 11 frames, about 0.18 s at 60 frames a second.
    // Checking sooner would still find the panels and icons active, as the scene creates them.
    frames(10);  // the key panels and icons are hidden 0.1 s after the start
    EXPECT_EQ(on({"Items/DisiplinPanel", "Items/UstKatPanel", "Items/DisiplinIcon", "Items/UstKatIcon"}), "0000");
    level().KimyaDoorVoid();
    level().MathDoorVoid();
    EXPECT_TRUE(door("Doors/Kimya", "k") && door("Doors/Math", "m"));
    // These flags are true while a door can still be opened. The trigger code relies on them to
    // stop offering its button, so opening the door has to lower them along with setting the
    // animator.
    EXPECT_FALSE(level().kapakbool5 || level().kapakbool6);

    level().DisiplinDoorVoid();
    EXPECT_EQ(message(), "Key required");
    EXPECT_FALSE(door("Doors/Disiplin", "d"));
    // A refused press must not wake the pair behind the door; they come only with the opening
    // further down.
    EXPECT_EQ(on({"Mutants/Z0", "Mutants/Z1"}), "00");
    // Six seconds are 360 frames; the two extra keep the check clear of the exact frame on which
    // the text is removed.
    frames(60 * 6 + 2);
    EXPECT_EQ(message(), "") << "the refusal clears after 6 s";

    level().DisiplinKeyVoid();
    // Reads as key gone from the room, panel shown, icon shown. Closing the panel afterwards
    // leaves the icon, which stays as the sign that the key is held until the door uses it up.
    EXPECT_EQ(on({"Items/DisiplinKey", "Items/DisiplinPanel", "Items/DisiplinIcon"}), "011");
    level().PanelOffVoid();
    EXPECT_EQ(on({"Items/DisiplinPanel", "Items/DisiplinIcon"}), "01");
    level().DisiplinDoorVoid();
    EXPECT_TRUE(door("Doors/Disiplin", "d"));
    EXPECT_FALSE(level().kapakbool8);
    // The key is spent by opening: both mutants are awake and the icon is off. The lowered z1bool
    // on the next check is what marks this release as done.
    EXPECT_EQ(on({"Mutants/Z0", "Mutants/Z1", "Items/DisiplinIcon"}), "110");
    EXPECT_FALSE(level().z1bool);
    // The upper floor door needs no key and opens once.
    level().UstDoorVoid();
    EXPECT_TRUE(door("Doors/Ust", "u"));
    EXPECT_FALSE(level().kapakbool7);
}

// The three ways on, each only in its own story state; the upper floor key only on the first visit.
TEST_F(SchoolEntrance, EachWayOnLeadsOnlyFromItsOwnStateAndOtherwiseRefuses) {
    struct Case {
        int state;
        bool upperKey;
        void (LevelSchoolGiris::*press)();
        int next;             // 0: refused
        const char* refusal;  // when refused
    };
    // State 22 appears with and without the upper floor key to show that the key decides there,
    // while state 27 with the key still refuses, so the key alone is not enough. The other two
    // ways depend on the story state and are run with no key.
    const Case cases[] = {
        {22, false, &LevelSchoolGiris::UstKatStateVoid, 0, "Key required"},
        {22, true, &LevelSchoolGiris::UstKatStateVoid, 23, ""},
        {27, true, &LevelSchoolGiris::UstKatStateVoid, 0, "Key required"},
        {22, false, &LevelSchoolGiris::BasementDoorVoid, 0, "Key required"},
        {27, false, &LevelSchoolGiris::BasementDoorVoid, 0, "Key required"},
        {24, false, &LevelSchoolGiris::BasementDoorVoid, 25, ""},
        {22, false, &LevelSchoolGiris::State27Void, 0, "I can't leave without finding Segio"},
        {24, false, &LevelSchoolGiris::State27Void, 0, "I can't leave without finding Segio"},
        {27, false, &LevelSchoolGiris::State27Void, 28, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " -> " + std::to_string(c.next));
        // The framework has already called SetUp before the body and will call TearDown after it,
        // so this order keeps the calls paired. Each case then begins without the scene and stored
        // state that the one before left behind.
        TearDown();
        SetUp();
        start(c.state);
        // Sets the flag directly in place of picking the key up, so that the case tests the
        // condition of the way on and nothing else. It has to follow start(), which creates the
        // component.
        level().UstKatKeyBool = c.upperKey;
        (level().*c.press)();
        // The loading panel must appear in the same call as the press, before any frame runs; the
        // scene itself changes only within the 40 frames that follow. A refusal shows its text and
        // leaves the panel hidden.
        EXPECT_EQ(active("Loading"), c.next != 0);
        EXPECT_EQ(message(), c.refusal);
        frames(40);
        if (c.next) {
            EXPECT_EQ(scene().name(), c.next == 23   ? "13SchoolUstKat"
                                      : c.next == 25 ? "14SchoolBodrum"
                                                     : "11SchollCorridor");
        } else {
            EXPECT_EQ(storyState(), c.state);
            EXPECT_EQ(scene().name(), "12SchoolGiris 1");
        }
    }
}

// Being offered is not the same as being let through: in state 22 the Door9 button is shown
// although pressing it answers "Key required", whereas in state 27 the button does not appear at
// all.
TEST_F(SchoolEntrance, AWayOnIsOfferedOnlyInTheStatesWhereItCanLeadOn) {
    struct Case {
        int state;
        const char* tag;
        const char* hand;
        bool offered;
    };
    const Case cases[] = {
        {22, "IronDoor", "UstKatStateHand", true},  {24, "IronDoor", "UstKatStateHand", false},
        {27, "IronDoor", "UstKatStateHand", false}, {22, "Door9", "BodrumStateHand", true},
        {24, "Door9", "BodrumStateHand", true},     {27, "Door9", "BodrumStateHand", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.tag);
        TearDown();
        SetUp();
        start(c.state);
        level().onTriggerStay(zone(c.tag));
        EXPECT_EQ(active(std::string("Hands/") + c.hand), c.offered);
    }
}

TEST_F(SchoolEntrance, StatesTwentyFourAndTwentySevenArePlacedDuringTheFirstSecondOnly) {
    struct Case {
        int state;
        Vec3 at;
        float speed;
        const char* lights;  // State26ControlLight's eight
        const char* set;     // bullets, standing pair, basement icon, barricade, T0 T1 T2, exits
    };
    // The positions for 27 and 24 come from the story catalogue, so the test follows a change made
    // there. State 22 is not moved and keeps the position written in the scene. Its lights and
    // objects are likewise the scene's own: "00000111" is Corridor2, Corridor1 and Hall, while 27
    // expects "00100011", which swaps Corridor2 for Basement.
    const Case cases[] = {
        {27, storySpawnPoint(27, "LevelSchoolGiris")->position, 2.5f, "00100011",
         "1101"
         "000"
         "1111"},
        {24, storySpawnPoint(24, "LevelSchoolGiris")->position, 7.5f, "00000111",
         "0010"
         "011"
         "1111"},
        {22,
         {108.0f, 23.35f, -144.5f},
         7.5f,
         "00000111",
         "1100"
         "000"
         "0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        TearDown();
        SetUp();
        start(c.state);
        // About half a second, so these checks run while the spawn component is still at work.
        frames(30);
        Vec3 p = body();
        EXPECT_NEAR(p.x, c.at.x, 1e-3);
        EXPECT_NEAR(p.y, c.at.y, 1e-3);
        EXPECT_NEAR(p.z, c.at.z, 1e-3);
        EXPECT_EQ(component<CharacterControl>("Body").walkingSpeed, c.speed);
        // In state 27 running is no faster than walking, both being 2.5; the other two states keep
        // 7.5 and 11.5.
        EXPECT_EQ(component<CharacterControl>("Body").runningSpeed, c.state == 27 ? 2.5f : 11.5f);
        EXPECT_EQ(on({"Lights/ClassCorridor", "Lights/Math", "Lights/Basement", "Lights/Physics", "Lights/Discipline",
                      "Lights/Corridor2", "Lights/Corridor1", "Lights/Hall"}),
                  c.lights);
        EXPECT_EQ(on({"Items/Bullets", "Mutants/Standing", "Items/BasementIcon", "Barricade", "Mutants/T0",
                      "Mutants/T1", "Mutants/T2", "Exits/E0", "Exits/E1", "Exits/E2", "Exits/E3"}),
                  c.set);
        // States 24 and 27 come after the doors were opened on an earlier visit, so the doors must
        // stand open from the start and the flags that offer them must be down.
        bool open = c.state != 22;
        EXPECT_EQ(door("Doors/Kimya", "k") && door("Doors/Math", "m") && door("Doors/Ust", "u") &&
                      door("Doors/Disiplin", "d"),
                  open);
        EXPECT_EQ(level().kapakbool5 || level().kapakbool8, !open);
        // One second in the spawn component is off: the player may move away.
        frames(35);
        // By now 1 + 30 + 35 = 66 frames have run, just over a second. Were the component still
        // enabled, it could pull the body back from the new position set below.
        EXPECT_FALSE(component<PositionSchoolGiris>("Spawn").enabled());
        scene().find("Body")->transform.setPosition({100.0f, 23.35f, -140.0f});
        frames(2);
        EXPECT_NEAR(body().x, 100.0f, 1e-3);
        EXPECT_EQ(component<CharacterControl>("Body").walkingSpeed, c.speed) << "for the rest of the visit";
    }
}

// When play begins: state 24 takes the keys and the exit signs away again and wakes the first of
// its three; the corridor's mutant comes in every state.
TEST_F(SchoolEntrance, PlayBeginsWithStateTwentyFoursSetUpAfterItsPlacement) {
    for (int state : {22, 24, 27}) {
        SCOPED_TRACE(state);
        TearDown();
        SetUp();
        start(state);
        // Lets the first second pass before play begins. In state 24 the placement turns the four
        // exits on and this set-up turns them off, so the other order could leave them lit.
        frames(70);
        level().State23ZombieVoid();
        level().LoadingZombieTrueVoid();
        EXPECT_TRUE(active("Mutants/Giris"));
        bool s24 = state == 24;
        EXPECT_EQ(active("Mutants/T0"), s24);
        EXPECT_EQ(active("Items/DisiplinKey") && active("Items/UstKatKey"), !s24);
        // In 27 the exits stay on from the placement, in 22 they were never switched on, and in 24
        // they went on and then off again.
        EXPECT_EQ(on({"Exits/E0", "Exits/E1", "Exits/E2", "Exits/E3"}), state == 27 ? "1111" : "0000");
    }
}

TEST_F(SchoolEntrance, LightingZonesSwitchTheirLightsAndWakeTheirMutantsOnce) {
    start(22);
    // This order differs from State26ControlLight's in the placement test, so light strings cannot
    // be copied from one test to the other.
    const std::vector<std::string> all = {"Lights/Hall", "Lights/Corridor1", "Lights/Corridor2", "Lights/ClassCorridor",
                                          "Lights/Math", "Lights/Physics",   "Lights/Basement",  "Lights/Discipline"};
    const std::vector<std::string> contents = {"Contents/C0", "Contents/C1", "Contents/C2", "Contents/C3"};
    struct Step {
        const char* tag;
        const char* lights;    // hall, corridor 1, corridor 2, class corridor, math, physics, basement, discipline
        const char* contents;  // chemistry, lockers, basement clutter, hall
        const char* mutants;   // L0..L3
    };
    // The steps form one walk, and each expectation includes what earlier steps left behind. The
    // first Light2 expects contents "0001" because the hall's are still on from the scene; the
    // second expects "0000" because Light1 had switched them off in between. Light6 comes once
    // after Light3 and once after Light5, to show it gives the math light from either side.
    // Reordering steps means working out the strings again.
    const Step walk[] = {
        {"Light2", "11100000", "0001", "0000"},  {"Light1", "11010000", "1100", "1100"},
        {"Light2", "11100000", "0000", "1100"},  {"Light3", "00001000", "0000", "1100"},
        {"Light6", "00001000", "0000", "1100"},  {"Light5", "00000100", "0000", "1110"},
        {"Light6", "00001000", "0000", "1110"},  {"Light4", "11000000", "0000", "1110"},
        {"Light7", "10000010", "0010", "1111"},  {"Door9", "10000010", "0000", "1111"},
        {"Light12", "11000010", "0001", "1111"}, {"Light8", "00000011", "0000", "1111"},
        {"Light10", "00000010", "0000", "1111"}, {"Lilght11", "00000011", "0000", "1111"},
        {"Light9", "10000010", "0001", "1111"},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(s.tag);
        // Only the lighting script gets the contact. It reacts to Door9 too, where it clears the
        // basement clutter and leaves the lights as they are.
        lights().onTriggerStay(zone(s.tag));
        EXPECT_EQ(on(all), s.lights);
        EXPECT_EQ(on(contents), s.contents);
        EXPECT_EQ(on({"Mutants/L0", "Mutants/L1", "Mutants/L2", "Mutants/L3"}), s.mutants);
    }
    // A release once done stays done: a mutant killed and gone is not woken again.
    scene().find("Mutants/L3")->setActive(false);
    lights().onTriggerStay(zone("Light7"));
    EXPECT_FALSE(active("Mutants/L3"));
    // Light1, Light5 and Light7 have each released their group by now, so the three flags are down
    // together.
    EXPECT_FALSE(lights().z1bool || lights().z2bool || lights().z3bool);
}

// The refusal at the front door names the son as the rest of the story does in each language (the
// English line keeps its given spelling; a translation copying it would name a stranger).
TEST(SchoolEntranceTexts, TheRefusalToLeaveNamesTheSonAsTheStoryDoes) {
    // Reads the real locale folder of the source tree, so a changed translation can fail this test
    // without any change to the code.
    TextCatalogue catalogue;
    std::vector<std::string> errors;
    ASSERT_TRUE(catalogue.loadFolder(MC_SOURCE_ROOT "/content/locale", errors));
    const std::pair<const char*, const char*> names[] = {{"tr", "Sergio"}, {"ru", "Серхио"}, {"es", "Sergio"},
                                                         {"de", "Sergio"}, {"fr", "Sergio"}, {"zh", "塞尔吉奥"}};
    for (const auto& [language, name] : names) {
        SCOPED_TRACE(language);
        for (const char* line : {"I can't leave without finding Segio",
                                 "I'm not going to the hospital for my ex-wife, I'm going for my son Sergio"}) {
            // The English line is the lookup key and must match the catalogue letter for letter,
            // including "Segio". The assertion after it guards the dereference, since a missing
            // translation yields an empty optional.
            std::optional<std::string> translated = catalogue.find(language, line);
            ASSERT_TRUE(translated) << line;
            // The search compares bytes, so the Cyrillic and Chinese names are found only while
            // the catalogue and this source file use the same encoding.
            EXPECT_NE(translated->find(name), std::string::npos) << *translated;
        }
    }
}

}  // namespace
}  // namespace mc::test
