// Firing, damage by body part, reload and the equip sound of one weapon in hand, in a scene with
// physics: the weapon's fire point looks along +z at a mutant 5 m away whose parts stand side by
// side, so moving the fire point sideways aims at another part.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/mouse_capture.h"
#include "engine/nav/nav_components.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/core/holds.h"
#include "game/enemies/Zombie.h"
#include "game/weapons/WeaponSystem.h"
#include "player/player_fixture.h"

namespace mc::test {
namespace {

// Builds a small scene from JSON text, drives the weapon by direct calls or by injected input,
// steps frames, and reads the outcome from the ammo counts, the mutant, the HUD objects and the
// list of requested sounds. The fixture supplies the start state and the accessors; two
// parameterised suites derive from it for the part hit and for the reload counts. The order is
// load, set counts, aim, act, then check, with frames run wherever a result appears in a frame and
// not in the call. Expected values follow from the numbers written in the scene, so the two must
// change together.
constexpr float kWallX = -3.0f, kHeadX = -1.0f, kBodyX = 0.0f, kLegsX = 1.0f, kArmX = 2.0f, kEmptyX = 6.0f;

// The five targets are 0.8 wide and stand 1 or 2 apart with their front faces at z 4.8, so none
// hides another and each x constant runs through a collider's centre. The mutant stands at x 0, so
// its children's local x is also world x. The arm ends at 2.4, which leaves x 6 clear.
std::string weaponScene(int capacity, float interval = 0.5f) {
    // The raw literal is closed and reopened around the two spliced numbers; the commas after them
    // belong to the reopened pieces, and losing one breaks the JSON. Minimum and maximum recoil
    // are equal, which makes the random draw predictable for the recoil test.
    return R"({"objects": [
  {"name": "Systems", "components": [{"type": "AmmoPrefapScript"}, {"type": "AudioSource"}]},
  {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
     {"name": "Mermi", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "Sarjor", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "Cross", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
     {"name": "Spread", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
     {"name": "AdButton", "active": false},
     {"name": "ShotMark", "active": false},
     {"name": "R1", "active": false}, {"name": "R2", "active": false}, {"name": "R3", "active": false},
     {"name": "R4", "active": false}, {"name": "R5", "active": false}, {"name": "R6", "active": false},
     {"name": "R7", "active": false}]},
  {"name": "Wall", "position": [-3, 1, 5], "components": [{"type": "BoxCollider", "size": [0.8, 2, 0.4]}]},
  {"name": "Mutant", "position": [0, 0, 5], "components": [
     {"type": "Zombie", "enabled": false, "agent": ".", "anim": "."},
     {"type": "NavMeshAgent"},
     {"type": "Animator", "bools": ["hit", "attack", "ust", "alt", "head"], "floats": ["hiz"]}],
   "children": [
     {"name": "Head", "tag": "ZombieHead", "position": [-1, 1, 0], "components": [{"type": "BoxCollider", "size": [0.8, 2, 0.4]}]},
     {"name": "Body", "tag": "zombie", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [0.8, 2, 0.4]}]},
     {"name": "Legs", "tag": "zombiealt", "position": [1, 1, 0], "components": [{"type": "BoxCollider", "size": [0.8, 2, 0.4]}]},
     {"name": "Arm", "position": [2, 1, 0], "components": [{"type": "BoxCollider", "size": [0.8, 2, 0.4]}]}]},
  {"name": "Gun", "components": [
     {"type": "Animator", "bools": ["reload", "shotB"], "triggers": ["shot"]},
     {"type": "WeaponSystem", "DeagleBool": true, "APS": "Systems", "damage": 20, "damagealt": 14, "damagehead": 50,
      "toplamSarjor": )" +
           std::to_string(capacity) + R"(, "siradakiAtes": )" + std::to_string(interval) + R"(,
      "reloadMaxZaman": 1.4, "RHitMesafe": 30, "minX": 0.5, "maxX": 0.5, "minY": 2, "maxY": 2,
      "R1t": 1.2, "R2t": 1.0, "R3t": 0.8, "R4t": 0.6, "R5t": 0.4, "R6t": 0.2, "R7t": 0.0,
      "R1": "HUD/R1", "R2": "HUD/R2", "R3": "HUD/R3", "R4": "HUD/R4", "R5": "HUD/R5", "R6": "HUD/R6", "R7": "HUD/R7",
      "EQzaman": 0.25, "seskaynak": "Systems", "sesKaynak": "Systems", "fireSound": "shot_pistol",
      "gunAnim": ".", "camTransform": "Gun/Kick", "firePoint": "Gun/Muzzle", "muzzleFlash": "Gun/Flash",
      "shotDelayGO": "HUD/ShotMark", "mermiText": "HUD/Mermi", "sarjorText": "HUD/Sarjor",
      "MermiReklamButton": "HUD/AdButton", "Cross": ["HUD/Cross", "HUD/Spread"], "CrossBool": true, "CrossRed": "HUD/Cross"}],
   "children": [
     {"name": "Kick"},
     {"name": "Muzzle", "position": [0, 1, 0]},
     {"name": "Flash", "active": false}]}
]})";
}

class WeaponFire : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The list of sounds is not part of the scene, so it is emptied here; otherwise requests
        // left by an earlier test would be counted by soundsOf.
        pendingSounds().clear();
    }
    // Loads the scene and leaves the weapon one frame past the given counts. An empty magazine
    // with rounds in reserve would already begin reloading in that last frame, so a test that
    // wants to see the start of a reload must begin with a round loaded.
    void start(int loaded, int reserve, int capacity, float interval = 0.5f) {
        load("Weapon", weaponScene(capacity, interval));
        frames(1);  // the mirror loads its stored counts at start; the test's counts replace them
        ammo().DeagleBullet = loaded;
        ammo().DeagleMagazine = reserve;
        frames(1);
    }
    WeaponSystem& gun() { return component<WeaponSystem>("Gun"); }
    AmmoPrefapScript& ammo() { return component<AmmoPrefapScript>("Systems"); }
    Zombie& mutant() { return component<Zombie>("Mutant"); }
    // Height 1 is the middle of the colliders, which reach from 0 to 2. The frame afterwards lets
    // the crosshair follow the new aim before a test reads its colour.
    void aimAt(float x) {
        scene().find("Gun/Muzzle")->transform.localPosition = {x, 1.0f, 0.0f};
        frames(1);
    }
    // Counts requests since SetUp without removing them, so the totals within a test add up: a
    // second sound is expected as 2, not 1.
    int soundsOf(const std::string& clip) const {
        return static_cast<int>(std::count_if(pendingSounds().begin(), pendingSounds().end(),
                                              [&](const SoundRequest& r) { return r.clip == clip; }));
    }
    // Reads the object's own flag; an inactive parent would not show here.
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
};

// One place to aim at and what a single shot there must change. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct PartCase {
    const char* name;
    float x;
    float healthLost;
    bool head, upper, lower;
    // Kept apart from healthLost because the untagged arm stops the mutant yet costs it no health.
    bool reachesMutant;  // stopped and marked hit
    bool redCrosshair;
};

class WeaponShotAtPart : public WeaponFire, public ::testing::WithParamInterface<PartCase> {};

TEST_P(WeaponShotAtPart, DamagesByTheTagOfTheColliderHit) {
    const PartCase& c = GetParam();
    start(7, 14, 7);
    aimAt(c.x);
    // Copied before the shot, so it shows the colour that aiming alone gives.
    Color cross = component<UiImage>("HUD/Cross").color;
    EXPECT_EQ(cross.r, c.redCrosshair ? WeaponSystem::kCrossOnTarget.r : 1.0f);
    EXPECT_EQ(cross.g, c.redCrosshair ? 0.0f : 1.0f);

    // Fires within the call. The checks that follow run before another frame, while the flash is
    // still showing.
    gun().FireVoidDown();
    EXPECT_EQ(ammo().DeagleBullet, 6) << "every shot spends a round";
    EXPECT_EQ(soundsOf("shot_pistol"), 1);
    EXPECT_TRUE(active("Gun/Flash"));
    EXPECT_TRUE(active("HUD/ShotMark"));
    // Health starts at 100, so a head shot with damage 50 leaves 50 and a leg shot with damagealt
    // 14 leaves 86.
    EXPECT_FLOAT_EQ(mutant().Healt, 100.0f - c.healthLost);
    EXPECT_EQ(mutant().headdead, c.head);
    EXPECT_EQ(mutant().ustdead, c.upper);
    EXPECT_EQ(mutant().altdead, c.lower);
    EXPECT_EQ(mutant().hit, c.reachesMutant);
    // A hit switches the agent off, which is why the expectation is negated.
    EXPECT_EQ(component<NavMeshAgent>("Mutant").enabled(), !c.reachesMutant);
    EXPECT_EQ(component<Animator>("Mutant").GetBool("hit"), c.reachesMutant);

    frames(WeaponSystem::kFlashFrames);
    EXPECT_FALSE(active("Gun/Flash")) << "the flash shows for a few frames only";
}

// The damages 50, 20 and 14 are damagehead, damage and damagealt of the scene. The arm belongs to
// the mutant but has no tag; the wall is a separate object, so it must leave the mutant untouched.
INSTANTIATE_TEST_SUITE_P(Parts, WeaponShotAtPart,
                         ::testing::Values(PartCase{"Head", kHeadX, 50.0f, true, false, false, true, true},
                                           PartCase{"UpperBody", kBodyX, 20.0f, false, true, false, true, true},
                                           PartCase{"LowerBody", kLegsX, 14.0f, false, false, true, true, true},
                                           PartCase{"UntaggedPartOfMutant", kArmX, 0.0f, false, false, false, true,
                                                    false},
                                           PartCase{"Scenery", kWallX, 0.0f, false, false, false, false, false},
                                           PartCase{"Nothing", kEmptyX, 0.0f, false, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponFire, HeldFireShootsAtOnceThenOncePerIntervalAndStopsOnRelease) {
    start(7, 14, 7, 0.5f);
    aimAt(kBodyX);
    gun().FireButton();
    std::vector<double> shotTimes;
    // Read after the trigger goes down, so the loop records the shots made during frames, the
    // first one included.
    int before = ammo().DeagleBullet;
    for (int i = 0; i < 70; ++i) {  // 70 frames: a little over 1.1 s
        frames(1);
        if (ammo().DeagleBullet != before) shotTimes.push_back(Time::time);
        before = ammo().DeagleBullet;
    }
    ASSERT_EQ(shotTimes.size(), 3u) << "at once, after 0.5 s and after 1 s";
    // Shots fall on frame boundaries, so the gap may differ from 0.5 s by up to a frame and a
    // half.
    EXPECT_NEAR(shotTimes[1] - shotTimes[0], 0.5, 1.5 / 60.0);
    EXPECT_NEAR(shotTimes[2] - shotTimes[1], 0.5, 1.5 / 60.0);
    // Three body shots of 20 take 100 down to 40.
    EXPECT_FLOAT_EQ(mutant().Healt, 40.0f);

    gun().FireStopButton();
    int left = ammo().DeagleBullet;
    frames(60);
    EXPECT_EQ(ammo().DeagleBullet, left);
}

// Tries both ways of acting under a hold, the trigger and the R key, for 60 frames, twice the
// firing interval, so a shot merely delayed by the interval would show.
TEST_F(WeaponFire, AHeldPlayerNeitherFiresNorReloads) {
    start(7, 14, 7, 0.5f);
    aimAt(kBodyX);
    HoldToken still = playerInputHold().take();
    gun().FireButton();
    frameInput().update({InputEvent::keyDown(Key::R)});
    frames(60);
    EXPECT_EQ(ammo().DeagleBullet, 7);
    EXPECT_FALSE(gun().reload);
    still.release();
    // Starts an input frame without events, so the earlier press of R is no longer new when the
    // hold ends and the next frame tests the trigger alone.
    frameInput().update({});
    frames(1);
    EXPECT_EQ(ammo().DeagleBullet, 6) << "the trigger still down fires once the hold is given back";
    gun().FireStopButton();
    // The input state is reached through a free function and not through the scene, so R is
    // cleared here to keep it from staying down for later tests.
    frameInput() = InputState{};
}

TEST_F(WeaponFire, AQuickClickWithItsReleaseInTheSameFrameFiresOneShot) {
    start(7, 14, 7);
    aimAt(kBodyX);
    mouseCapture().capture();
    // Press and release arrive in one update, so the button is already up when the weapon's frame
    // runs; the shot must come from the press itself, not from the button's state.
    frameInput().update(
        {InputEvent::mouseDown(MouseButton::Left, {640, 360}), InputEvent::mouseUp(MouseButton::Left, {640, 360})});
    frames(1);
    EXPECT_EQ(ammo().DeagleBullet, 6);
    frameInput().update({});
    // A full second, long enough for two more shots at the 0.5 s interval if the trigger had
    // stayed down.
    frames(60);
    EXPECT_EQ(ammo().DeagleBullet, 6) << "the click was let go: no burst follows";
    mouseCapture().release();
    frameInput() = InputState{};
}

// The scene fixes the draws at 0.5 for X and 2 for Y. The Y draw turns the object about its x axis
// and the X draw about its y axis, both negated, giving -2 and -0.5 degrees.
TEST_F(WeaponFire, RecoilTurnsTheKickObjectByTheDrawnAngles) {
    start(7, 14, 7);
    gun().FireVoidDown();
    Vec3 e = scene().find("Gun/Kick")->transform.localEulerDegrees();
    EXPECT_NEAR(e.x, -2.0f, 1e-3f);
    EXPECT_NEAR(e.y, -0.5f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

// Counts before and after one reload. With byHand false, loaded must be 1, because the test
// expects a single shot to leave the magazine at 0.
struct ReloadCase {
    const char* name;
    int loaded, reserve, capacity;
    bool byHand;  // otherwise one shot empties the magazine and the reload starts itself
    int loadedAfter, reserveAfter;
};

class WeaponReload : public WeaponFire, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(WeaponReload, FillsFromTheReserveOnlyOnceTheReloadTimeHasRunOut) {
    const ReloadCase& c = GetParam();
    start(c.loaded, c.reserve, c.capacity);
    aimAt(kEmptyX);
    if (c.byHand) {
        gun().ReloadVoid();
    } else {
        gun().FireVoidDown();
        EXPECT_EQ(ammo().DeagleBullet, 0);
        // The shot that empties the magazine does not start the reload itself; the next frame
        // does.
        EXPECT_FALSE(gun().reload);
    }
    frames(1);
    EXPECT_TRUE(gun().reload);
    // Taken after the reload has begun, so both ways of starting it are compared with their own
    // counts: 0 loaded after the last shot, c.loaded by hand.
    int loadedNow = ammo().DeagleBullet, reserveNow = ammo().DeagleMagazine;
    // About 78 frames, or 1.3 s, which stays short of the 1.4 s reload even with the frame before.
    // The 12 frames further down bring the total to about 1.5 s, past the end.
    frames(static_cast<int>(1.3f * 60.0f));
    EXPECT_TRUE(gun().reload) << "still reloading before the full time";
    EXPECT_EQ(ammo().DeagleBullet, loadedNow);
    EXPECT_EQ(ammo().DeagleMagazine, reserveNow);
    frames(12);
    EXPECT_FALSE(gun().reload);
    EXPECT_EQ(ammo().DeagleBullet, c.loadedAfter);
    EXPECT_EQ(ammo().DeagleMagazine, c.reserveAfter);
    // The countdown is back at its full value, ready for the next reload.
    EXPECT_FLOAT_EQ(gun().reloadZaman, gun().reloadMaxZaman);
    EXPECT_EQ(component<Text>("HUD/Mermi").text, std::to_string(c.loadedAfter));
    EXPECT_EQ(component<Text>("HUD/Sarjor").text, std::to_string(c.reserveAfter));
}

// The rounds moved are the smaller of the free space and the reserve: 3 of 7 with 20 in reserve
// takes 4 and leaves 16, while 2 of 7 with 3 in reserve takes all 3 and ends at 5. A full magazine
// moves nothing but still runs the whole reload time.
INSTANTIATE_TEST_SUITE_P(Counts, WeaponReload,
                         ::testing::Values(ReloadCase{"LastRoundShotReloadsItself", 1, 5, 7, false, 5, 0},
                                           ReloadCase{"ByHandFillsTheMagazine", 3, 20, 7, true, 7, 16},
                                           ReloadCase{"ByHandWithAFullMagazine", 7, 10, 7, true, 7, 10},
                                           ReloadCase{"ShortReserveEmptiesIntoIt", 2, 3, 7, true, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Half a second into the reload 0.9 s are left, below the thresholds 1.2 and 1.0 but above 0.8, so
// R1 and R2 show and R3 does not. Another second passes the end, and the finished reload hides
// them all.
TEST_F(WeaponFire, ReloadSegmentsAppearAsTheTimeLeftPassesEachThreshold) {
    start(3, 20, 7);
    gun().ReloadVoid();
    frames(1);  // 1.4 s left: above every threshold but none
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(active("HUD/R" + std::to_string(n))) << n;
    frames(30);  // about 0.9 s left: the first two thresholds are passed
    EXPECT_TRUE(active("HUD/R1"));
    EXPECT_TRUE(active("HUD/R2"));
    EXPECT_FALSE(active("HUD/R3"));
    frames(60);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(active("HUD/R" + std::to_string(n))) << "hidden after completion " << n;
}

TEST_F(WeaponFire, WhileReloadingTheCrosshairStaysWhiteAndNothingFires) {
    start(3, 20, 7);
    aimAt(kBodyX);
    // Confirms the crosshair is on target first, so the white seen later comes from the reload and
    // not from a missed aim.
    EXPECT_EQ(component<UiImage>("HUD/Cross").color.g, 0.0f);
    gun().ReloadVoid();
    gun().FireButton();
    frames(10);
    EXPECT_EQ(component<UiImage>("HUD/Cross").color.g, 1.0f);
    EXPECT_EQ(ammo().DeagleBullet, 3);
    EXPECT_FLOAT_EQ(mutant().Healt, 100.0f);
}

TEST_F(WeaponFire, EmptyMagazineAndReserveShowTheAdButtonAndNeverReload) {
    start(0, 0, 7);
    gun().FireButton();
    // Two seconds with the trigger down, four firing intervals, so a click repeated at the firing
    // rate would be counted more than once.
    frames(120);
    EXPECT_TRUE(active("HUD/AdButton"));
    EXPECT_FALSE(gun().reload);
    EXPECT_EQ(soundsOf("shot_pistol"), 0);
    EXPECT_EQ(soundsOf("empty_click"), 1) << "one click for the held press";
    gun().FireStopButton();
    frames(1);
    gun().FireButton();
    frames(1);
    EXPECT_EQ(soundsOf("empty_click"), 2) << "and one for the next";
    gun().FireStopButton();
    // The count is changed directly, with no call to the weapon: the next frame must notice the
    // new reserve, hide the button and start the reload by itself.
    ammo().DeagleMagazine = 21;  // a rewarded refill
    frames(1);
    EXPECT_FALSE(active("HUD/AdButton"));
    EXPECT_TRUE(gun().reload);
}

TEST_F(WeaponFire, EquipSoundPlaysOnceAfterAppearingAndAgainAfterTheHandler) {
    load("Weapon", weaponScene(7));
    scene().find("Gun")->setActive(false);
    // Half a second, twice the 0.25 s delay, so time counted while inactive would already have
    // played the sound.
    frames(30);
    EXPECT_EQ(soundsOf("equip"), 0) << "time counts only while the weapon is active";
    scene().find("Gun")->setActive(true);
    frames(14);  // the start frame, then 13 frames: 0.217 s of active time
    EXPECT_EQ(soundsOf("equip"), 0);
    // Brings the active time to 16 frames, about 0.267 s, just past the 0.25 s delay.
    frames(3);
    EXPECT_EQ(soundsOf("equip"), 1);
    frames(60);
    EXPECT_EQ(soundsOf("equip"), 1) << "once";
    // Restarts the delay, so the second sound is due after another 0.25 s; 17 frames are about
    // 0.283 s.
    gun().eqSoundVoid();
    frames(17);
    EXPECT_EQ(soundsOf("equip"), 2);
}

}  // namespace
}  // namespace mc::test
