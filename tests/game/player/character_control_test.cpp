// CharacterControl on a body in a running scene: ground speeds by stick direction, the walking
// indication's thresholds, water footsteps, gravity, the pitch clamp, the turn, the look-speed buttons.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/core/holds.h"
#include "game/player/CharacterControl.h"
#include "player_fixture.h"

namespace mc::test {
namespace {

class Body : public PlayerFixture {
protected:
    CharacterControl& control() { return component<CharacterControl>("Body"); }
    Vec3 bodyAt() { return scene().find("Body")->transform.position(); }
    bool walkingShown() {
        bool gun = component<Animator>("Gun").GetBool("hiz2");
        EXPECT_EQ(component<Animator>("RifleCross").GetBool("hizch"), gun);
        EXPECT_EQ(component<Animator>("ShotgunCross").GetBool("hizch"), gun);
        return gun;
    }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    void settle() { frames(20); }
};

struct SpeedCase {
    const char* name;
    Vec2 stick;
    Vec3 localDirection;  // in the body's frame: x right, z forward
    bool walkingShown;
};

class GroundSpeed : public Body, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(GroundSpeed, FullStickMovesAtWalkingSpeedAndOnlyForwardAndBackShowWalking) {
    // Yawed 90 degrees: the body's forward is world +x, its right world -z.
    load("Play", bodyScene(90.0f));
    settle();
    Vec3 from = bodyAt();
    for (int i = 0; i < 60; ++i) {
        control().RunAxis = GetParam().stick;
        frames(1);
    }
    Vec3 moved = bodyAt() - from;
    Vec3 expected = Vec3{GetParam().localDirection.z, 0.0f, -GetParam().localDirection.x} * 7.5f;
    EXPECT_NEAR(moved.x, expected.x, 0.1f);
    EXPECT_NEAR(moved.z, expected.z, 0.1f);
    EXPECT_NEAR(moved.y, 0.0f, 0.05f);
    EXPECT_EQ(walkingShown(), GetParam().walkingShown);
    EXPECT_EQ(active("Asphalt"), GetParam().walkingShown);
    EXPECT_FALSE(active("WaterSteps"));
}

INSTANTIATE_TEST_SUITE_P(Sticks, GroundSpeed,
                         ::testing::Values(SpeedCase{"forward", {0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, true},
                                           SpeedCase{"back", {0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, true},
                                           SpeedCase{"right", {1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false},
                                           SpeedCase{"left", {-1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Body, LeftShiftRunsAtRunningSpeed) {
    load("Play", bodyScene(0.0f));
    settle();
    input({InputEvent::keyDown(Key::LeftShift)});
    Vec3 from = bodyAt();
    for (int i = 0; i < 60; ++i) {
        control().RunAxis = {0.0f, 1.0f};
        frames(1);
    }
    EXPECT_NEAR((bodyAt() - from).z, 11.5f, 0.15f);
}

TEST_F(Body, TheWalkingIndicationHoldsBetweenItsThresholds) {
    load("Play", bodyScene(0.0f));
    settle();
    // Forward speed = 7.5 x stick: 0.03 gives 0.225 (between), 0.01 gives 0.075 (off), 0.05 gives 0.375 (on).
    struct Step {
        float stickY;
        bool shown;
    };
    const Step steps[] = {{1.0f, true},   {0.03f, true}, {0.0134f, true}, {0.01f, false},
                          {0.03f, false}, {0.05f, true}, {0.0f, false},   {-0.001f, true}};
    for (const Step& s : steps) {
        control().RunAxis = {0.0f, s.stickY};
        frames(1);
        EXPECT_EQ(walkingShown(), s.shown) << "stick " << s.stickY;
        EXPECT_EQ(active("Asphalt"), s.shown) << "stick " << s.stickY;
    }
}

TEST_F(Body, WaterZonesSwitchTheFootstepsAndLeavingSwitchesBackWhenWalking) {
    load("Play", bodyScene(90.0f));  // facing +x, towards the water at x = 20
    settle();
    auto walkFor = [&](int n, float stick) {
        for (int i = 0; i < n; ++i) {
            control().RunAxis = {0.0f, stick};
            frames(1);
        }
    };
    walkFor(60 * 2 + 30, 1.0f);  // 18.75 m: x = 18.75, inside the zone (17..23)
    EXPECT_TRUE(control().waterbool);
    EXPECT_TRUE(active("WaterSteps"));
    EXPECT_FALSE(active("Asphalt"));

    walkFor(60, 1.0f);  // out at x = 26
    EXPECT_FALSE(control().waterbool);
    EXPECT_TRUE(active("Asphalt"));
    EXPECT_FALSE(active("WaterSteps"));

    // Standing still in the water shows no footsteps at all.
    walkFor(48, -1.0f);
    walkFor(5, 0.0f);
    EXPECT_TRUE(control().waterbool);
    EXPECT_FALSE(active("WaterSteps"));
    EXPECT_FALSE(active("Asphalt"));
}

TEST_F(Body, GravityPullsUntilGroundedAndTheLandingSpeedStays) {
    load("Play", bodyScene(0.0f, 3.0f));
    frames(1);
    EXPECT_GT(bodyAt().y, 2.9f);
    frames(60);
    EXPECT_NEAR(bodyAt().y, 0.0f, 0.05f);
    float landing = control().moveDirectionNow().y;
    EXPECT_LT(landing, -5.0f);  // about sqrt(2 g h) for 3 m at 20 m/s²
    frames(30);
    EXPECT_EQ(control().moveDirectionNow().y, landing);
    EXPECT_NEAR(bodyAt().y, 0.0f, 0.05f);
}

TEST_F(Body, PitchStopsAtTheLimitAndTurnsBackAtOnce) {
    load("Play", bodyScene(0.0f));
    settle();
    GameObject& camera = *scene().find("Body/Camera");
    for (int i = 0; i < 10; ++i) {
        control().LookAxis = {0.0f, 10.0f};  // a drag up: 20 degrees a frame
        frames(1);
    }
    EXPECT_FLOAT_EQ(control().pitchDegrees(), -45.0f);
    // Looking up: the camera's forward rises at 45 degrees.
    Vec3 aim = camera.transform.forward();
    EXPECT_NEAR(aim.y, std::sin(45.0f * kDegToRad), 1e-4f);
    control().LookAxis = {0.0f, -5.0f};
    frames(1);
    EXPECT_FLOAT_EQ(control().pitchDegrees(), -35.0f);
    control().LookAxis = {};

    // A drag right turns the body right by lookSpeed degrees a pixel; the camera does not roll.
    control().LookAxis = {15.0f, 0.0f};
    frames(1);
    control().LookAxis = {};
    frames(1);
    Vec3 facing = scene().find("Body")->transform.forward();
    EXPECT_NEAR(facing.x, std::sin(30.0f * kDegToRad), 1e-4f);
    EXPECT_NEAR(facing.z, std::cos(30.0f * kDegToRad), 1e-4f);
    EXPECT_NEAR(camera.transform.right().y, 0.0f, 1e-5f);
}

// canMove off, or the player's input held (a conversation, the loading screen).
class Frozen : public Body, public ::testing::WithParamInterface<bool> {};

TEST_P(Frozen, FreezesWalkingAndLookingButNotFalling) {
    load("Play", bodyScene(0.0f, 2.0f));
    HoldToken still;
    if (GetParam())
        still = playerInputHold().take();
    else
        control().canMove = false;
    for (int i = 0; i < 60; ++i) {
        control().RunAxis = {0.0f, 1.0f};
        control().LookAxis = {10.0f, 10.0f};
        frames(1);
    }
    Vec3 p = bodyAt();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 0.05f);
    EXPECT_EQ(control().pitchDegrees(), 0.0f);
    EXPECT_NEAR(scene().find("Body")->transform.forward().z, 1.0f, 1e-5f);
    still.release();
    control().canMove = true;
    control().LookAxis = {};
    for (int i = 0; i < 10; ++i) {
        control().RunAxis = {0.0f, 1.0f};
        frames(1);
    }
    EXPECT_GT(bodyAt().z, 0.5f) << "free again";
}

INSTANTIATE_TEST_SUITE_P(Ways, Frozen, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "InputHeld" : "CanMoveOff"); });

TEST_F(Body, LookSpeedButtonsStepByATenthWithinTheirBounds) {
    load("Play", bodyScene(0.0f));
    frames(1);
    CharacterControl& c = control();
    c.SenArt();
    EXPECT_FLOAT_EQ(c.lookSpeed, 2.0f);  // raising works only below 1
    for (int i = 0; i < 19; ++i) c.SenEks();
    EXPECT_NEAR(c.lookSpeed, 0.1f, 1e-4f);
    float floor = c.lookSpeed;
    for (int i = 0; i < 5; ++i) c.SenEks();
    EXPECT_EQ(c.lookSpeed, floor);
    int raises = 0;
    for (float before = -1.0f; before != c.lookSpeed && raises < 100; ++raises) {
        before = c.lookSpeed;
        c.SenArt();
    }
    EXPECT_NEAR(c.lookSpeed, 1.1f, 1e-4f);
    EXPECT_EQ(raises, 11);  // ten steps of 0.1, then one press that changes nothing
    frames(1);
    EXPECT_EQ(component<Text>("Canvas/Sens").text, "1.1");
}

}  // namespace
}  // namespace mc::test
