// The options menu as a player meets it in the shipped menu and level rig: every item set with
// taps on its own buttons and sliders, stored under its key, applied at once and again when a
// scene starts; key bindings with their conflicts and reset; the pad's cross and the arrows.
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/input_system.h"
#include "engine/input/key_remap.h"
#include "engine/ui/ui_system.h"
#include "game/core/PauseGAME.h"
#include "game/core/mainMENU.h"
#include "game/settings/OptionsMenu.h"
#include "support/real_scenes.h"

namespace mc::test {
namespace {

// Coordinates in these tests are pixels of the 1280 x 720 viewport set here, the space in which
// the UI lays out its rectangles and taps arrive.
struct Options : RealScenes {
    void SetUp() override {
        RealScenes::SetUp();
        // The base SetUp has to come first, since it creates the runtime these systems are added
        // to.
        runtime->addSystem(input);
        runtime->addSystem(ui);
        ui.setViewport(1280, 720);
    }
    void TearDown() override {
        // The key bindings and the time scale are global and outlive the fixture. Tests here end
        // with changed bindings or a time scale of 0, which would otherwise leak into the next
        // test.
        keyRemap().clear();
        Time::timeScale = 1.0f;
        // Drops the runtime while input and ui still exist. They are members of this class and are
        // destroyed before those of the base, so the runtime must not outlast this call.
        RealScenes::TearDown();
    }
    // Lays the scene out first, so that the rectangle matches panels opened or pages switched
    // since the last layout. A missing or hidden object is reported as a failure but not fatal:
    // the result is then (0, 0) and the test goes on.
    Vec2 centre(const std::string& path) {
        ui.layout(scene());
        GameObject* o = scene().find(path);
        EXPECT_TRUE(o) << path;
        std::optional<Rect> r = o ? ui.rectOf(*o) : std::nullopt;
        EXPECT_TRUE(r) << path << " is not on screen";
        return r ? Vec2{r->x + r->width * 0.5f, r->y + r->height * 0.5f} : Vec2{};
    }
    // A finger's tap at the centre of what the path names, as the UI delivers it.
    void tap(const std::string& path, Vec2 offset = {}) {
        // The offset is in pixels from the centre. Press and release use the same finger and point
        // and are both queued before a single frame runs.
        Vec2 at = centre(path) + offset;
        input.push(InputEvent::fingerDown(0, at));
        input.push(InputEvent::fingerUp(0, at));
        frames(1);
    }
    // Unlike a tap, the press and the release fall in separate frames, so the key is seen held for
    // one frame.
    void key(Key k) {
        input.push(InputEvent::keyDown(k));
        frames(1);
        input.push(InputEvent::keyUp(k));
        frames(1);
    }
    // Loads the menu scene anew, while the store and the key bindings keep what earlier steps set.
    // A failed ASSERT here leaves this helper but not the test that called it.
    void openInMenu() {
        start("0Menu");
        frames(3);
        component<mainMENU>("Systems").SettingPanelVoid();
        frames(1);
        tap("Canvas/SettingPanel/AllOptions");
        ASSERT_TRUE(scene().find(kPanel)->activeInHierarchy());
    }
    Text& shown(const std::string& row) { return component<Text>(kPage + row + "/Value"); }
    // n runs from 0 to 4, the order of the tabs. page(2) taps TabKeys and sets kPage to
    // "Options/Panel/Pages/Page2/"; the closing slash lets row names be appended directly. shown()
    // and the taps on rows depend on it having been set.
    void page(int n) {
        static const char* tabs[] = {"TabSound", "TabControls", "TabKeys", "TabDisplay", "TabGraphics"};
        tap(kPanel + std::string("/") + tabs[n]);
        kPage = kPanel + std::string("/Pages/Page") + std::to_string(n) + "/";
    }

    InputSystem input;
    UiSystem ui;
    const std::string kPanel = "Options/Panel";
    std::string kPage;
};

TEST_F(Options, EverySoundControlAndDisplayItemIsSetByTapsStoredAndAppliedAtOnce) {
    openInMenu();
    page(0);
    tap(kPage + "masterVolume/Less");
    // One tap moves a volume by 0.05, here from 1.0 to 0.95.
    EXPECT_FLOAT_EQ(store->getFloat("mcMasterVolume", -1.0f), 0.95f);
    EXPECT_FLOAT_EQ(app.volume(VolumeChannel::Master), 0.95f);
    EXPECT_EQ(shown("masterVolume").text, "95%");
    // A finger on the track a quarter of the way along sets a quarter.
    Vec2 track = centre(kPage + "musicVolume/Track");
    // The tap helper counts from the centre, so the offset is the quarter point minus the centre:
    // on a track 200 wide, 50 - 100 = -50. The tolerance of 0.026 is just over half a 0.05 step.
    Rect r = *ui.rectOf(*scene().find(kPage + "musicVolume/Track"));
    tap(kPage + "musicVolume/Track", {r.x + r.width * 0.25f - track.x, 0.0f});
    EXPECT_NEAR(store->getFloat("mcMusicVolume", -1.0f), 0.25f, 0.026f);
    EXPECT_NEAR(app.volume(VolumeChannel::Music), 0.25f, 0.026f);
    tap(kPage + "voiceVolume/Less");
    EXPECT_FLOAT_EQ(app.volume(VolumeChannel::Voice), 0.95f);

    page(1);
    EXPECT_EQ(shown("mouseSensitivity").text, "2.0") << "the design's look speed";
    tap(kPage + "mouseSensitivity/More");
    EXPECT_FLOAT_EQ(store->getFloat("mcMouseSensitivity", -1.0f), 2.1f);
    // The scale is relative to the design's speed of 2.0: 2.1 / 2.0 = 1.05.
    EXPECT_NEAR(lookOptions().mouseScale, 1.05f, 1e-5f);
    tap(kPage + "invertY/Next");
    EXPECT_EQ(store->getInt("mcInvertY", -1), 1);
    EXPECT_TRUE(lookOptions().invertY);
    tap(kPage + "fieldOfView/More");
    EXPECT_FLOAT_EQ(store->getFloat("mcFieldOfView", -1.0f), 66.0f);
    tap(kPage + "subtitleSize/Next");
    EXPECT_EQ(store->getInt("mcSubtitleSize", -1), 2);

    page(3);
    tap(kPage + "windowMode/Next");
    EXPECT_EQ(app.windowMode(), WindowMode::Borderless);
    tap(kPage + "windowMode/Next");
    // The choice list does not wrap round: the third tap leaves 2, Fullscreen, in place.
    tap(kPage + "windowMode/Next");  // already the last choice
    EXPECT_EQ(store->getInt("mcWindowMode", -1), 2);
    EXPECT_EQ(app.windowMode(), WindowMode::Fullscreen);
    tap(kPage + "vsync/Next");
    EXPECT_TRUE(app.vsync());
    tap(kPage + "frameCap/Next");
    EXPECT_EQ(store->getInt("mcFrameCap", -1), 120);
    EXPECT_EQ(app.targetFrameRate(), 120);
    tap(kPage + "renderScale/Previous");
    EXPECT_EQ(store->getInt("RenderScale", -1), 90);
    EXPECT_EQ(app.renderScalePercent(), 90);
    tap(kPage + "resolution/Previous");  // the next smaller size of the display's list
    EXPECT_EQ(shown("resolution").text, "1680 x 1050");
    EXPECT_EQ(store->getInt("mcResolutionWidth", -1), 1680);

    // A restart: the services start as a new run's do, the menu applies what was stored.
    app.setVolume(VolumeChannel::Master, 1.0f);
    // The same app object serves the whole test, so without these resets the checks after the
    // restart would pass on values left over from the taps. The width is set back to 1280 so that
    // 1680 can come from the store alone.
    app.setVSync(false);
    app.setTargetFrameRate(60);
    app.setRenderScalePercent(100);
    app.setWindowMode(WindowMode::Windowed, 1280, 720);
    start("0Menu");
    frames(2);
    EXPECT_FLOAT_EQ(app.volume(VolumeChannel::Master), 0.95f);
    EXPECT_TRUE(app.vsync());
    EXPECT_EQ(app.targetFrameRate(), 120);
    EXPECT_EQ(app.renderScalePercent(), 90);
    EXPECT_EQ(app.windowMode(), WindowMode::Fullscreen);
    EXPECT_EQ(app.resolution().width, 1680);
}

TEST_F(Options, AKeyIsBoundByPressingItAConflictShowsAndResetBringsTheKeysBack) {
    openInMenu();
    page(2);
    tap(kPage + "keyReload/Key");
    EXPECT_EQ(component<Text>(kPage + "keyReload/Key/Label").text, "PRESS A KEY");
    key(Key::T);
    // The key name carries the design's key, R, and the value is the key that now stands for it.
    // shownKey answers the same question from the live bindings.
    EXPECT_EQ(store->getInt("mcKeyR", -1), static_cast<int>(Key::T));
    EXPECT_EQ(keyRemap().shownKey(Key::R), Key::T);
    EXPECT_EQ(component<Text>(kPage + "keyReload/Key/Label").text, "T");
    // A copy of the colour, taken while T is bound once, to compare with after the second binding.
    Color plain = component<Text>(kPage + "keyReload/Key/Label").color;
    // USE on T as well: both show the conflict.
    tap(kPage + "keyUse/Key");
    key(Key::T);
    Color conflict = component<Text>(kPage + "keyReload/Key/Label").color;
    // Comparing the green channel is enough to tell the conflict colour from the plain one.
    EXPECT_NE(conflict.g, plain.g);
    EXPECT_EQ(component<Text>(kPage + "keyUse/Key/Label").color.g, conflict.g);
    // Esc while waiting keeps the binding (and is never bound).
    tap(kPage + "keyUse/Key");
    input.push(InputEvent::keyDown(Key::Escape));
    frames(1);
    EXPECT_EQ(store->getInt("mcKeyE", -1), static_cast<int>(Key::T));
    // The menu is loaded again with both actions still on T, so the reset has two bindings to
    // undo.
    openInMenu();
    page(2);
    tap(kPage + "ResetKeys");
    EXPECT_EQ(keyRemap().shownKey(Key::R), Key::R);
    EXPECT_EQ(keyRemap().shownKey(Key::E), Key::E);
    EXPECT_EQ(component<Text>(kPage + "keyUse/Key/Label").text, "E");
}

TEST_F(Options, ThePadsCrossAndTheArrowsChooseARowAndChangeIt) {
    openInMenu();
    page(0);
    struct Step {
        InputEvent press;
        const char* key;
        float stored;
    };
    // Each step builds on the one before, and pad and keyboard move the same selection: the pad
    // goes from master to music, then the arrow key goes on from music to effects. A stored value
    // of -1 is the fallback, which shows that choosing a row writes nothing; Left and Right then
    // store steps of 0.05.
    const Step steps[] = {
        {InputEvent::gamepadDown(GamepadButton::DpadDown), "mcMusicVolume", -1.0f},
        {InputEvent::gamepadDown(GamepadButton::DpadLeft), "mcMusicVolume", 0.95f},
        {InputEvent::keyDown(Key::Down), "mcEffectsVolume", -1.0f},
        {InputEvent::keyDown(Key::Left), "mcEffectsVolume", 0.95f},
        {InputEvent::keyDown(Key::Left), "mcEffectsVolume", 0.9f},
        {InputEvent::keyDown(Key::Right), "mcEffectsVolume", 0.95f},
    };
    for (const Step& s : steps) {
        input.push(s.press);
        frames(1);
        // The release has to match the kind of press, or the key or button would still count as
        // held in the next step.
        input.push(s.press.type == InputEventType::KeyDown ? InputEvent::keyUp(s.press.key)
                                                           : InputEvent::gamepadUp(s.press.gamepadButton));
        frames(1);
        EXPECT_NEAR(store->getFloat(s.key, -1.0f), s.stored, 1e-5f) << formatInputEvent(s.press);
    }
}

TEST_F(Options, TheLevelsPauseMenuOpensTheOptionsAndTheSceneTakesTheViewAndSubtitleSizes) {
    // Stored before the scene starts, because the first checks are about what the scene picks up
    // by itself.
    store->setFloat("mcFieldOfView", 90.0f);
    store->setInt("mcSubtitleSize", 3);
    start("1Evv");
    frames(2);
    EXPECT_FLOAT_EQ(component<Camera>("Rig/Player/Body/Pivot/Camera").fieldOfView, 90.0f);
    // Measured with subtitle size 3 in force, so this is already the enlarged font size.
    float message = component<Text>("Rig/HUD/Message").fontSize;
    // 420 frames of 1/60 s, seven seconds of the level, pass before the load panel is closed and
    // the game paused.
    frames(7 * 60);
    component<PauseGAME>("Rig/Systems").LoadPanelOffVoid();
    component<PauseGAME>("Rig/Systems").PauseMenuVoid();
    frames(1);
    tap("Rig/Menus/PauseMenu/Options");
    ASSERT_TRUE(scene().find("Rig/Options/Panel")->activeInHierarchy());
    // Set by hand because page() builds paths for the menu scene, while in a level the options sit
    // under Rig. Page1 belongs to the Controls tab.
    kPage = "Rig/Options/Panel/Pages/Page1/";
    tap("Rig/Options/Panel/TabControls");
    tap(kPage + "subtitleSize/Previous");
    // Size 3 scales the text by 1.6 and size 2 by 1.3, so the old factor is divided out first: a
    // message at 32 has a base of 20 and becomes 26.
    EXPECT_FLOAT_EQ(component<Text>("Rig/HUD/Message").fontSize, message / 1.6f * 1.3f);
    tap(kPage + "fieldOfView/Less");
    EXPECT_FLOAT_EQ(component<Camera>("Rig/Player/Body/Pivot/Camera").fieldOfView, 89.0f);
    // Esc closes the options and leaves the pause menu open beneath them.
    input.push(InputEvent::keyDown(Key::Escape));
    frames(1);
    EXPECT_FALSE(scene().find("Rig/Options/Panel")->activeInHierarchy());
    EXPECT_TRUE(scene().find("Rig/Menus/PauseMenu")->activeInHierarchy());
    // The pause still holds, as one press of Esc closes just the topmost panel. TearDown sets the
    // time scale back to 1.
    EXPECT_EQ(Time::timeScale, 0.0f);
}

}  // namespace
}  // namespace mc::test
