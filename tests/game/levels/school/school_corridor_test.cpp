// The school corridor's script on the smallest scene that wires it: the arrival's mutants and the
// ending by story state, the ending's darkening 45 s after play begins, and the school door by the
// story table.
#include <string>

#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"
#include "game/levels/school/LevelSchoolCorridor.h"
#include "support/world_fixture.h"

namespace mc::test {
namespace {

// Builds the scene text with fourteen Swap children: W0 to W7 start active and W8 to W13 inactive.
// The same loop writes both the objects and the paths for State27ZombiesFalse, so index i means
// the same object in the list and under Swap. Other references are plain paths too, so renaming an
// object means changing the path that points to it.
std::string corridorScene() {
    std::string swap, swapRefs;
    for (int i = 0; i < 14; ++i) {
        std::string n = std::to_string(i);
        n.insert(n.begin(), 'W');
        // The comma goes before each entry but the first, which keeps the JSON array valid without
        // trimming at the end.
        swap += std::string(i ? "," : "") + R"({"name": ")" + n + R"(", "active": )" + (i < 8 ? "true" : "false") + "}";
        swapRefs += std::string(i ? "," : "") + "\"Swap/" + n + "\"";
    }
    return R"js({"objects": [
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}]},
  {"name": "Labels", "children": [
    {"name": "Message", "components": [{"type": "Image"}, {"type": "Text"}]},
    {"name": "Caption", "components": [{"type": "Image"}, {"type": "Text"}]}]},
  {"name": "Loading", "active": false, "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
  {"name": "Start", "children": [{"name": "S0", "active": false}, {"name": "S1", "active": false}, {"name": "S2", "active": false}]},
  {"name": "Swap", "children": [)js" +
           swap + R"js(]},
  {"name": "CutCam", "active": false},
  {"name": "PlayerCam", "components": [{"type": "Camera"}]},
  {"name": "Guns"}, {"name": "John", "active": false}, {"name": "Sergio", "active": false},
  {"name": "Music1", "active": false}, {"name": "Music2", "active": false},
  {"name": "Dark", "components": [{"type": "Image"}]},
  {"name": "Hand", "active": false},
  {"name": "Joystick", "components": [{"type": "Image", "color": [1, 1, 1, 0.5]}]},
  {"name": "FireButton", "components": [{"type": "Image", "color": [1, 0, 0, 0.8]}]},
  {"name": "Ammo"}, {"name": "Magazine"}, {"name": "Health"},
  {"name": "DoorZone", "tag": "Door1"},
  {"name": "Body", "components": [
    {"type": "LevelSchoolCorridor", "scs": "Systems", "DNS": "Systems", "Sublitle": "Labels/Message", "SublitleImage": "Labels/Message",
     "ActionText": "Labels/Caption", "ActionImage": "Labels/Caption", "LoadingPanel": "Loading", "LoadingTextGO": "Loading/Text",
     "StartZombies": ["Start/S0", "Start/S1", "Start/S2"], "State27ZombiesFalse": [)js" +
           swapRefs + R"js(],
     "CutSceneCam": "CutCam", "PlayerCam": "PlayerCam", "Guns": "Guns", "John": "John", "Sergio": "Sergio",
     "EndMusic1": "Music1", "EndMusic2": "Music2", "EkranKararma": "Dark", "SchoolHand": "Hand",
     "UiImage": ["Joystick", "FireButton"], "UiColorFalse": [0, 0, 0, 0], "UiTextFalse": ["Ammo", "Magazine", "Health"]}]}]})js";
}

struct SchoolCorridor : GameFixture {
    void start(int storyState) {
        // The school door leads to this scene, so an empty one under that name has to exist before
        // the transition asks for it.
        addEmptyScene("12SchoolGiris 1");
        // As continuing would: the stored story state, read when the scene starts.
        store->setInt("sn", storyState);
        store->commitFrame();
        load("11SchollCorridor", corridorScene());
        // This frame counts towards later timings: a test that then runs 7 frames is 8 frames,
        // about 0.13 s, into the scene.
        frames(1);
    }
    LevelSchoolCorridor& level() { return component<LevelSchoolCorridor>("Body"); }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    // Gives one character per child in index order, so S0 on with S1 and S2 off reads "100". It
    // looks at each child's own switch and ignores whether the parent is active.
    std::string activeOf(const std::string& group, int n, const char* prefix) {
        std::string on;
        for (int i = 0; i < n; ++i) on += active(group + "/" + prefix + std::to_string(i)) ? '1' : '0';
        return on;
    }
};

// When play begins: the arrival in state 21, the ending in state 28, and only there.
TEST_F(SchoolCorridor, PlayBeginsWithTheArrivalOrTheEndingByStoryState) {
    struct Case {
        int state;
        const char* startZombies;
        bool ending;
    };
    for (const Case& c : {Case{21, "111", false}, Case{28, "000", true}}) {
        SCOPED_TRACE(c.state);
        // The test framework has already set the fixture up for the first case, so each pass tears
        // down before setting up again. Without this the second state would start with the first
        // one's store and scene.
        TearDown();
        SetUp();
        start(c.state);
        frames(7);
        EXPECT_FALSE(active("Dark")) << "the darkening is hidden 0.1 s after the start";
        // Called by hand where play would begin. It comes after the first 0.1 s so that the check
        // on Dark sees the initial hiding and not the work of this call.
        level().StarterVoid();
        EXPECT_EQ(activeOf("Start", 3, "S"), c.startZombies);
        EXPECT_EQ(active("CutCam"), c.ending);
        // The player's camera is switched off as a component, while its object is left alone;
        // CutCam is switched as a whole object.
        EXPECT_EQ(component<Camera>("PlayerCam").enabled(), !c.ending);
        EXPECT_EQ(active("Guns"), !c.ending);
        EXPECT_EQ(active("John") && active("Sergio"), c.ending);
        EXPECT_EQ(active("Music1"), c.ending);
        // The ending inverts the group: the eight that were on go off and the six that were off
        // come on. State 21 leaves the scene's own pattern, eight ones and six zeros.
        EXPECT_EQ(activeOf("Swap", 14, "W"), c.ending ? "00000000111111" : "11111111000000");
        // The 0.8 is the alpha FireButton has in the scene text, and 0 comes from UiColorFalse.
        // The button is made transparent, not deactivated.
        EXPECT_EQ(component<UiImage>("FireButton").color.a, c.ending ? 0.0f : 0.8f);
        EXPECT_EQ(active("Ammo") || active("Magazine") || active("Health"), !c.ending);
    }
}

TEST_F(SchoolCorridor, TheEndingDarkensWithTheSecondMusicFortyFiveSecondsInAndStoresNothing) {
    start(28);
    frames(10);
    level().StarterVoid();
    // 60 * 45 - 6 is 2694 frames, 0.1 s short of 45 s counted from StarterVoid. The 12 frames
    // below end at 2706, 0.1 s past it, so the change must fall inside that window.
    frames(60 * 45 - 6);
    EXPECT_FALSE(active("Dark"));
    EXPECT_FALSE(active("Music2"));
    frames(12);
    EXPECT_TRUE(active("Dark"));
    EXPECT_TRUE(active("Music2"));
    EXPECT_FALSE(active("Loading")) << "the story ends here: no transition follows";
    EXPECT_EQ(component<StatesControl>("Systems").StateNumber, 28);
    EXPECT_EQ(scene().name(), "11SchollCorridor");
}

TEST_F(SchoolCorridor, TheSchoolDoorOffersItsButtonAndLeadsToTheEntranceWithStateTwentyTwo) {
    start(21);
    // The contact is made by hand from the tagged object, so the handler runs without the player
    // having to walk into the zone.
    Contact door{scene().find("DoorZone"), nullptr};
    level().onTriggerStay(door);
    EXPECT_TRUE(active("Hand"));
    level().onTriggerExit(door);
    EXPECT_FALSE(active("Hand"));
    level().State22Void();
    EXPECT_TRUE(active("Loading"));
    EXPECT_TRUE(component<StatesControl>("Systems").enabled()) << "the transition commits the visit";
    // 17 frames are about 0.28 s and 3 more make 0.33 s, so the state has to change between the
    // two. The 25 frames after that leave time for the entrance scene to load.
    frames(17);
    EXPECT_EQ(component<StatesControl>("Systems").StateNumber, 21);
    frames(3);
    EXPECT_EQ(component<StatesControl>("Systems").StateNumber, 22);
    frames(25);
    EXPECT_EQ(scene().name(), "12SchoolGiris 1");
}

// The shipped corridor: while the ending plays the father and his son walk from where the cutscene
// finds them to the open gate, instead of standing still for its 45 seconds.
using ShippedSchoolCorridor = WorldFixture;

TEST_F(ShippedSchoolCorridor, TheEndingsFatherAndSonWalkOutToTheGate) {
    useGameContent();
    store->setInt("sn", 28);
    // This and the check on both figures below are assertions that end the test, because the later
    // lines dereference what they find.
    ASSERT_TRUE(runtime->scenes().loadNow("11SchollCorridor")) << runtime->scenes().lastError();
    frames(20);
    component<LevelSchoolCorridor>("Rig/Player/Body").StarterVoid();
    frames(2);
    for (const char* path : {"Corridor/John", "Corridor/Sergio"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(scene().find(path) && scene().find(path)->activeSelf());
    }
    // Looks the object up afresh on each call and returns only the number, so no pointer is kept
    // while frames run.
    auto z = [this](const char* path) { return scene().find(path)->transform.position().z; };
    float johnAtStart = z("Corridor/John"), sergioAtStart = z("Corridor/Sergio");
    frames(60 * 20);
    // The way out runs towards lower z, so progress shows as a smaller value.
    EXPECT_LT(z("Corridor/John"), johnAtStart - 3.0f) << "on his way after 20 s";
    // Compares the distance each has covered and not where they are, because their end points
    // below differ by 0.2 in z.
    EXPECT_NEAR(z("Corridor/John") - johnAtStart, z("Corridor/Sergio") - sergioAtStart, 0.05f) << "side by side";
    // 20 s and 24 s make 44 s since play began, one second before the darkening.
    frames(60 * 24);
    // By the time the screen darkens both stand in the gateway (the open gate leaves lie at z -1.6).
    EXPECT_NEAR(z("Corridor/John"), -0.5f, 0.1f);
    EXPECT_NEAR(z("Corridor/Sergio"), -0.3f, 0.1f);
}

}  // namespace
}  // namespace mc::test
