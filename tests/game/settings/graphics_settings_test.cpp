/*
 * Runs the graphics settings components in small scenes and reads the results from the buttons,
 * the effect, the store and the app services. The effect mode is kept under SS: 0 is off, 1 is on
 * and 2 is low, which also leaves the effect off. GraphicPrefps and GraphicSetting drive the same
 * effect object and share the Off and On buttons. A frame is run after a mode is chosen wherever
 * the stored value is checked, as storing is not expected within the call itself.
 */
#include "engine/core/log.h"
#include "game/settings/GraphicPrefps.h"
#include "game/settings/GraphicSetting.h"
#include "game/settings/resulation.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The order of SsaoButton matters: the stored mode is the index of the button to grey, so 0 is
// Off, 1 is On and 2 is Low.
const char* kGraphicsScene = R"js({"objects": [
  {"name": "S", "components": [{"type": "GraphicPrefps", "SsaoButton": ["Off", "On", "Low"], "ssaoScript": "Effect"},
     {"type": "GraphicSetting", "ssaoScript": "Effect", "SsaoOffButton": "Off", "SsaoOnButton": "On"},
     {"type": "resulation"}]},
  {"name": "Effect", "components": [{"type": "AmbientOcclusion", "enabled": false}]},
  {"name": "Off", "components": [{"type": "Button"}]},
  {"name": "On", "components": [{"type": "Button", "interactable": false}]},
  {"name": "Low", "components": [{"type": "Button"}]}]})js";

struct Graphics : GameFixture {
    bool interactable(const char* path) { return component<Button>(path).interactable; }
    // Reads the first component of the object, so AmbientOcclusion must stay first in the scene
    // text.
    bool effect() { return scene().find("Effect")->components().front()->enabled(); }
};

TEST_F(Graphics, TheStoredModeGreysOutItsButtonAndSetsTheEffect) {
    struct Case {
        int stored;
        bool off, on, low, effectOn;
    };
    // A mode outside 0..2 leaves everything as the scene built it (On greyed, effect off).
    for (Case c : {Case{0, false, true, true, false}, Case{1, true, false, true, true},
                   Case{2, true, true, false, false}, Case{7, true, false, true, false}}) {
        SCOPED_TRACE(c.stored);
        store->setInt("SS", c.stored);
        load("G", kGraphicsScene);
        frames(2);
        EXPECT_EQ(interactable("Off"), c.off);
        EXPECT_EQ(interactable("On"), c.on);
        EXPECT_EQ(interactable("Low"), c.low);
        EXPECT_EQ(effect(), c.effectOn);
        EXPECT_EQ(store->getInt("SS", -1), c.stored) << "written back unchanged";
    }
}

TEST_F(Graphics, TheLowModeIsOffWithItsOwnButtonGreyed) {
    load("G", kGraphicsScene);
    frames(1);
    auto& prefs = component<GraphicPrefps>("S");
    // The effect is switched on first so that the low mode has something to turn off.
    prefs.ssaoon();
    frames(1);
    EXPECT_TRUE(effect());
    EXPECT_FALSE(interactable("On"));
    prefs.LowButton();
    frames(1);
    EXPECT_FALSE(effect());
    EXPECT_FALSE(interactable("Low"));
    EXPECT_TRUE(interactable("Off"));
    EXPECT_EQ(store->getInt("SS", -1), 2);
    // The component still accepts the call when disabled, but the frame that follows must leave
    // the 2 in the store.
    prefs.setEnabled(false);
    prefs.ssaooff();
    frames(1);
    EXPECT_EQ(store->getInt("SS", -1), 2) << "a mode chosen while switched off is not stored";
}

TEST_F(Graphics, QualityLevelsAndTheUnstoredEffectPair) {
    load("G", kGraphicsScene);
    frames(1);
    auto& setting = component<GraphicSetting>("S");
    // The three levels are called out of order, 1, 3, 2, so each call has to change the level left
    // by the one before.
    setting.Low();
    EXPECT_EQ(app.qualityLevel(), 1);
    setting.High();
    EXPECT_EQ(app.qualityLevel(), 3);
    setting.Nor();
    EXPECT_EQ(app.qualityLevel(), 2);
    setting.ssaoon();
    EXPECT_TRUE(effect());
    EXPECT_FALSE(interactable("On"));
    EXPECT_TRUE(interactable("Off"));
    setting.ssaooff();
    EXPECT_FALSE(effect());
    EXPECT_FALSE(interactable("Off"));
}

TEST_F(Graphics, EnlargingTheResolutionCountsFromTheDisplayEachTime) {
    load("G", kGraphicsScene);
    frames(1);
    auto& res = component<resulation>("S");
    // Created before the presses so that both of their log lines are caught.
    log::Capture capture;
    res.ArtiVoid();
    res.ArtiVoid();
    DisplaySize d = app.displaySize();
    // Two presses give the display size plus 2, not plus 4: with a display 1920 wide, both ask for
    // 1922.
    EXPECT_EQ(app.resolution().width, d.width + 2);
    EXPECT_EQ(app.resolution().height, d.height + 2);
    EXPECT_TRUE(app.fullscreen());
    EXPECT_EQ(std::count(capture.lines().begin(), capture.lines().end(), "arti"), 2);
    res.cozuVoid();
    EXPECT_EQ(app.resolution().width, d.width);
}

TEST_F(Graphics, TheFrameRateIsFixedWhenItsObjectIsCreated) {
    load("F", R"js({"objects": [{"name": "S", "components": [{"type": "FpsMeter"}]}]})js");
    frames(1);
    EXPECT_FALSE(app.vsync());
    EXPECT_EQ(app.targetFrameRate(), 60);
}

}  // namespace
}  // namespace mc::test
