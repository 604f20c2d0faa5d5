// The on-screen keypad panel (content/prefabs/kit/keypad_panel.json) on the sewer's level script,
// beside the pause menu: taps and keys reach the same handlers, Esc closes the open keypad without
// pausing and pauses as before once it is closed, the row shows as many dots as the lock has, and
// the mouse is free while the panel is shown.
#include <string>

#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/input_system.h"
#include "engine/input/mouse_capture.h"
#include "engine/ui/ui_system.h"
#include "game/core/PauseGAME.h"
#include "game/levels/sewer/LevelSewer.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// Scene text with the number of dots spliced into the keypad prefab's parameters. The raw string
// is closed and reopened around the number so the rest stays plain JSON. Only the prefab's row
// follows the argument: Password stays 373 and NoktaPassword lists three dots even when 8 are
// asked for. The override keeps the keypad closed until a test opens it.
std::string keypadScene(int dots) {
    return R"js({"objects": [
  {"name": "S", "components": [{"type": "DilNumber"}, {"type": "StatesControl", "StateNumber": 8}, {"type": "PlayerPrefHealt"},
     {"type": "AmmoPrefapScript"}, {"type": "DilAyar", "DilnScript": "."}, {"type": "GraphicPrefps"}, {"type": "AudioSource"},
     {"type": "PauseGAME", "PauseMenu": "Pause", "GraphicPanel": "Graphics", "WeaponAndAmmoPanel": "Ammo",
      "GunsSelectPanel": "Guns", "LoadingPanel": "Loading", "TaptoPlayButton": "Loading/Tap", "PausePanel": "PausePanel",
      "GameOverPanel": "GameOver", "SoruPanel": "Hint", "SesKaynak": ".", "gps": ".", "aps": ".", "pphs": ".", "scs": "."}]},
  {"name": "Pause", "active": false}, {"name": "Graphics", "active": false}, {"name": "Ammo", "active": false},
  {"name": "Guns", "active": false}, {"name": "PausePanel"}, {"name": "GameOver", "active": false}, {"name": "Hint"},
  {"name": "Loading", "children": [{"name": "Tap", "active": false}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}], "children": [
    {"prefab": "kit/keypad_panel", "name": "Keypad", "with": {"script": "Body/LevelSewer", "languages": "S", "dots": )js" +
           std::to_string(dots) + R"js(},
     "overrides": {".": {"active": false}}}]},
  {"name": "Body", "components": [{"type": "LevelSewer", "scs": "S", "Dns": "S", "Password": "373",
     "PasswordPanel": "Canvas/Keypad", "WrongPasswordText": "Canvas/Keypad/Pad/Wrong",
     "NoktaPassword": ["Canvas/Keypad/Pad/Display/D0/Lit", "Canvas/Keypad/Pad/Display/D1/Lit", "Canvas/Keypad/Pad/Display/D2/Lit"]}]}]})js";
}

// Runs the real input and UI systems, so presses travel as events through frames instead of direct
// calls to the digit handlers.
struct KeypadPanel : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        useGameContent();
        runtime->addSystem(input);
        runtime->addSystem(ui);
        // Input state and mouse capture live outside the fixture, so they are reset here and in
        // TearDown; otherwise a key or a capture could carry over from one test to the next.
        frameInput() = InputState{};
        mouseCapture().reset();
    }
    void TearDown() override {
        // Static as well: a test that ends while paused must not hand its time scale to the next
        // one.
        Time::timeScale = 1.0f;
        frameInput() = InputState{};
        mouseCapture().reset();
        GameFixture::TearDown();
    }
    // The scene starts with Loading active, so LoadPanelOffVoid is called, with a frame on each
    // side, before a test touches the keypad.
    void play(int dots = 3) {
        load("Sewer", keypadScene(dots));
        frames(1);
        component<PauseGAME>("S").LoadPanelOffVoid();
        frames(1);
    }
    // One frame with the key down, one with it up again.
    void key(Key k) {
        // The release gets a frame of its own so the same key can go down again later: 31793 needs
        // two separate presses of 3.
        input.push(InputEvent::keyDown(k));
        frames(1);
        input.push(InputEvent::keyUp(k));
        frames(1);
    }
    void type(const std::string& digits) {
        // Counts on Digit0 to Digit9 being consecutive: '7' - '0' is 7, which gives Digit0 + 7.
        // Pass digits only.
        for (char c : digits) key(static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0')));
    }
    void tap(const std::string& path) {
        frames(1);  // laid out
        // The rectangle exists only after layout, hence the frame above for a panel opened just
        // before. A failed assertion leaves tap alone, and the calling test goes on.
        std::optional<Rect> r = ui.rectOf(*scene().find(path));
        ASSERT_TRUE(r) << path;
        Vec2 centre{r->x + r->width / 2, r->y + r->height / 2};
        // Down and up carry the same finger number and position, so together they make one tap
        // within a single frame.
        input.push({InputEvent::fingerDown(3, centre), InputEvent::fingerUp(3, centre)});
        frames(1);
    }
    LevelSewer& level() { return component<LevelSewer>("Body"); }
    // Reads the object's own flag, so a dot can be checked while the keypad around it is closed.
    // The path must exist, as the result of find is not tested for null.
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    bool lit(int dot) { return active("Canvas/Keypad/Pad/Display/D" + std::to_string(dot) + "/Lit"); }
    std::string wrong() { return component<Text>("Canvas/Keypad/Pad/Wrong").text; }

    InputSystem input;
    UiSystem ui;
};

TEST_F(KeypadPanel, NumberKeysLightTheDotsEnterChecksAndEscClosesWithoutPausing) {
    play();
    level().PasswordPanelOpenVoid();
    type("37");
    EXPECT_EQ(level().NoktaInt, 2);
    EXPECT_TRUE(lit(0) && lit(1) && !lit(2));
    // 37 has only one of the two 3s, so it is refused and the two dots go out.
    key(Key::Enter);
    EXPECT_EQ(wrong(), "Wrong password");
    EXPECT_EQ(level().NoktaInt, 0);
    EXPECT_FALSE(lit(0));
    EXPECT_TRUE(active("Canvas/Keypad")) << "a wrong code leaves the keypad open";

    // Leaves one 3 and one 1 counted, so the check after Esc has something to find cleared.
    type("31");
    EXPECT_EQ(wrong(), "") << "the next key press empties the label";
    key(Key::Escape);
    EXPECT_FALSE(active("Canvas/Keypad"));
    EXPECT_FALSE(active("Pause")) << "Esc went to the keypad";
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(level().NoktaInt, 0);
    EXPECT_EQ(level().birint + level().ucint, 0) << "closing clears the entry";
    key(Key::Escape);
    EXPECT_TRUE(active("Pause")) << "with the keypad closed Esc pauses";
    component<PauseGAME>("S").RusumeGameVoid();

    level().PasswordPanelOpenVoid();
    type("31793");  // stray 1 and 9, the 3 twice
    EXPECT_TRUE(lit(2));
    key(Key::Enter);
    EXPECT_EQ(level().labPassword, 1);
    EXPECT_FALSE(active("Canvas/Keypad"));
}

TEST_F(KeypadPanel, TapsOnTheKeysReachTheSameHandlers) {
    play();
    level().PasswordPanelOpenVoid();
    for (const char* k : {"Key3", "Key7", "Key3", "Enter"}) tap(std::string("Canvas/Keypad/Pad/Keys/") + k);
    EXPECT_EQ(level().labPassword, 1);
    // An accepted code leaves its counts readable, which shows that each tap was counted once.
    EXPECT_EQ(level().ucint, 2);
    EXPECT_EQ(level().yediint, 1);

    // Solved state is put back by hand so the second half starts from a locked door in the same
    // scene.
    level().labPassword = 0;
    level().PasswordPanelOpenVoid();
    tap("Canvas/Keypad/Pad/Keys/Key1");
    tap("Canvas/Keypad/Pad/Keys/Close");
    EXPECT_FALSE(active("Canvas/Keypad"));
    EXPECT_EQ(level().birint, 0);
}

TEST_F(KeypadPanel, TheRowShowsAsManyDotsAsTheLockHas) {
    for (int dots : {3, 8}) {
        SCOPED_TRACE(dots);
        play(dots);
        level().PasswordPanelOpenVoid();
        frames(1);
        float centre = 0.0f;
        for (int i = 0; i < 8; ++i) {
            std::optional<Rect> r = ui.rectOf(*scene().find("Canvas/Keypad/Pad/Display/D" + std::to_string(i)));
            ASSERT_TRUE(r);
            // All eight dots exist and have a rectangle for either lock; the surplus ones are told
            // apart by zero width.
            EXPECT_EQ(r->width > 0.0f, i < dots) << "dot " << i;
            // Adds up to the mean of the visible dots' centres: with three dots at 600, 640 and
            // 680 the sum is 200 + 213.3 + 226.7 = 640.
            if (i < dots) centre += (r->x + r->width / 2) / dots;
        }
        std::optional<Rect> display = ui.rectOf(*scene().find("Canvas/Keypad/Pad/Display"));
        ASSERT_TRUE(display);
        EXPECT_NEAR(centre, display->x + display->width / 2, 1.0f) << "the row is centred";
    }
}

TEST_F(KeypadPanel, TheMouseIsFreeWhileThePanelIsShownAndLookComesBackAfter) {
    play();
    // Captured before opening, so the check below proves that the panel released it.
    mouseCapture().capture();
    level().PasswordPanelOpenVoid();
    frames(1);
    EXPECT_FALSE(mouseCapture().captured());
    mouseCapture().capture();  // as the pause menu's resume would
    frames(1);
    EXPECT_FALSE(mouseCapture().captured()) << "still free while the keypad is open";
    key(Key::Escape);
    // Capture returns on closing, without another capture call from the test.
    EXPECT_TRUE(mouseCapture().captured());
}

}  // namespace
}  // namespace mc::test
