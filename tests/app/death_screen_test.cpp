// The death screen of the combat arena as a desktop player meets it: the mouse comes back, Esc
// does not pause under the game-over panel, Enter plays again, and playing again or a revival
// always goes on at normal speed.
#include <algorithm>
#include <cmath>
#include <memory>

#include "arena_fixture.h"
#include "game/ads/AdController.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/enemies/Zombie.h"
#include "game/player/PlayerHealth.h"

namespace mc {
namespace {

struct DeathScreen : ArenaFixture {
    PlayerHealth& health() {
        PlayerHealth* found = nullptr;
        scene().forEachObject([&](GameObject& o) {
            if (!found) found = o.getComponent<PlayerHealth>();
        });
        EXPECT_TRUE(found);
        return *found;
    }
    int count(const log::Capture& log, const std::string& line) {
        return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), line));
    }
    // Bitten until dead, as the mutant's arm would.
    void die() {
        GameObject* arm = scene().find("Mutants/Left/Mutant2/UpperBody");
        ASSERT_TRUE(arm);
        scene().find("Rig/Systems")->getComponent<PlayerPrefHealt>()->PlayerHealt = 10;
        health().onTriggerEnter({arm});
        ASSERT_TRUE(active("Rig/Menus/GameOverPanel"));
    }
};

TEST_F(DeathScreen, DyingFreesTheMouseAndIsLoggedOncePerDeath) {
    log::Capture logged;
    die();
    EXPECT_FALSE(mouseCapture().captured()) << "the game-over buttons need the pointer";
    for (int i = 0; i < 3; ++i) {
        health().onTriggerEnter({scene().find("Mutants/Left/Mutant2/UpperBody")});
        frames(1);
    }
    EXPECT_EQ(count(logged, "öldün"), 1);
    health().resurrectVoid();
    frames(70);  // past the protected second
    die();
    EXPECT_EQ(count(logged, "öldün"), 2) << "a second death is a new death";
}

TEST_F(DeathScreen, EscDoesNotPauseUnderTheGameOverPanelAndPlayingAgainRunsAtNormalSpeed) {
    die();
    press({InputEvent::keyDown(Key::Escape)});
    EXPECT_FALSE(active("Rig/Menus/PauseMenu"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    run("press PlayerHealth.TekrarOyna\n");
    // A reloaded arena that runs: its tap-to-play comes after seven seconds of game time.
    run("wait 7.3\nexpect-active PauseGAME.TaptoPlayButton\n");
}

TEST_F(DeathScreen, DyingInTheWeaponPanelsSlowMotionClosesItAndEitherWayOnIsAtNormalSpeed) {
    for (const char* way : {"revive", "play again"}) {
        SCOPED_TRACE(way);
        run("press PauseGAME.WeaponSelectVoid\n");
        ASSERT_FLOAT_EQ(Time::timeScale, 0.3f);
        die();
        frames(1);
        EXPECT_FALSE(active("Rig/Menus/GunsSelectPanel"));
        EXPECT_EQ(Time::timeScale, 1.0f);
        // Whatever else set the pace, the way on restores it.
        Time::timeScale = 0.0f;
        if (std::string(way) == "revive") {
            health().resurrectVoid();
            EXPECT_EQ(Time::timeScale, 1.0f);
            EXPECT_FALSE(active("Rig/Menus/GameOverPanel"));
            frames(70);
        } else {
            health().TekrarOyna();
            EXPECT_EQ(Time::timeScale, 1.0f);
            play();
        }
    }
}

TEST_F(DeathScreen, EnterOrTheGamepadsAPlaysAgain) {
    for (InputEvent key : {InputEvent::keyDown(Key::Enter), InputEvent::gamepadDown(GamepadButton::South)}) {
        die();
        press({key});
        EXPECT_FALSE(health().dead()) << "a fresh arena";
        EXPECT_TRUE(active("Rig/Menus/LoadingPanel"));
        EXPECT_EQ(scene().find("Rig/Systems")->getComponent<PlayerPrefHealt>()->PlayerHealt, 100);
        play();
    }
}

TEST_F(DeathScreen, ARevivedPlayerRisesWithTheMutantsAroundPushedOutOfReach) {
    Vec3 at = scene().find("Rig/Player/Body")->transform.position();
    std::vector<Zombie*> near;
    float offsets[][2] = {{1.0f, 0.0f}, {0.0f, -1.5f}, {-2.0f, 2.0f}};
    int i = 0;
    scene().forEachObject([&](GameObject& o) {
        if (Zombie* z = o.getComponent<Zombie>(); z && i < 3) {
            o.transform.setPosition({at.x + offsets[i][0], o.transform.position().y, at.z + offsets[i][1]});
            near.push_back(z);
            ++i;
        }
    });
    ASSERT_EQ(near.size(), 3u);
    die();
    health().resurrectVoid();
    for (Zombie* z : near) {
        Vec3 p = z->transform().position();
        float d = std::hypot(p.x - at.x, p.z - at.z);
        EXPECT_GE(d, PlayerHealth::kPushDistance - 0.01f) << z->gameObject().path();
    }
    // The protected second passes with nobody in reach: the player is still standing after it.
    frames(75);
    EXPECT_FALSE(health().dead());
}

}  // namespace
}  // namespace mc

namespace mc {
namespace {

TEST_F(DeathScreen, ReviveRevivesOnlyOnceItsVideoWasWatchedToTheEnd) {
    // The arena's video has loaded by now; the first death finds it spent and the next still loading.
    game.ads().service().settings().loadDelaySeconds = 30.0f;
    AdController* ads = scene().find("Rig/Ads")->getComponent<AdController>();
    ASSERT_TRUE(ads && ads->rewardedAd);
    ads->ShowRewardedAd();
    frames(130);
    run("press RewardedVideo/Panel/Close\n");
    ASSERT_FALSE(ads->rewardedAd);

    die();
    frames(1);  // the game-over buttons follow the panel
    run("press Rig/HealthHud/Canvas/GameOver/Revive\n");
    frames(60);
    EXPECT_TRUE(health().dead()) << "no video, no revival";
    EXPECT_EQ(scene().find("Rig/Systems")->getComponent<PlayerPrefHealt>()->PlayerHealt, 0);
}

TEST_F(DeathScreen, ReviveWaitsForTheWholeVideoAndThePlayerRisesAsItCloses) {
    die();
    frames(1);  // the game-over buttons follow the panel
    run("press Rig/HealthHud/Canvas/GameOver/Revive\n");
    frames(60);
    EXPECT_TRUE(health().dead()) << "half the video";
    frames(70);
    EXPECT_TRUE(health().dead()) << "watched, not yet closed";
    run("press RewardedVideo/Panel/Close\n");
    frames(1);
    EXPECT_FALSE(health().dead());
    EXPECT_EQ(scene().find("Rig/Systems")->getComponent<PlayerPrefHealt>()->PlayerHealt, 50);
    EXPECT_TRUE(health().resurectBool) << "the protected second starts as the player rises";
}

}  // namespace
}  // namespace mc
