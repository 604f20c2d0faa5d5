// The first district's level script on the smallest scene that wires it: the caption chain of the
// five streets, the ambushes by state, the state-20 releases and the doors' answers by state.
#include "engine/ui/ui_components.h"
#include "game/levels/city/LevelSehir1.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// Drives the level script by calling its trigger and button handlers directly on a scene built
// from JSON, then reads back which objects are on and what the two labels say. Groups and the hand
// start inactive so that a release or an offer shows as a change. A test calls start first, then
// enter or a handler, and runs more frames only where a timed effect matters. S0 to S15 are split
// without overlap between State20StartGroup and z1Group to z4Group, so an index tells which group
// was released.
const char* kScene = R"js({"objects": [
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}]},
  {"name": "Labels", "children": [
    {"name": "Message", "components": [{"type": "Image"}, {"type": "Text"}]},
    {"name": "Caption", "components": [{"type": "Image"}, {"type": "Text"}]}]},
  {"name": "Zones", "children": [
    {"name": "A0", "tag": "Door2"}, {"name": "A1", "tag": "Door2"}, {"name": "B0", "tag": "Door3"}, {"name": "B1", "tag": "Door3"},
    {"name": "C0", "tag": "Door4"}, {"name": "C1", "tag": "Door4"}, {"name": "W0", "tag": "Door5"}, {"name": "W1", "tag": "Door5"},
    {"name": "M", "tag": "Door6"}, {"name": "Z1", "tag": "Z1"}, {"name": "Z2", "tag": "Z2"}, {"name": "Z3", "tag": "Z3"},
    {"name": "Z4", "tag": "Z4"}, {"name": "Z5", "tag": "Z5"}, {"name": "A3", "tag": "Door7"}]},
  {"name": "Groups", "children": [
    {"name": "G1a", "active": false}, {"name": "G1b", "active": false},
    {"name": "S0", "active": false}, {"name": "S1", "active": false}, {"name": "S2", "active": false}, {"name": "S3", "active": false},
    {"name": "S4", "active": false}, {"name": "S5", "active": false}, {"name": "S6", "active": false}, {"name": "S7", "active": false},
    {"name": "S8", "active": false}, {"name": "S9", "active": false}, {"name": "S10", "active": false}, {"name": "S11", "active": false},
    {"name": "S12", "active": false}, {"name": "S13", "active": false}, {"name": "S14", "active": false}, {"name": "S15", "active": false}]},
  {"name": "Hands", "children": [{"name": "A3Hand", "active": false}]},
  {"name": "Body", "components": [{"type": "LevelSehir1", "scs": "Systems", "DNS": "Systems",
    "SublitleText": "Labels/Message", "SublitleImage": "Labels/Message", "ActionText": "Labels/Caption", "ActionImage": "Labels/Caption",
    "Sehir2Hand": "Hands/A3Hand",
    "zCollider": ["Zones/Z1", "Zones/Z2", "Zones/Z3", "Zones/Z4", "Zones/Z5"], "Z1": ["Groups/G1a", "Groups/G1b"],
    "AnkaraCaddesiCollider": ["Zones/A0", "Zones/A1"], "PekinSokagiCollider": ["Zones/B0", "Zones/B1"],
    "AraSokagiCollider": ["Zones/C0", "Zones/C1"], "WasingtonSokagiCollider": ["Zones/W0", "Zones/W1"], "MoskowaSokagiCollider": "Zones/M",
    "State20ZombieStartGO": ["Groups/S0", "Groups/S1", "Groups/S2", "Groups/S3", "Groups/S4", "Groups/S5", "Groups/S6", "Groups/S7",
                             "Groups/S8", "Groups/S9", "Groups/S10", "Groups/S11", "Groups/S12", "Groups/S13", "Groups/S14", "Groups/S15"],
    "State20StartGroup": ["Groups/S0", "Groups/S1"], "z1Group": ["Groups/S2", "Groups/S3", "Groups/S4", "Groups/S5"], "z2Group": ["Groups/S6", "Groups/S7"],
    "z3Group": ["Groups/S8", "Groups/S9", "Groups/S10"], "z4Group": ["Groups/S11", "Groups/S12", "Groups/S13", "Groups/S14", "Groups/S15"]}]}]})js";

struct District : GameFixture {
    // The state is written after the first frame, so anything that runs in that frame still sees
    // the scene's initial StateNumber.
    void start(int storyState) {
        load("District", kScene);
        frames(1);
        component<StatesControl>("Systems").StateNumber = storyState;
    }
    // Looked up on every call because a test may call start several times, and each call loads the
    // scene again.
    LevelSehir1& level() { return component<LevelSehir1>("Body"); }
    // No collision step is involved: the handler gets the zone even if that zone is already
    // switched off.
    void enter(const char* zone) {
        level().onTriggerEnter(Contact{scene().find(std::string("Zones/") + zone), nullptr});
    }
    std::string caption() { return component<Text>("Labels/Caption").text; }
    std::string message() { return component<Text>("Labels/Message").text; }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    // Which streets' zones are on, as "ABCWM" with '-' for a street that is off.
    std::string streetsOn() {
        std::string on;
        // Only the first element spells out std::pair; it fixes the list's element type, and the
        // bare braces after it convert to that type.
        for (auto [name, zone] :
             {std::pair{'A', "Zones/A0"}, {'B', "Zones/B0"}, {'C', "Zones/C0"}, {'W', "Zones/W0"}, {'M', "Zones/M"}})
            on += active(zone) ? name : '-';
        return on;
    }
};

TEST_F(District, EachStreetNamesItselfOnceAndSwitchesOnItsNeighbours) {
    start(2);
    struct Step {
        const char* zone;
        const char* caption;
        const char* streetsOnAfter;
    };
    // W comes up twice, the second time through its other zone after M, which shows that moving on
    // to another street switches the previous one back on.
    const Step walk[] = {
        {"A0", "Ankara Street", "-BCWM"},     {"B0", "Beijing Street", "A-CWM"}, {"C1", "1923 street", "AB-WM"},
        {"W0", "Washington Street", "ABC-M"}, {"M", "Moscow Street", "ABCW-"},   {"W1", "Washington Street", "ABC-M"},
    };
    for (const Step& s : walk) {
        enter(s.zone);
        EXPECT_EQ(caption(), s.caption) << s.zone;
        EXPECT_EQ(streetsOn(), s.streetsOnAfter) << s.zone;
        // streetsOn reads only the first zone of a pair, so this comparison covers the second. M
        // is left out because it is wired as a single zone.
        for (const char* street : {"A", "B", "C", "W"})  // a street's two zones are switched together
            EXPECT_EQ(active(std::string("Zones/") + street + "0"), active(std::string("Zones/") + street + "1"))
                << s.zone;
    }
    // No frame ran during the walk, so all six captions were written at the same moment; 305
    // frames are five seconds at 60 frames each, plus a small margin.
    frames(5 * 60 + 5);
    EXPECT_EQ(caption(), "");
}

TEST_F(District, AmbushesReleaseOnlyInStateTwoAndAlwaysSwitchOff) {
    // Each pass reloads the scene, so Z1 is on and its groups are off again before the next state
    // is tried.
    for (int state : {2, 6, 20}) {
        start(state);
        enter("Z1");
        EXPECT_EQ(active("Groups/G1a"), state == 2) << state;
        EXPECT_EQ(active("Groups/G1b"), state == 2) << state;
        EXPECT_FALSE(active("Zones/Z1")) << state;
        EXPECT_TRUE(active("Zones/Z2")) << state;
    }
}

TEST_F(District, StateTwentyReleasesEachStreetsGroupOnce) {
    start(20);
    level().State20ZombieStart();
    EXPECT_TRUE(active("Groups/S0") && active("Groups/S1"));
    EXPECT_FALSE(active("Groups/S2"));
    // W releases z2Group, which is S6 and S7; M below releases z1Group, S2 to S5, of which the
    // first and last are checked.
    enter("W0");
    EXPECT_TRUE(active("Groups/S6") && active("Groups/S7"));
    scene().find("Groups/S6")->setActive(false);  // killed and gone
    enter("M");
    enter("W1");  // Washington Street again: no second release
    EXPECT_FALSE(active("Groups/S6"));
    EXPECT_TRUE(active("Groups/S2") && active("Groups/S5"));
    enter("C0");
    // C and B are both entered before the check, so it shows z3Group out after the two of them,
    // not which one released it.
    enter("B1");
    EXPECT_TRUE(active("Groups/S8") && active("Groups/S10"));
    enter("A1");
    EXPECT_TRUE(active("Groups/S11") && active("Groups/S15"));

    // The reload puts every group back to inactive, so the same calls in state 2 must leave S0 and
    // S2 off.
    start(2);
    level().State20ZombieStart();
    enter("M");
    EXPECT_FALSE(active("Groups/S0"));
    EXPECT_FALSE(active("Groups/S2"));
}

TEST_F(District, DoorA3AnswersByState) {
    struct Case {
        int state;
        const char* refusal;  // "" when it leads on
    };
    const Case cases[] = {{2, "I guess some kind of Keycard is needed for this door"},
                          {6, ""},
                          {20, "I don't need to go back, I need to get to school fast"}};
    for (const Case& c : cases) {
        start(c.state);
        enter("A3");
        EXPECT_TRUE(active("Hands/A3Hand"));
        // Stands for pressing the offered hand. A refusal writes its message and leaves the hand
        // shown; in state 6 the message stays empty and the hand goes away.
        level().Sehir2Void();
        EXPECT_EQ(message(), c.refusal) << c.state;
        // The std::string makes this a comparison of text; two plain literals would be compared by
        // address.
        EXPECT_EQ(active("Hands/A3Hand"), std::string(c.refusal) != "") << c.state;
    }
}

}  // namespace
}  // namespace mc::test
