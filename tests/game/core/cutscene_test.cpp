// The two cutscene components on the commented sample scene: the view and the controller handed
// over for CutTime of game time, once (CutScene) or on every entry (CutScene2).
#include <fstream>
#include <sstream>

#include "engine/core/time.h"
#include "game/core/holds.h"
#include "game/player/CharacterControl.h"
#include "support/world_fixture.h"

namespace mc::test {
namespace {

// Fixture for the sample scene: it loads the content file as "Sample", then moves the player by
// hand and lets frames pass, so entering a zone is the only trigger a test gives.
struct Cutscenes : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        std::ifstream in(std::string(MC_SOURCE_ROOT) + "/content/samples/cutscene.json");
        std::stringstream text;
        text << in.rdbuf();
        load("Sample", text.str());
        frames(10);
    }
    void TearDown() override {
        // The time scale is a static that outlives the scene, so it is reset here even when a test
        // stops while paused.
        Time::timeScale = 1.0f;
        WorldFixture::TearDown();
    }
    bool active(const char* path) {
        // An object that has been destroyed counts as inactive here; exists() tells the two apart.
        GameObject* o = scene().find(path);
        return o && o->activeSelf();
    }
    bool exists(const char* path) { return scene().find(path) != nullptr; }
    bool controllerOn() { return component<CharacterControl>("Player").enabled(); }
    void standAt(Vec3 p) {
        scene().find("Player")->transform.setPosition(p);
        frames(2);
    }
    // Sixty frames make a second; the added half rounds to the nearest frame, so 3.8 s gives 228
    // and not 227 after a float error.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    bool onCutscene(const char* camera) {
        return active(camera) && !active("Player/Camera") && !controllerOn() && playerInputHeld();
    }
    bool backInPlay() { return active("Player/Camera") && controllerOn() && !playerInputHeld(); }
};

TEST_F(Cutscenes, TheViewComesBackAfterCutTimeAndTheZoneIsGone) {
    standAt({0.0f, 0.0f, 6.0f});
    EXPECT_TRUE(onCutscene("StreetCam"));
    // With the two frames of standAt this is frame 230, about 3.83 s after the move; the next wait
    // reaches frame 248, about 4.13 s, so the return must fall between them.
    seconds(3.8f);
    EXPECT_TRUE(onCutscene("StreetCam"));
    seconds(0.3f);
    EXPECT_TRUE(backInPlay());
    EXPECT_FALSE(exists("StreetCam"));
    EXPECT_FALSE(exists("StreetZone"));
    standAt({0.0f, 0.0f, 0.0f});
    standAt({0.0f, 0.0f, 6.0f});
    EXPECT_TRUE(backInPlay()) << "walking through the same place again starts nothing";
}

TEST_F(Cutscenes, PausingDuringTheCutsceneExtendsItByThePausedTime) {
    standAt({0.0f, 0.0f, 6.0f});
    seconds(1.0f);
    Time::timeScale = 0.0f;
    // These 120 frames must not count: 2 + 60 + 168 unpaused frames again make 230, the same point
    // as in the test above.
    seconds(2.0f);
    Time::timeScale = 1.0f;
    seconds(2.8f);
    EXPECT_TRUE(onCutscene("StreetCam"));
    seconds(0.3f);
    EXPECT_TRUE(backInPlay());
}

TEST_F(Cutscenes, TheSecondKindBringsItsArrivalAndPlaysOnEveryEntry) {
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        standAt({-4.0f, 0.0f, 10.0f});
        EXPECT_TRUE(onCutscene("GateCam"));
        EXPECT_TRUE(active("Squad"));
        seconds(3.1f);
        EXPECT_TRUE(backInPlay());
        EXPECT_FALSE(active("GateCam"));
        EXPECT_TRUE(active("Squad")) << "who arrived stays";
        EXPECT_TRUE(exists("GateZone"));
        // Leaving the zone is what makes the second pass of the loop a new entry.
        standAt({0.0f, 0.0f, 0.0f});
    }
}

}  // namespace
}  // namespace mc::test
