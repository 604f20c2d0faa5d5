// What the level's screens show a player: the HUD only in play, a loading bar that follows the
// load, the sound switch's state in words, and the chosen settings highlighted.
#include <future>
#include <thread>

#include "engine/core/time.h"
#include "engine/ui/ui_system.h"
#include "game/core/PauseGAME.h"
#include "game/core/mainMENU.h"
#include "game/localisation/DilAyar.h"
#include "game/settings/GraphicSetting.h"
#include "support/real_scenes.h"

namespace mc::test {
namespace {

// Runs on the game's real scenes, so the object paths in these tests must match the content. The
// time scale is reset because several tests end after pausing or resuming.
struct Screens : RealScenes {
    void TearDown() override {
        Time::timeScale = 1.0f;
        RealScenes::TearDown();
    }
    // Whether the object is laid out (and so drawn and clickable) at 1280x720.
    bool drawn(const std::string& path) {
        // A fresh UI system is laid out on each call, so the answer reflects the scene as it
        // stands now and owes nothing to an earlier layout.
        UiSystem ui;
        ui.setViewport(1280, 720);
        ui.layout(scene());
        GameObject* o = scene().find(path);
        // A wrong path fails the test here and then returns false without a null dereference.
        // Without this check, a misspelt path would satisfy the tests that expect something not to
        // be drawn.
        EXPECT_TRUE(o) << path;
        return o && ui.rectOf(*o).has_value();
    }
};

TEST_F(Screens, TheHudIsDrawnOnlyInPlayNeverUnderTheLoadingPanelOrThePauseMenu) {
    start("1Evv");
    const char* hud[] = {"Rig/HealthHud/Canvas/HealtTextGO", "Rig/HUD/MermiTextGO", "Rig/HUD/PauseButton",
                         "Rig/Player/HUD", "HouseUI/AciklamaText"};
    // Asked before any frame has run, so the state comes from the scene's start and not from a
    // later update.
    EXPECT_FALSE(drawn("Rig/HealthHud/Canvas/HealtTextGO")) << "drawn above the menus: off as the level is first drawn";
    frames(2);
    for (const char* path : hud) EXPECT_FALSE(drawn(path)) << path << " under the loading panel";
    EXPECT_TRUE(drawn("Rig/Menus/LoadingPanel/LoadingText"));
    // With the two frames above this makes 422, past the seven seconds after which the loading
    // panel offers its tap to play.
    frames(7 * 60);
    component<PauseGAME>("Rig/Systems").LoadPanelOffVoid();
    frames(1);
    for (const char* path : hud) EXPECT_TRUE(drawn(path)) << path << " in play";
    component<PauseGAME>("Rig/Systems").PauseMenuVoid();
    // Time stands still in the pause menu, yet one frame must be enough to hide the HUD, so that
    // change can't depend on game time passing.
    frames(1);
    for (const char* path : hud) EXPECT_FALSE(drawn(path)) << path << " under the pause menu";
    component<PauseGAME>("Rig/Systems").RusumeGameVoid();
    frames(1);
    for (const char* path : hud) EXPECT_TRUE(drawn(path)) << path << " after resuming";
}

TEST_F(Screens, TheExplanationOfTheHouseIsOnScreenWhenPlayBegins) {
    start("1Evv");
    frames(7 * 60 + 1);
    component<PauseGAME>("Rig/Systems").LoadPanelOffVoid();
    frames(1);
    UiSystem ui;
    ui.setViewport(1280, 720);
    ui.layout(scene());
    std::optional<Rect> r = ui.rectOf(*scene().find("HouseUI/AciklamaText"));
    // rectOf gives no value for an object that isn't laid out, so the test must stop here before
    // the rectangle is read.
    ASSERT_TRUE(r);
    EXPECT_GE(r->x, 0.0f);
    EXPECT_GE(r->y, 0.0f);
    EXPECT_LE(r->x + r->width, 1280.0f);
    EXPECT_LE(r->y + r->height, 720.0f);
    // An empty text could still have a rectangle inside the screen, so the bounds alone wouldn't
    // prove that anything is shown.
    EXPECT_FALSE(component<Text>("HouseUI/AciklamaText").text.empty());
}

TEST_F(Screens, TheAmmunitionCountsAreSetApartByASlash) {
    start("1Evv");
    frames(1);
    EXPECT_EQ(component<Text>("Rig/HUD/MermiTextGO/Slash").text, "/");
    UiSystem ui;
    ui.setViewport(1280, 720);
    component<Canvas>("Rig/HUD").setEnabled(true);  // as in play
    // Switched on by hand because only one frame has run and the loading panel still holds the HUD
    // back; this test is about positions, not about when they appear.
    scene().find("Rig/HUD/MermiTextGO")->setActive(true);
    scene().find("Rig/HUD/SarjorTextGO")->setActive(true);
    ui.layout(scene());
    auto rectOf = [&](const char* path) {
        std::optional<Rect> r = ui.rectOf(*scene().find(path));
        EXPECT_TRUE(r) << path;
        // A missing rectangle is reported and replaced by an empty one, so the remaining checks
        // still run.
        return r.value_or(Rect{});
    };
    Rect loaded = rectOf("Rig/HUD/MermiTextGO");
    Rect slash = rectOf("Rig/HUD/MermiTextGO/Slash");
    Rect reserve = rectOf("Rig/HUD/SarjorTextGO");
    // An empty rectangle at zero could pass the comparisons below, so the slash must first be
    // shown to take up room.
    ASSERT_GT(slash.width, 0.0f);
    // The order from left to right is loaded rounds, slash, reserve, with up to one pixel of
    // overlap allowed for rounding.
    EXPECT_LE(loaded.x + loaded.width, slash.x + 1.0f);
    EXPECT_LE(slash.x + slash.width, reserve.x + 1.0f);
}

TEST_F(Screens, TheSoundButtonSaysWhetherSoundIsOnInTheChosenLanguage) {
    struct Case {
        const char* key;
        const char* on;
        const char* off;
    };
    for (const Case& c : {Case{"English", "SOUND: ON", "SOUND: OFF"}, Case{"ruski", "ЗВУК: ВКЛ", "ЗВУК: ВЫКЛ"},
                          Case{"alm", "TON: AN", "TON: AUS"}}) {
        SCOPED_TRACE(c.key);
        // The language has to be stored before the scene starts, since that is when it is loaded.
        storeLanguage(c.key);
        start("1Evv");
        // Twenty frames are a third of a second, beyond the 0.15 s after which the language
        // component is switched off. The label must therefore still find its words with that
        // component off.
        frames(20);
        auto& pause = component<PauseGAME>("Rig/Systems");
        Text& label = component<Text>("Rig/Menus/PauseMenu/Sound/Label");
        EXPECT_EQ(label.text, c.on);
        // No frame runs between this call and the check, so the handler must change the label at
        // once.
        pause.SoundOnVoid();
        EXPECT_EQ(label.text, c.off);
        pause.SoundOnVoid();
        EXPECT_EQ(label.text, c.on);
    }
}

TEST_F(Screens, TheOpenTabAndTheChosenQualityOcclusionModeAndLanguageShowAsChosen) {
    start("0Menu");
    frames(3);
    auto& menu = component<mainMENU>("Systems");
    menu.SettingPanelVoid();
    frames(1);
    // A chosen button is one that can't be pressed. The showsChoice check keeps a button that is
    // disabled for some other reason from passing as a choice.
    auto chosen = [&](const char* path) {
        Button& b = component<Button>(path);
        EXPECT_TRUE(b.showsChoice) << path;
        return !b.interactable;
    };
    const std::string graphics = "Canvas/SettingPanel/GraphicPanel/";
    EXPECT_TRUE(chosen("Canvas/SettingPanel/GraphicsTab")) << "the open tab";
    EXPECT_FALSE(chosen("Canvas/SettingPanel/LanguageTab"));
    EXPECT_TRUE(chosen((graphics + "AoOff").c_str()));
    EXPECT_FALSE(chosen((graphics + "AoOn").c_str()));
    EXPECT_TRUE(chosen((graphics + "QualityMedium").c_str())) << "the engine starts at level 2";
    // Each change is checked on both sides: the new choice must show and the previous one must let
    // go, so two buttons can't appear chosen together.
    component<GraphicSetting>("Systems").High();
    frames(1);
    EXPECT_TRUE(chosen((graphics + "QualityHigh").c_str()));
    EXPECT_FALSE(chosen((graphics + "QualityMedium").c_str()));
    menu.LanguagePanelVoid();
    frames(1);
    const std::string languages = "Canvas/SettingPanel/LauangePanel/";
    EXPECT_TRUE(chosen("Canvas/SettingPanel/LanguageTab"));
    EXPECT_FALSE(chosen("Canvas/SettingPanel/GraphicsTab"));
    EXPECT_TRUE(chosen((languages + "LangEnglish").c_str()));
    component<DilAyar>("Systems").RuskiVoid();
    frames(1);
    EXPECT_TRUE(chosen((languages + "LangRuski").c_str()));
    EXPECT_FALSE(chosen((languages + "LangEnglish").c_str()));
}

// A load the test holds halfway: the loading bar shows how far the scene manager says it is.
TEST_F(Screens, TheLoadingBarFollowsTheProgressTheLoaderReports) {
    // A startUpSeconds of 1 makes the start-up wait 60 frames long, which gives the frame counts
    // below.
    const char* kScreen = R"js({"objects": [{"name": "Ui", "components": [{"type": "Canvas"}], "children": [
      {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "LoadingBar", "fill": "Ui/Bar/Fill", "startUpSeconds": 1}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1]}]}]}]}]})js";
    load("Screen", kScreen);
    auto& bar = component<LoadingBar>("Ui/Bar");
    auto& fill = component<RectTransform>("Ui/Bar/Fill");
    // Thirty of sixty frames give 0.5. The tolerance of 0.02 is a little more than one frame, 1/60
    // or about 0.017.
    frames(30);
    EXPECT_NEAR(bar.value, 0.5f, 0.02f) << "before any load: the part of the start-up wait gone by";
    frames(35);
    EXPECT_EQ(bar.value, 0.0f) << "after it, nothing is loading yet";

    std::promise<void> release;
    // A shared future can be copied into the lambda below, which a plain future could not.
    std::shared_future<void> released = release.get_future().share();
    // Reports half progress and then blocks its worker thread until the test releases it, so the
    // bar can be read at a known point. The real preparation follows, so the load still finishes
    // normally.
    runtime->scenes().setPreparer([released](const std::string& name, const std::string& file) {
        reportLoadProgress(0.5f);
        released.wait();
        return prepareSceneFile(name, file, ContentPaths{});
    });
    addEmptyScene("Next");
    ASSERT_TRUE(runtime->scenes().loadAsync("Next"));
    // The worker says 0.5 and waits; a headless run takes the finished load on its second frame,
    // so one frame is all there is to look at before letting it go.
    while (runtime->scenes().progress() == 0.0f) std::this_thread::yield();
    frames(1);
    EXPECT_NEAR(bar.value, 0.45f, 1e-4) << "preparing is the first nine tenths";
    // The reported 0.5 is scaled by 0.9, which gives 0.45. The fill's right anchor takes the same
    // number, so it spans 45 percent of the bar.
    EXPECT_NEAR(fill.anchorMax.x, 0.45f, 1e-4);
    // An exact comparison: the bar shows the scene manager's figure as it is, without smoothing.
    EXPECT_EQ(runtime->scenes().progress(), bar.value);
    release.set_value();
    // This frame swaps the scenes. The bar and fill references belong to the old one, so from here
    // on only the scene manager and the new scene are asked.
    frames(1);
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_EQ(runtime->scenes().progress(), 1.0f);
}

}  // namespace
}  // namespace mc::test
