#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_fixture.h"

namespace mc {
namespace {

using test::addFloor;
using test::box;
using test::playerDesc;
using test::standingAt;
using test::walk;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStandingY = 0.92f;  // capsule centre above the floor when standing: half height plus skin

// Lets a freshly placed player settle on the floor under it.
void settle(PhysicsWorld& world, MoverId mover) {
    for (int i = 0; i < 10; ++i) walk(world, mover, {}, kFrame);
}

struct TunnelCase {
    float speed;
    float frameSeconds;
    Vec3 heading;
};

void PrintTo(const TunnelCase& c, std::ostream* os) {
    *os << c.speed << " m/s, frames of " << c.frameSeconds << " s, heading x " << c.heading.x << " z " << c.heading.z;
}

class MoverTunnelling : public testing::TestWithParam<TunnelCase> {};

// A 10 cm wall at x = 2 stops the player at every speed and frame time, also at a slant.
TEST_P(MoverTunnelling, NeverPassesThroughAThinWall) {
    const TunnelCase& c = GetParam();
    PhysicsWorld world;
    addFloor(world);
    world.add(box({0.05f, 2.0f, 20.0f}, 2), {2.0f, 2.0f, 0.0f});
    MoverId player = world.addMover(playerDesc(), standingAt(0.0f, 0.0f, 0.0f));
    settle(world, player);
    Vec3 velocity = c.heading.normalized() * c.speed;
    bool touched = false;
    for (float t = 0.0f; t < 1.5f; t += c.frameSeconds) {
        touched = walk(world, player, velocity, c.frameSeconds).sides || touched;
        ASSERT_LT(world.moverPosition(player).x, 2.0f - 0.05f - 0.4f + 1e-3f) << "at t=" << t;
    }
    EXPECT_TRUE(touched);
    EXPECT_GT(world.moverPosition(player).x, 1.5f) << "stopped short of the wall";
    EXPECT_NEAR(world.moverPosition(player).y, kStandingY, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndFrames, MoverTunnelling,
                         testing::Values(TunnelCase{5.0f, 1.0f / 60.0f, {1.0f, 0.0f, 0.0f}},
                                         TunnelCase{10.0f, 1.0f / 60.0f, {1.0f, 0.0f, 0.0f}},
                                         TunnelCase{10.0f, 1.0f / 30.0f, {1.0f, 0.0f, 0.0f}},
                                         TunnelCase{10.0f, 0.1f, {1.0f, 0.0f, 0.0f}},
                                         TunnelCase{25.0f, 0.1f, {1.0f, 0.0f, 0.0f}},
                                         TunnelCase{10.0f, 0.1f, {1.0f, 0.0f, 0.3f}},
                                         TunnelCase{10.0f, 0.1f, {1.0f, 0.0f, 2.0f}}));

// Walking at 45 degrees into a wall keeps the along-wall part of the motion.
TEST(Mover, SlidesAlongAWall) {
    PhysicsWorld world;
    addFloor(world);
    world.add(box({0.5f, 2.0f, 20.0f}, 2), {1.5f, 2.0f, 0.0f});  // face at x = 1
    MoverId player = world.addMover(playerDesc(), standingAt(0.0f, 0.0f, 0.0f));
    settle(world, player);
    Vec3 velocity = Vec3{1.0f, 0.0f, 1.0f}.normalized() * 4.0f;
    CollisionFlags flags;
    for (int i = 0; i < 60; ++i) flags = walk(world, player, velocity, kFrame);
    Vec3 p = world.moverPosition(player);
    EXPECT_TRUE(flags.sides);
    EXPECT_TRUE(flags.below);
    EXPECT_NEAR(p.x, 1.0f - 0.4f - 0.02f, 0.01f);
    // 2.83 m of along-wall motion asked for; the first 0.6 m before contact went diagonally too.
    EXPECT_GT(p.z, 2.6f);
    EXPECT_NEAR(p.y, kStandingY, 0.03f);
}

// Five 0.2 m steps, 0.3 m deep, up to a landing at 1 m; slow and fast walkers both get up.
TEST(Mover, ClimbsStairsOfTwentyCentimetres) {
    for (float speed : {0.5f, 1.5f, 4.0f, 8.0f}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        PhysicsWorld world;
        addFloor(world);
        for (int i = 1; i <= 5; ++i) {
            float startX = 1.0f + 0.3f * static_cast<float>(i - 1);
            float endX = 12.0f;
            float top = 0.2f * static_cast<float>(i);
            world.add(box({(endX - startX) / 2.0f, top / 2.0f, 1.5f}, 10 + i),
                      {(startX + endX) / 2.0f, top / 2.0f, 0.0f});
        }
        MoverId player = world.addMover(playerDesc(), standingAt(0.0f, 0.0f, 0.0f));
        settle(world, player);
        float seconds = 4.0f / speed + 0.5f;
        for (float t = 0.0f; t < seconds; t += kFrame) walk(world, player, {speed, 0.0f, 0.0f}, kFrame);
        Vec3 p = world.moverPosition(player);
        EXPECT_GT(p.x, 3.5f);
        EXPECT_NEAR(p.y, 1.0f + kStandingY, 0.05f);
        EXPECT_TRUE(world.isGrounded(player));
    }
}

// A 0.5 m ledge is higher than the step offset: a wall.
TEST(Mover, StopsAtALedgeAboveTheStepOffset) {
    PhysicsWorld world;
    addFloor(world);
    world.add(box({2.0f, 0.25f, 2.0f}, 2), {3.0f, 0.25f, 0.0f});  // face at x = 1
    MoverId player = world.addMover(playerDesc(), standingAt(0.0f, 0.0f, 0.0f));
    settle(world, player);
    for (int i = 0; i < 90; ++i) walk(world, player, {3.0f, 0.0f, 0.0f}, kFrame);
    Vec3 p = world.moverPosition(player);
    EXPECT_LT(p.x, 1.0f);
    EXPECT_NEAR(p.y, kStandingY, 0.05f);
}

struct SlopeCase {
    float degrees;
    bool climbs;
};

void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.degrees << " degrees"; }

class MoverSlope : public testing::TestWithParam<SlopeCase> {};

// A ramp starting at x = 1: walkable up to the 45 degree limit, a wall beyond it.
TEST_P(MoverSlope, ClimbsOnlyWithinTheSlopeLimit) {
    const SlopeCase& c = GetParam();
    float angle = c.degrees * kDegToRad;
    PhysicsWorld world;
    addFloor(world);
    // A 20 m plank whose top face starts on the floor at x = 1 and rises towards +x.
    Vec3 along{std::cos(angle), std::sin(angle), 0.0f};
    Vec3 normal{-std::sin(angle), std::cos(angle), 0.0f};
    Vec3 topCentre = Vec3{1.0f, 0.0f, 0.0f} + along * 10.0f;
    world.add(box({10.0f, 0.5f, 3.0f}, 2), topCentre - normal * 0.5f, Quat::axisAngle({0.0f, 0.0f, 1.0f}, angle));
    MoverId player = world.addMover(playerDesc(), standingAt(0.0f, 0.0f, 0.0f));
    settle(world, player);
    int hoveringFrames = 0;  // pushing against a wall-like slope must not lift the player off the floor
    for (int i = 0; i < 180; ++i) {
        CollisionFlags flags = walk(world, player, {3.0f, 0.0f, 0.0f}, kFrame);
        if (!c.climbs && (!flags.below || world.moverPosition(player).y > kStandingY + 0.01f)) ++hoveringFrames;
    }
    EXPECT_EQ(hoveringFrames, 0);
    Vec3 p = world.moverPosition(player);
    if (c.climbs) {
        EXPECT_GT(p.y, kStandingY + 1.0f);
        EXPECT_TRUE(world.isGrounded(player));
    } else {
        EXPECT_NEAR(p.y, kStandingY, 0.05f);
        EXPECT_LT(p.x, 1.0f);
        EXPECT_TRUE(world.lastMoveFlags(player).sides);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, MoverSlope,
                         testing::Values(SlopeCase{15.0f, true}, SlopeCase{30.0f, true}, SlopeCase{40.0f, true},
                                         SlopeCase{50.0f, false}, SlopeCase{60.0f, false}, SlopeCase{75.0f, false}),
                         [](const testing::TestParamInfo<SlopeCase>& info) {
                             return std::to_string(static_cast<int>(info.param.degrees)) + "Degrees";
                         });

// Grounded follows the last move: on the floor, while falling off a ledge, after landing; a jump
// under a low ceiling reports it above.
TEST(Mover, GroundedFollowsTheLastMove) {
    PhysicsWorld world;
    addFloor(world);
    world.add(box({2.0f, 0.5f, 2.0f}, 2), {0.0f, 0.5f, 0.0f});   // a 1 m platform, edge at x = 2
    world.add(box({1.0f, 0.1f, 1.0f}, 3), {-5.0f, 2.4f, 0.0f});  // a low ceiling away from it
    MoverId player = world.addMover(playerDesc(), standingAt(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(world.isGrounded(player)) << "nothing moved yet";
    settle(world, player);
    EXPECT_TRUE(world.isGrounded(player));
    EXPECT_NEAR(world.moverPosition(player).y, 1.0f + kStandingY, 0.01f);

    // Walk off the edge: airborne while falling (the caller accumulates gravity), grounded below.
    float fallSpeed = 0.0f;
    bool wasAirborne = false;
    for (int i = 0; i < 120; ++i) {
        fallSpeed += 9.81f * kFrame;
        CollisionFlags flags = world.move(player, {3.0f * kFrame, -fallSpeed * kFrame, 0.0f});
        if (flags.below) fallSpeed = 0.0f;
        if (world.moverPosition(player).x > 2.5f && world.moverPosition(player).y > kStandingY + 0.1f) {
            wasAirborne = wasAirborne || !world.isGrounded(player);
        }
    }
    EXPECT_TRUE(wasAirborne);
    EXPECT_TRUE(world.isGrounded(player));
    EXPECT_NEAR(world.moverPosition(player).y, kStandingY, 0.01f);

    // Upward moves do not ground; a ceiling stops the rise and sets `above`.
    world.setMoverPosition(player, standingAt(-5.0f, 0.0f, 0.0f));
    settle(world, player);
    CollisionFlags up = world.move(player, {0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(up.above);
    EXPECT_FALSE(up.below);
    EXPECT_FALSE(world.isGrounded(player));
    EXPECT_NEAR(world.moverPosition(player).y + 0.9f, 2.3f - 0.02f, 0.01f);
}

// Placed halfway into a wall (spawn placement, a door closing on it), the next move pushes the
// capsule out on the side its centre is on.
TEST(Mover, PushesItselfOutOfOverlaps) {
    PhysicsWorld world;
    addFloor(world);
    world.add(box({0.5f, 2.0f, 5.0f}, 2), {1.5f, 2.0f, 0.0f});  // faces at x = 1 and 2
    MoverId player = world.addMover(playerDesc(), standingAt(0.8f, 0.0f, 0.0f));
    world.move(player, {0.0f, -0.01f, 0.0f});
    EXPECT_NEAR(world.moverPosition(player).x, 0.6f, 0.01f);
    world.setMoverPosition(player, standingAt(2.15f, -0.1f, 0.0f));  // also sunk into the floor
    world.move(player, {0.0f, -0.01f, 0.0f});
    EXPECT_NEAR(world.moverPosition(player).x, 2.4f, 0.01f);
    EXPECT_GT(world.moverPosition(player).y, 0.9f - 1e-3f) << "out of the floor too";
}

// The mover ignores triggers and disabled colliders; its own capsule is seen by rays, overlaps
// and trigger zones, and its layer lets a ray skip it.
TEST(Mover, IsPartOfTheWorld) {
    PhysicsWorld world;
    addFloor(world);
    ColliderId door = world.add(box({0.1f, 1.5f, 1.0f}, 2), {1.5f, 1.5f, 0.0f});
    ColliderId zone = world.add(box({0.5f, 1.0f, 1.0f}, 3, Motion::Static, true), {3.0f, 1.0f, 0.0f});
    MoverId player = world.addMover(playerDesc(100), standingAt(0.0f, 0.0f, 0.0f));
    settle(world, player);
    for (int i = 0; i < 60; ++i) walk(world, player, {2.0f, 0.0f, 0.0f}, kFrame);
    EXPECT_LT(world.moverPosition(player).x, 1.4f - 0.4f + 1e-3f) << "a closed door blocks";

    world.setEnabled(door, false);  // the door opened
    std::vector<TriggerEvent> seen;
    for (int i = 0; i < 60; ++i) {
        walk(world, player, {2.0f, 0.0f, 0.0f}, kFrame);
        world.step(0.02f);
        for (const TriggerEvent& e : world.triggerEvents()) seen.push_back(e);
    }
    EXPECT_GT(world.moverPosition(player).x, 2.5f) << "the zone does not block";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].kind, TriggerEvent::Kind::Enter);
    EXPECT_EQ(seen[0].trigger, zone);
    EXPECT_EQ(seen[0].other, world.moverCollider(player));
    EXPECT_EQ(seen[0].otherUserId, 100);

    Vec3 at = world.moverPosition(player);
    std::optional<RayHit> bite = world.raycast(at + Vec3{-3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(bite.has_value());
    EXPECT_EQ(bite->userId, 100);
    EXPECT_NEAR(bite->distance, 3.0f - 0.4f, 1e-3f);
    EXPECT_FALSE(world.raycast(at + Vec3{-3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, ~layerBit(8)).has_value());
    std::vector<OverlapHit> near = world.overlapSphere(at, 0.5f, false);
    EXPECT_NE(std::find(near.begin(), near.end(), OverlapHit{world.moverCollider(player), 100}), near.end());

    // A disabled mover stays where it is; removing it ends its trigger pair.
    world.setEnabled(world.moverCollider(player), false);
    EXPECT_EQ(world.move(player, {1.0f, 0.0f, 0.0f}), CollisionFlags{});
    EXPECT_EQ(world.moverPosition(player).x, at.x);
    world.setEnabled(world.moverCollider(player), true);
    world.step(0.02f);
    world.removeMover(player);
    world.step(0.02f);
    ASSERT_EQ(world.triggerEvents().size(), 1u);
    EXPECT_EQ(world.triggerEvents()[0].kind, TriggerEvent::Kind::Exit);
    EXPECT_EQ(world.triggerEvents()[0].otherUserId, 100);
    EXPECT_FALSE(world.contains(player));
}

}  // namespace
}  // namespace mc
