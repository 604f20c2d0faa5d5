#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_fixture.h"

namespace mc {
namespace {

using test::addFloor;
using test::box;
using test::sphere;

constexpr float kStep = 0.02f;

// A crate dropped from 3 m comes to rest on the floor; its pose is its object's origin, so a
// collider offset from the origin leaves the origin offset too.
TEST(RigidBody, FallsAndRestsOnTheFloor) {
    PhysicsWorld world;
    addFloor(world);
    EXPECT_EQ(world.gravity(), (Vec3{0.0f, -9.81f, 0.0f}));
    ColliderDesc crate = box({0.25f, 0.25f, 0.25f}, 5, Motion::Dynamic);
    crate.center = {0.0f, 0.25f, 0.0f};  // origin at the crate's bottom
    crate.mass = 20.0f;
    ColliderId id = world.add(crate, {0.0f, 3.0f, 0.0f});
    world.step(kStep);
    EXPECT_LT(world.velocity(id).y, 0.0f);
    for (int i = 0; i < 150; ++i) world.step(kStep);
    EXPECT_NEAR(world.pose(id).position.y, 0.0f, 0.02f);
    EXPECT_NEAR(world.velocity(id).length(), 0.0f, 0.05f);

    // Velocity and impulses act on dynamic bodies only.
    ColliderId wall = world.add(box({1.0f, 1.0f, 1.0f}, 6), {5.0f, 1.0f, 0.0f});
    world.setVelocity(wall, {1.0f, 0.0f, 0.0f});
    world.addImpulse(wall, {100.0f, 0.0f, 0.0f});
    world.step(kStep);
    EXPECT_EQ(world.pose(wall).position, (Vec3{5.0f, 1.0f, 0.0f}));
    EXPECT_EQ(world.velocity(wall), (Vec3{}));
}

// After resting long enough to fall asleep, an impulse still moves the body.
TEST(RigidBody, ImpulseWakesASleepingBody) {
    PhysicsWorld world;
    addFloor(world);
    ColliderId ball = world.add(sphere(0.2f, 5, Motion::Dynamic), {0.0f, 0.2f, 0.0f});
    for (int i = 0; i < 250; ++i) world.step(kStep);  // 5 s: well past the 2 s it takes to sleep
    world.addImpulse(ball, {0.0f, 5.0f, 0.0f});       // 1 kg: 5 m/s up
    world.step(kStep);
    EXPECT_GT(world.velocity(ball).y, 4.0f);
    EXPECT_GT(world.pose(ball).position.y, 0.25f);
}

// A crate asleep on a trapdoor falls when the trapdoor (a static collider) is moved away.
TEST(RigidBody, FallsWhenWhatItRestsOnIsMovedAway) {
    PhysicsWorld world;
    addFloor(world);
    ColliderId trapdoor = world.add(box({1.0f, 0.1f, 1.0f}, 2), {0.0f, 2.0f, 0.0f});
    ColliderId crate = world.add(box({0.3f, 0.3f, 0.3f}, 5, Motion::Dynamic), {0.0f, 2.4f, 0.0f});
    for (int i = 0; i < 200; ++i) world.step(kStep);  // 4 s: asleep by now
    EXPECT_NEAR(world.pose(crate).position.y, 2.4f, 0.02f);
    world.setPose(trapdoor, {5.0f, 2.0f, 0.0f}, {});
    for (int i = 0; i < 100; ++i) world.step(kStep);
    EXPECT_NEAR(world.pose(crate).position.y, 0.3f, 0.02f);
}

struct BlastCase {
    const char* name;
    Vec3 center;  // relative to the crate at (0, 0.5, 0), resting on the floor
    float radius;
    float upwardsModifier;
    bool pushes;
};

void PrintTo(const BlastCase& c, std::ostream* os) { *os << c.name; }

class ExplosionImpulse : public testing::TestWithParam<BlastCase> {};

// A blast beside a crate pushes it away from the blast; the upwards modifier lifts it; nothing
// happens beyond the radius.
TEST_P(ExplosionImpulse, PushesAwayAndUp) {
    const BlastCase& c = GetParam();
    PhysicsWorld world;
    addFloor(world);
    ColliderId crate = world.add(box({0.5f, 0.5f, 0.5f}, 5, Motion::Dynamic), {0.0f, 0.5f, 0.0f});
    for (int i = 0; i < 10; ++i) world.step(kStep);
    Vec3 blast = Vec3{0.0f, 0.5f, 0.0f} + c.center;
    world.addExplosionImpulse(crate, 10.0f, blast, c.radius, c.upwardsModifier);
    Vec3 v = world.velocity(crate);
    if (!c.pushes) {
        EXPECT_LT(v.length(), 0.01f);
        return;
    }
    Vec3 away = -c.center.normalized();
    EXPECT_GT(dot(v, away), 1.0f) << "v=" << v.x << "," << v.y << "," << v.z;
    if (c.upwardsModifier > 0.0f) {
        EXPECT_GT(v.y, 0.5f);
    }
    world.step(kStep);
    EXPECT_GT(dot(world.pose(crate).position - Vec3{0.0f, 0.5f, 0.0f}, away), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Blasts, ExplosionImpulse,
                         testing::Values(BlastCase{"FromTheLeft", {-2.0f, 0.0f, 0.0f}, 5.0f, 0.0f, true},
                                         BlastCase{"FromTheLeftWithLift", {-2.0f, 0.0f, 0.0f}, 5.0f, 1.0f, true},
                                         BlastCase{"FromBehindWithLift", {0.0f, 0.0f, 3.0f}, 5.0f, 2.0f, true},
                                         BlastCase{"NoFalloffAtRadiusZero", {-20.0f, 0.0f, 0.0f}, 0.0f, 0.0f, true},
                                         BlastCase{"OutOfReach", {-6.0f, 0.0f, 0.0f}, 5.0f, 1.0f, false}),
                         [](const testing::TestParamInfo<BlastCase>& info) { return info.param.name; });

// The impulse falls off linearly with the distance to the nearest point of the body.
TEST(ExplosionFalloff, IsLinearInTheDistanceToTheBody) {
    auto speedAfterBlastAt = [](float gap) {
        PhysicsWorld world;
        world.setGravity({});
        ColliderId crate = world.add(box({0.5f, 0.5f, 0.5f}, 5, Motion::Dynamic), {});
        world.addExplosionImpulse(crate, 8.0f, {-0.5f - gap, 0.0f, 0.0f}, 4.0f);
        return world.velocity(crate).x;
    };
    EXPECT_NEAR(speedAfterBlastAt(0.0f), 8.0f, 1e-3f);  // 1 kg
    EXPECT_NEAR(speedAfterBlastAt(1.0f), 6.0f, 1e-3f);
    EXPECT_NEAR(speedAfterBlastAt(3.0f), 2.0f, 1e-3f);
}

struct Snapshot {
    std::vector<Pose> poses;
    std::vector<TriggerEvent> events;
    Vec3 mover;
};

// A small scene stepped 300 times: stacked crates, a swinging kinematic door, a walking mover
// and a zone. Returns what each step produced.
std::vector<Snapshot> runScene() {
    PhysicsWorld world;
    addFloor(world);
    std::vector<ColliderId> bodies;
    for (int i = 0; i < 6; ++i) {
        ColliderDesc crate = box({0.3f, 0.3f, 0.3f}, 10 + i, Motion::Dynamic);
        bodies.push_back(world.add(crate,
                                   {0.1f * static_cast<float>(i % 2), 0.4f + 0.65f * static_cast<float>(i), 0.0f},
                                   Quat::axisAngle({0.0f, 1.0f, 0.0f}, 0.3f * static_cast<float>(i))));
    }
    ColliderId door = world.add(box({0.5f, 1.0f, 0.05f}, 30, Motion::Kinematic), {1.0f, 1.0f, 0.0f});
    world.add(box({1.0f, 1.0f, 1.0f}, 40, Motion::Static, true), {3.0f, 1.0f, 0.0f});
    MoverId player = world.addMover(test::playerDesc(), test::standingAt(6.0f, 0.0f, 0.0f));
    world.addExplosionImpulse(bodies[2], 30.0f, {-1.0f, 1.0f, 0.0f}, 5.0f, 1.0f);

    std::vector<Snapshot> out;
    for (int s = 0; s < 300; ++s) {
        float t = static_cast<float>(s) * kStep;
        world.setPose(door, {1.0f, 1.0f, 0.0f}, Quat::axisAngle({0.0f, 1.0f, 0.0f}, std::sin(t)));
        test::walk(world, player, {-2.0f * std::cos(t * 0.5f), 0.0f, 0.3f}, kStep);
        world.step(kStep);
        Snapshot snap;
        for (ColliderId b : bodies) snap.poses.push_back(world.pose(b));
        snap.events = world.triggerEvents();
        snap.mover = world.moverPosition(player);
        out.push_back(std::move(snap));
    }
    return out;
}

bool sameBits(const Pose& a, const Pose& b) { return std::memcmp(&a, &b, sizeof(Pose)) == 0; }

TEST(PhysicsDeterminism, TwoWorldsBuiltAlikeStepAlike) {
    std::vector<Snapshot> first = runScene();
    std::vector<Snapshot> second = runScene();
    ASSERT_EQ(first.size(), second.size());
    bool anyEvents = false;
    for (std::size_t s = 0; s < first.size(); ++s) {
        for (std::size_t b = 0; b < first[s].poses.size(); ++b) {
            ASSERT_TRUE(sameBits(first[s].poses[b], second[s].poses[b])) << "step " << s << " body " << b;
        }
        ASSERT_EQ(first[s].events, second[s].events) << "step " << s;
        ASSERT_TRUE(std::memcmp(&first[s].mover, &second[s].mover, sizeof(Vec3)) == 0) << "step " << s;
        anyEvents = anyEvents || !first[s].events.empty();
    }
    // The scene is not trivially still: the stack moved and the mover crossed the zone.
    EXPECT_TRUE(anyEvents);
    EXPECT_FALSE(sameBits(first.front().poses[2], first.back().poses[2]));
}

}  // namespace
}  // namespace mc
