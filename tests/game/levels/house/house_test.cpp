/*
 * Plays through the house level by calling the script's trigger callbacks and button handlers
 * directly, then reads the outcome from active flags, label texts, image alpha, animator bools and
 * the stored "sn" number. The scene is loaded afresh for each test, so the calls inside a test are
 * the whole history the script has seen. Time moves only through frames(), with 60 frames counted
 * as one second, so a delayed effect shows only once enough frames have run.
 */
#include "engine/input/mouse_capture.h"
#include "game/levels/house/LevelEv.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The house's level script with its labels, buttons and zones, and no geometry: the tests hand
// the zones to the script as the physics would.
const char* kHouse = R"js({"objects": [
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}]},
  {"name": "Message", "components": [{"type": "Text"}, {"type": "Image", "color": [0, 0, 0, 0]}]},
  {"name": "Caption", "components": [{"type": "Text"}, {"type": "Image", "color": [0, 0, 0, 0]}]},
  {"name": "Hands", "children": [
     {"name": "Gun", "active": false}, {"name": "Front", "active": false}, {"name": "Safe", "active": false},
     {"name": "Bedroom", "active": false}, {"name": "Kids", "active": false}, {"name": "Toilet", "active": false}]},
  {"name": "Zones", "children": [
     {"name": "GunZone", "tag": "Gun", "active": false}, {"name": "FrontClosed", "tag": "DoorO"},
     {"name": "FrontOpen", "tag": "DoorO", "active": false}, {"name": "SafeZone", "tag": "IronDoor"},
     {"name": "BedroomZone", "tag": "Door1"}, {"name": "KidsZone", "tag": "Door2"}, {"name": "ToiletZone", "tag": "Door3"}]},
  {"name": "Doors", "components": [{"type": "Animator", "bools": ["Open"]}]},
  {"name": "SafeDoor", "components": [{"type": "Animator", "bools": ["Kopen"]}]},
  {"name": "DeaglePanel", "active": false}, {"name": "Explanation"}, {"name": "Loading", "active": false},
  {"name": "LoadingText", "active": false, "components": [{"type": "Text", "text": "LOADING..."}],
     "children": [{"name": "Bar", "components": [{"type": "LoadingBar"}]}]},
  {"name": "MenuButton", "active": false, "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
  {"name": "DoorSound", "active": false}, {"name": "SafeSound", "active": false},
  {"name": "Player", "tag": "Player", "components": [{"type": "LevelEv",
     "Gun": "Zones/GunZone", "KasaCollider": "Zones/SafeZone", "DoorClosedCollider": "Zones/FrontClosed",
     "DoorOpenCollider": "Zones/FrontOpen", "GunHand": "Hands/Gun", "DoorOPHand": "Hands/Front",
     "KasaDoorHand": "Hands/Safe", "RoomDoorHand": "Hands/Bedroom", "KidRoomDoorHand": "Hands/Kids",
     "ToiletRoomDoorHand": "Hands/Toilet", "RoomDoorOpenBool": true, "DoorAnim": "Doors", "KasaAnim": "SafeDoor",
     "DeaglePanel": "DeaglePanel", "Sublitles": "Message", "SublitleImage": "Message", "ActionText": "Caption",
     "ActionImage": "Caption", "SublitleImageColorTrue": [0, 0, 0, 0.7], "SublitleImageColorFalse": [0, 0, 0, 0],
     "AciklamaText": "Explanation", "DNS": "Systems", "DoorOpenSound": "DoorSound", "CaseOpenSound": "SafeSound",
     "LoadingTextGO": "LoadingText", "LoadingPanel": "Loading", "LoadingMenuButton": "MenuButton", "scs": "Systems"}]}]})js";

struct House : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        load("1Evv", kHouse);
        // StatesControl still gets this one frame while enabled; it is switched off only
        // afterwards.
        frames(1);
        component<StatesControl>("Systems").setEnabled(false);  // as the level's pause component does
    }
    void TearDown() override {
        // The capture state is reached through a free function, not through the scene, and one
        // test turns it on. Resetting it here keeps that from reaching the next test.
        mouseCapture().reset();
        GameFixture::TearDown();
    }
    LevelEv& ev() { return component<LevelEv>("Player"); }
    // One call stands for one physics report of the player inside the zone, and nothing repeats it
    // on later frames. "SafeZone" is looked up as "Zones/SafeZone".
    void stay(const char* zone) { ev().onTriggerStay({scene().find(std::string("Zones/") + zone)}); }
    void leave(const char* zone) { ev().onTriggerExit({scene().find(std::string("Zones/") + zone)}); }
    // The path has to exist in the scene, because the result of find is used unchecked.
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    std::string text(const char* path) { return component<Text>(path).text; }
    float alpha(const char* path) { return component<UiImage>(path).color.a; }
};

TEST_F(House, ZonesShowTheirButtonAndTheRoomsName) {
    struct Case {
        const char* zone;
        const char* button;
        const char* caption;
    };
    // All cases run in one scene, so each leave() has to clear what its stay() showed before the
    // next case starts. The front door has a button but no caption, which makes its empty string a
    // check for leftovers too.
    for (Case c : {Case{"SafeZone", "Hands/Safe", "CASE"}, Case{"BedroomZone", "Hands/Bedroom", "BEDROOM"},
                   Case{"KidsZone", "Hands/Kids", "KIDS ROOM"}, Case{"ToiletZone", "Hands/Toilet", "TOILET"},
                   Case{"FrontClosed", "Hands/Front", ""}}) {
        SCOPED_TRACE(c.zone);
        stay(c.zone);
        EXPECT_TRUE(active(c.button));
        EXPECT_EQ(text("Caption"), c.caption);
        leave(c.zone);
        EXPECT_FALSE(active(c.button));
        EXPECT_EQ(text("Caption"), "");
        EXPECT_EQ(alpha("Caption"), 0.0f);
    }
}

TEST_F(House, TheBedroomDoorOpensOnceAndItsZoneThenOnlyNamesTheRoom) {
    stay("BedroomZone");
    ev().RoomDoorVoid();
    EXPECT_TRUE(component<Animator>("Doors").GetBool("Open"));
    EXPECT_TRUE(active("DoorSound"));
    EXPECT_TRUE(active("Hands/Bedroom")) << "the button stays until the zone is left";
    // The used button is hidden only by leaving, so the second stay() is what proves that an
    // opened door no longer offers it.
    leave("BedroomZone");
    stay("BedroomZone");
    EXPECT_FALSE(active("Hands/Bedroom"));
    EXPECT_EQ(text("Caption"), "BEDROOM");
}

TEST_F(House, RefusalsClearAfterSixSecondsAndTheEarliestClearingWins) {
    ev().KidRoomDoorVoid();
    EXPECT_EQ(text("Message"), "I don't need to enter this room");
    // 0.7 is the alpha of SublitleImageColorTrue in the scene above; clearing goes back to the 0
    // of SublitleImageColorFalse.
    EXPECT_FLOAT_EQ(alpha("Message"), 0.7f);
    frames(60 * 3);
    ev().ToiletRoomDoorVoid();
    EXPECT_EQ(text("Message"), "I don't need a toilet");
    stay("KidsZone");
    leave("KidsZone");
    EXPECT_EQ(text("Message"), "I don't need a toilet") << "leaving a zone leaves the message alone";
    // 180 + 182 = 362 frames after the first refusal, just past its 6 s, but only 182 frames after
    // the second. The two spare frames keep the check off the exact boundary.
    frames(60 * 3 + 2);
    EXPECT_EQ(text("Message"), "") << "cleared by the first message's sequence, 3 s early for the second";
    EXPECT_EQ(alpha("Message"), 0.0f);
}

TEST_F(House, TheFrontDoorRefusesUntilTheGunIsTakenThenLeadsOutAtStateTwo) {
    ev().DoorClosedVoid();
    // The second press is deliberate: StateNumber must still end at 1, so a repeated refusal does
    // not advance the state again.
    ev().DoorClosedVoid();
    EXPECT_EQ(text("Message"), "I better get my gun first");
    frames(90);
    EXPECT_EQ(component<StatesControl>("Systems").StateNumber, 1);
    EXPECT_EQ(store->getInt("sn", 0), 1);

    // Progress is a chain of zone swaps: opening the safe replaces SafeZone with GunZone, and
    // taking the gun replaces GunZone and FrontClosed with FrontOpen.
    ev().KasaDoorVoid();
    EXPECT_TRUE(active("Zones/GunZone"));
    EXPECT_FALSE(active("Zones/SafeZone"));
    EXPECT_TRUE(component<Animator>("SafeDoor").GetBool("Kopen"));
    EXPECT_TRUE(active("SafeSound"));
    ev().GunVoid();
    EXPECT_FALSE(active("Zones/GunZone"));
    EXPECT_FALSE(active("Zones/FrontClosed"));
    EXPECT_TRUE(active("Zones/FrontOpen"));
    EXPECT_TRUE(active("DeaglePanel"));
    EXPECT_EQ(text("Message"), "I got my gun. I can leave home");
    ev().PanelOffVoid();
    EXPECT_FALSE(active("DeaglePanel"));

    // Without this the check at the end that the cursor is free would pass even if the script
    // never released it.
    mouseCapture().capture();  // a desktop player looking around
    ev().DoorOpennedVoid();
    EXPECT_TRUE(active("Loading"));
    EXPECT_TRUE(active("LoadingText"));
    EXPECT_FALSE(active("Explanation"));
    // The store is checked from both sides: still 1 after 58 frames, 2 after 62, so the first wait
    // lasts about one second.
    frames(58);
    EXPECT_EQ(store->getInt("sn", 0), 1) << "the state is stored with its old value until the first wait ends";
    frames(4);
    EXPECT_EQ(store->getInt("sn", 0), 2);
    // Now 82 frames after the door was used, late enough for the step that follows the store to
    // have tried the next scene.
    frames(20);
    // The first district is not in this test's catalogue: the state stays stored, the loading
    // screen says why nothing loads and offers the way back to the menu.
    EXPECT_EQ(scene().name(), "1Evv");
    // The label started as "LOADING..." in the scene. Comparing with the shared constant instead
    // of a literal lets the wording change without touching this test.
    EXPECT_EQ(text("LoadingText"), kNextSceneNotBuilt.english());
    EXPECT_TRUE(active("MenuButton"));
    EXPECT_FALSE(active("LoadingText/Bar")) << "no progress to show";
    EXPECT_EQ(text("MenuButton/Label"), kBackToMainMenu.english());
    EXPECT_FALSE(mouseCapture().captured()) << "the button needs the cursor";
    EXPECT_EQ(store->getInt("sn", 0), 2);
}

}  // namespace
}  // namespace mc::test
