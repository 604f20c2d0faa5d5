/*
 * Drives the cutscene rig, the zone table and the dialogue routine directly on one small scene,
 * with no level script in between. Each test gets a newly loaded scene that has run one frame,
 * calls the mechanic, and reads the outcome from the scene's objects and components. The player's
 * input hold links the first two tests: the rig takes it on entry, and the zone table consults it
 * before showing a button. Only the dialogue test runs further frames, and its counts assume 60
 * frames a second.
 */
#include "game/levels/level_mechanics.h"

#include "engine/audio/audio_source.h"
#include "engine/content/text_catalogue.h"
#include "engine/render/scene_render.h"
#include "game/core/holds.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// Stick and Fire have different, partly transparent colours, so restoring one shared colour or
// full opacity would fail. Message carries both a Text and an Image, so one path serves both
// dialogue references.
const char* kScene = R"js({"objects": [
  {"name": "S", "components": [{"type": "DilNumber"}]},
  {"name": "PlayerCam", "components": [{"type": "Camera"}]},
  {"name": "CutCam", "active": false, "components": [{"type": "Camera"}]},
  {"name": "Weapons"}, {"name": "Ammo"}, {"name": "Health"},
  {"name": "Stick", "components": [{"type": "Image", "color": [0.5, 0.5, 0.5, 0.4]}]},
  {"name": "Fire", "components": [{"type": "Image", "color": [0.8, 0.1, 0.1, 0.6]}]},
  {"name": "Message", "components": [{"type": "Text", "color": [1, 1, 1, 1]}, {"type": "Image", "color": [0, 0, 0, 0]}]},
  {"name": "Owner", "components": [{"type": "AudioListener"}]}]})js";

// A component to own the dialogue routine, as a level script does.
struct Mechanics : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        load("Scene", kScene);
        frames(1);
    }
    // The type chooses among the components of one object, so "Message" yields a Ref to its Text
    // or to its UiImage.
    template <class T>
    Ref<T> ref(const char* path) {
        return Ref<T>(&component<T>(path));
    }
};

TEST_F(Mechanics, CinematicModeHidesTheControlsAndGivesThemBackTheirOwnColours) {
    CinematicRig rig;
    rig.cutsceneCamera = scene().find("CutCam");
    rig.playerCamera.reset(&component<Camera>("PlayerCam"));
    rig.weapons = scene().find("Weapons");
    rig.controls = {ref<UiImage>("Stick"), ref<UiImage>("Fire")};
    rig.counters = {scene().find("Ammo"), scene().find("Health")};
    rig.enter();
    EXPECT_TRUE(playerInputHeld()) << "no walking out of a cutscene";
    EXPECT_TRUE(scene().find("CutCam")->activeSelf());
    EXPECT_FALSE(component<Camera>("PlayerCam").enabled());
    EXPECT_FALSE(scene().find("Weapons")->activeSelf());
    EXPECT_FALSE(scene().find("Health")->activeSelf());
    EXPECT_EQ(component<UiImage>("Fire").color.a, 0.0f);
    rig.leave();
    EXPECT_FALSE(playerInputHeld());
    EXPECT_FALSE(scene().find("CutCam")->activeSelf());
    EXPECT_TRUE(component<Camera>("PlayerCam").enabled());
    EXPECT_TRUE(scene().find("Ammo")->activeSelf());
    EXPECT_EQ(component<UiImage>("Stick").color, (Color{0.5f, 0.5f, 0.5f, 0.4f}));
    EXPECT_EQ(component<UiImage>("Fire").color, (Color{0.8f, 0.1f, 0.1f, 0.6f}));
}

TEST_F(Mechanics, AHeldPlayerIsOfferedNoButtonInAZone) {
    Ref<GameObject> hand = scene().find("Fire");
    hand->setActive(false);
    ZoneTable zones;
    zones.add({"Door1", &hand});
    HoldToken talk = playerInputHold().take();
    // The tag is still recognised under a hold, so dispatch returns true although the hand stays
    // hidden.
    EXPECT_TRUE(zones.dispatch("Door1", nullptr, {}));
    EXPECT_FALSE(hand->activeSelf());
    talk.release();
    zones.dispatch("Door1", nullptr, {});
    EXPECT_TRUE(hand->activeSelf());
    talk = playerInputHold().take();
    zones.dispatch("Door1", nullptr, {});
    EXPECT_FALSE(hand->activeSelf()) << "a button shown before the hold goes with it";
}

TEST_F(Mechanics, ADialogueShowsEachLineInItsSpeakersColourForItsWaitThenEmpties) {
    // The dialogue lines hold these messages by address and are read over later frames, so the
    // messages must outlive the routine; static storage ensures that.
    static const Message kPolice{"POLICE"}, kJohn{"JOHN"}, kWater{"Water... do you have water?"}, kHold{"Hold on."};
    TextCatalogue::game().add("tr", "POLICE", "POLİS");
    TextCatalogue::game().add("tr", "Water... do you have water?", "Su... suyun var mı?");
    Color blue{0.3f, 0.5f, 1.0f, 1.0f}, white{1, 1, 1, 1};
    component<DilNumber>("S").choose(Language::Turkish);
    component<AudioListener>("Owner").startRoutine(
        playDialogue(ref<Text>("Message"), ref<UiImage>("Message"), ref<DilNumber>("S"),
                     {{&kPolice, &kWater, blue, 2.0f}, {&kJohn, &kHold, white, 1.0f}}, {0, 0, 0, 0.7f}, {0, 0, 0, 0}));
    Text& text = component<Text>("Message");
    EXPECT_EQ(text.text, "POLİS; Su... suyun var mı?");
    EXPECT_EQ(text.color, blue);
    EXPECT_FLOAT_EQ(component<UiImage>("Message").color.a, 0.7f);
    // The first line waits 2.0 s, or 120 frames: 119 frames fall just short and 121 are just past.
    // Another 61 make 182, past the end of the second line at 180.
    frames(119);
    EXPECT_EQ(text.text, "POLİS; Su... suyun var mı?");
    frames(2);
    EXPECT_EQ(text.text, "JOHN; Hold on.") << "a missing translation shows the English line";
    EXPECT_EQ(text.color, white);
    frames(61);
    EXPECT_EQ(text.text, "");
    EXPECT_EQ(component<UiImage>("Message").color.a, 0.0f);
}

}  // namespace
}  // namespace mc::test
