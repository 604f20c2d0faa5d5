/*
 * Drives the pause component through a level built from JSON text and checks what each handler
 * does to panels, helper components, game time, sound and player input. A level begins under its
 * loading panel with input held; LoadPanelOffVoid ends that, and only afterwards does losing the
 * focus open the pause menu. The waits run on game time at 60 frames a second, so the tests count
 * frames and the speed they set decides whether a wait advances.
 */
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "game/core/PauseGAME.h"
#include "game/core/holds.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// PausePanel, GameOver and Hint start active, so that closing the loading screen has something to
// switch off. S and Ear2 each carry a listener, which lets the sound switch be checked on both.
const char* kLevel = R"js({"objects": [
  {"name": "S", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}, {"type": "PlayerPrefHealt"},
     {"type": "AmmoPrefapScript"}, {"type": "DilAyar", "DilnScript": "."}, {"type": "GraphicPrefps"},
     {"type": "AudioSource"}, {"type": "AudioListener"},
     {"type": "PauseGAME", "PauseMenu": "Pause", "GraphicPanel": "Graphics", "WeaponAndAmmoPanel": "Ammo",
      "GunsSelectPanel": "Guns", "LoadingPanel": "Loading", "LoadingText": "Loading/Text", "TaptoPlayButton": "Loading/Tap",
      "PausePanel": "PausePanel", "GameOverPanel": "GameOver", "SoruPanel": "Hint", "SesKaynak": ".", "ClickSound": "click",
      "WeaponsOnSound": "equip", "HeartSound": "Heart", "Sound": [".", "Ear2"], "SoundBool": true, "SoundIamge": "SoundButton",
      "DAS": ".", "DAGS": ["Label"], "gps": ".", "aps": ".", "pphs": ".", "scs": "."}]},
  {"name": "Ear2", "components": [{"type": "AudioListener"}]},
  {"name": "Label", "components": [{"type": "Text"}, {"type": "DilAyarGame", "Text_Text": ".", "DilnScript": "S", "Ingilizce": "PAUSE"}]},
  {"name": "Pause", "active": false}, {"name": "Graphics", "active": false}, {"name": "Ammo", "active": false},
  {"name": "Guns", "active": false}, {"name": "Heart", "active": false}, {"name": "PausePanel"}, {"name": "GameOver"},
  {"name": "Hint"}, {"name": "SoundButton", "components": [{"type": "Image"}]},
  {"name": "Loading", "children": [{"name": "Text"}, {"name": "Tap", "active": false}]}]})js";

struct Pause : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        // The main menu has to exist as a scene before MainVoid can load it.
        addEmptyScene("0Menu");
        load("Level", kLevel);
        // This frame starts the components, so the waits in the tests are counted from its end.
        frames(1);
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        GameFixture::TearDown();
    }
    PauseGAME& pause() { return component<PauseGAME>("S"); }
    bool on(const char* type) { return scene().find("S")->componentByType(type)->enabled(); }
    bool active(const char* path) { return scene().find(path)->activeSelf(); }
};

TEST_F(Pause, OwnersGoOffAfterASeventhOfASecondAndTapToPlayComesAtSeven) {
    EXPECT_TRUE(on("StatesControl"));
    frames(9);  // 0.15 s after the first frame
    for (const char* t : {"StatesControl", "PlayerPrefHealt", "AmmoPrefapScript", "DilAyar", "GraphicPrefps"})
        EXPECT_FALSE(on(t)) << t;
    EXPECT_FALSE(component<DilAyarGame>("Label").enabled());
    // 9 + 407 frames make 416, about 6.93 s, just too early; the next four make 420, exactly 7 s.
    frames(60 * 7 - 13);
    EXPECT_FALSE(active("Loading/Tap"));
    frames(4);
    EXPECT_TRUE(active("Loading/Tap"));
    EXPECT_FALSE(active("Loading/Text"));
    EXPECT_TRUE(playerInputHeld()) << "no walking, looking or firing under the loading screen";
    pause().LoadPanelOffVoid();
    // These are the objects' own flags, so the tap button must be switched off itself and not just
    // hidden with its parent.
    for (const char* p : {"Loading", "PausePanel", "GameOver", "Hint", "Loading/Tap"}) EXPECT_FALSE(active(p)) << p;
    EXPECT_FALSE(playerInputHeld());
}

TEST_F(Pause, PauseStopsGameTimeAndTheWeaponPanelSlowsIt) {
    pause().PauseMenuVoid();
    EXPECT_TRUE(active("Pause"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(on("GraphicPrefps"));
    // Ten seconds of frames at scale 0 add no game time, although only 0.15 s was needed.
    frames(60 * 10);
    EXPECT_TRUE(on("StatesControl")) << "the 0.15 s wait stands still while paused";
    pause().RusumeGameVoid();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(on("GraphicPrefps"));
    pause().WeaponSelectVoid();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.3f);
    EXPECT_TRUE(active("Heart"));
    pause().WeaponSelectOffVoid();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(active("Heart"));
}

TEST_F(Pause, TheAmmunitionPanelCommitsWhileOpen) {
    // Ten frames let the start-up wait pass, so the ammunition component is off and the 40 set
    // below stays out of the store until the panel opens.
    frames(10);
    auto& ammo = component<AmmoPrefapScript>("S");
    ammo.DeagleMagazine = 40;
    frames(1);
    EXPECT_EQ(store->getInt("dm", 0), 14);
    pause().WeaponAndAmmoPanelVoid();
    frames(1);
    EXPECT_EQ(store->getInt("dm", 0), 40);
    pause().WeaponAndAmmoPanelOffVoid();
    ammo.DeagleMagazine = 41;
    frames(1);
    EXPECT_EQ(store->getInt("dm", 0), 40);
}

TEST_F(Pause, TheSoundSwitchSilencesBothListenersAndClicksOnlyWhenTurnedOn) {
    // Sounds are compared with this count because the queue may already hold some from the level's
    // start.
    size_t before = pendingSounds().size();
    pause().SoundOnVoid();
    EXPECT_FALSE(component<AudioListener>("S").enabled());
    EXPECT_FALSE(component<AudioListener>("Ear2").enabled());
    EXPECT_EQ(pendingSounds().size(), before) << "turning sound off does not click";
    EXPECT_EQ(component<UiImage>("SoundButton").color, pause().SoundOffSprite);
    pause().SoundOnVoid();
    EXPECT_TRUE(component<AudioListener>("Ear2").enabled());
    ASSERT_EQ(pendingSounds().size(), before + 1);
    EXPECT_EQ(pendingSounds().back().clip, "click");
}

TEST_F(Pause, TheMainMenuComesBackAfterSixTenthsOfASecondAtNormalSpeed) {
    pause().PauseMenuVoid();
    pause().MainVoid();
    EXPECT_EQ(Time::timeScale, 1.0f);
    // Six tenths of a second are 36 frames: after 35 the level is still there, after 38 the menu
    // has replaced it.
    frames(35);
    EXPECT_EQ(scene().name(), "Level");
    frames(3);
    EXPECT_EQ(scene().name(), "0Menu");
}

// A window that loses the focus pauses play, never the loading screen; coming back leaves the
// pause menu open until the player resumes.
TEST_F(Pause, LosingTheWindowsFocusPausesPlay) {
    // The event is fed in and the component updated directly, so no game time passes between the
    // change of focus and the check.
    auto focus = [&](bool gained) {
        frameInput().update({InputEvent::focus(gained)});
        pause().update();
    };
    focus(false);
    EXPECT_FALSE(active("Pause")) << "still loading: nothing to pause";
    focus(true);
    // With the frame from SetUp this makes 426, just past the seven seconds after which the
    // loading screen can be tapped away.
    frames(60 * 7 + 5);
    pause().LoadPanelOffVoid();
    focus(false);
    EXPECT_TRUE(active("Pause"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    focus(true);
    EXPECT_TRUE(active("Pause"));
    EXPECT_EQ(Time::timeScale, 0.0f);
}

}  // namespace
}  // namespace mc::test
