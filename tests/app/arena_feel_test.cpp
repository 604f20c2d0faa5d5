// How fighting feels in the combat arena's real rig: the view kicks with a shot and settles, the
// gun goes down while a grenade leaves the hand, and the panels never lie over each other.
#include <algorithm>
#include <cmath>

#include "arena_fixture.h"
#include "game/core/PauseGAME.h"
#include "game/weapons/WeaponSystem.h"

namespace mc {
namespace {

using ArenaFeel = ArenaFixture;

float pitchDegrees(Vec3 forward) { return std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * kRadToDeg; }

TEST_F(ArenaFeel, EachShotKicksTheViewUpWithinTheWeaponsRangeAndItSettlesBack) {
    GameObject* camera = scene().find("Rig/Player/Body/Pivot/Camera");
    WeaponSystem* deagle = scene().find("Rig/Player/Body/Pivot/Camera/WeaponHolder/Deagle")->getComponent<WeaponSystem>();
    ASSERT_TRUE(camera && deagle && deagle->isLive());
    float rest = pitchDegrees(camera->transform.forward());
    deagle->FireVoidDown();
    float kicked = pitchDegrees(camera->transform.forward()) - rest;
    EXPECT_GE(kicked, deagle->minY - 0.01f) << "the view itself turns, not only the gun";
    EXPECT_LE(kicked, deagle->maxY + 0.01f);
    frames(60);
    EXPECT_NEAR(pitchDegrees(camera->transform.forward()), rest, 0.05f) << "and comes back to rest";
}

TEST_F(ArenaFeel, TheGunGoesDownWhileAGrenadeIsThrown) {
    GameObject* holder = scene().find("Rig/Player/Body/Pivot/Camera/WeaponHolder");
    Vec3 rest = holder->transform.localPosition;
    run("press GrenadeLaunch.GrenadeButtonVoid\n");
    frames(15);
    EXPECT_LT(holder->transform.localPosition.y, rest.y - 0.2f) << "out of the way of the throwing hand";
    frames(60);
    EXPECT_NEAR(holder->transform.localPosition.y, rest.y, 1e-3f) << "back up once the grenade is away";
}

TEST_F(ArenaFeel, OnePanelAtATimeThePauseMenuOverTheWeaponPanelNeverUnder) {
    run("press PauseGAME.WeaponSelectVoid\n");
    ASSERT_TRUE(active("Rig/Menus/GunsSelectPanel"));
    press({InputEvent::keyDown(Key::Escape)});
    EXPECT_TRUE(active("Rig/Menus/PauseMenu"));
    EXPECT_FALSE(active("Rig/Menus/GunsSelectPanel")) << "the weapon panel gives way";
    EXPECT_EQ(Time::timeScale, 0.0f);
    // The weapon panel does not open over the pause menu, nor would it speed the pause up.
    scene().find("Rig/Systems")->getComponent<PauseGAME>()->WeaponSelectVoid();
    EXPECT_FALSE(active("Rig/Menus/GunsSelectPanel"));
    EXPECT_EQ(Time::timeScale, 0.0f);
}

}  // namespace
}  // namespace mc
