#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_fixture.h"

namespace mc {
namespace {

using Kind = TriggerEvent::Kind;
using test::box;
using test::sphere;

constexpr float kStep = 0.02f;

std::vector<Kind> kinds(const std::vector<TriggerEvent>& events) {
    std::vector<Kind> out;
    for (const TriggerEvent& e : events) out.push_back(e.kind);
    return out;
}

// A kinematic ball carried through a 2 m zone: nothing before, one Enter, a Stay on every step
// inside, one Exit, nothing after; each step's events follow the ball's true overlap.
TEST(TriggerEvents, FollowABallThroughAZoneStepByStep) {
    PhysicsWorld world;
    ColliderId zone = world.add(box({1.0f, 1.0f, 1.0f}, 10, Motion::Static, true), {0.0f, 0.0f, 0.0f});
    ColliderId ball = world.add(sphere(0.25f, 20, Motion::Kinematic), {-3.0f, 0.0f, 0.0f});

    bool wasInside = false;
    int enters = 0, stays = 0, exits = 0;
    for (int i = -30; i <= 30; ++i) {
        float x = 0.1f * static_cast<float>(i);  // never within 5 cm of the grazing distance 1.25 m
        world.setPose(ball, {x, 0.0f, 0.0f}, {});
        world.step(kStep);
        bool inside = std::fabs(x) < 1.25f;
        const std::vector<TriggerEvent>& events = world.triggerEvents();
        std::vector<Kind> expected;
        if (inside) expected.push_back(wasInside ? Kind::Stay : Kind::Enter);
        if (!inside && wasInside) expected.push_back(Kind::Exit);
        ASSERT_EQ(kinds(events), expected) << "ball at x=" << x;
        for (const TriggerEvent& e : events) {
            EXPECT_EQ(e.trigger, zone);
            EXPECT_EQ(e.other, ball);
            EXPECT_EQ(e.triggerUserId, 10);
            EXPECT_EQ(e.otherUserId, 20);
            enters += e.kind == Kind::Enter;
            stays += e.kind == Kind::Stay;
            exits += e.kind == Kind::Exit;
        }
        wasInside = inside;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_GT(stays, 15);
}

// In one step one ball enters, one stays and one leaves: all enters come first, then stays, then
// exits, whatever order the colliders were made in; within a kind, by (trigger, other).
TEST(TriggerEvents, OneStepListsEntersThenStaysThenExits) {
    PhysicsWorld world;
    ColliderId leaving = world.add(sphere(0.2f, 1, Motion::Kinematic), {0.0f, 0.0f, 0.0f});
    ColliderId staying = world.add(sphere(0.2f, 2, Motion::Kinematic), {0.3f, 0.0f, 0.0f});
    ColliderId zoneB = world.add(box({1.0f, 1.0f, 1.0f}, 51, Motion::Static, true), {0.0f, 0.0f, 0.0f});
    ColliderId zoneA = world.add(box({1.0f, 1.0f, 1.0f}, 50, Motion::Static, true), {0.0f, 0.0f, 0.0f});
    ColliderId entering = world.add(sphere(0.2f, 3, Motion::Kinematic), {5.0f, 0.0f, 0.0f});
    world.step(kStep);
    ASSERT_EQ(world.triggerEvents().size(), 4u);

    world.setPose(leaving, {5.0f, 5.0f, 0.0f}, {});
    world.setPose(entering, {-0.3f, 0.0f, 0.0f}, {});
    world.step(kStep);
    auto event = [](Kind k, ColliderId t, ColliderId o, int tu, int ou) { return TriggerEvent{k, tu, ou, t, o}; };
    std::vector<TriggerEvent> expected = {
        event(Kind::Enter, zoneB, entering, 51, 3), event(Kind::Enter, zoneA, entering, 50, 3),
        event(Kind::Stay, zoneB, staying, 51, 2),   event(Kind::Stay, zoneA, staying, 50, 2),
        event(Kind::Exit, zoneB, leaving, 51, 1),   event(Kind::Exit, zoneA, leaving, 50, 1),
    };
    // Within a kind the order is by trigger handle; zoneB was made first.
    ASSERT_LT(zoneB, zoneA);
    EXPECT_EQ(world.triggerEvents(), expected);
}

// Bounding boxes overlap long before the shapes do: only true overlap counts.
TEST(TriggerEvents, BoundingBoxOverlapIsNotAnOverlap) {
    PhysicsWorld world;
    // A zone turned 45 degrees: its bounding box reaches 1.41 m along x, the box itself 1 m at z=0.9.
    world.add(box({1.0f, 1.0f, 1.0f}, 10, Motion::Static, true), {}, Quat::axisAngle({0.0f, 1.0f, 0.0f}, kPi / 4.0f));
    ColliderId ball = world.add(sphere(0.2f, 20, Motion::Kinematic), {1.2f, 0.0f, 0.9f});
    world.step(kStep);
    EXPECT_TRUE(world.triggerEvents().empty());

    // Corner of an upright zone: the ball's box overlaps the zone's box, the ball misses the corner.
    PhysicsWorld corner;
    corner.add(box({1.0f, 1.0f, 1.0f}, 10, Motion::Static, true), {});
    ColliderId cornerBall = corner.add(sphere(0.3f, 20, Motion::Kinematic), {1.25f, 1.25f, 0.0f});
    corner.step(kStep);
    EXPECT_TRUE(corner.triggerEvents().empty());
    corner.setPose(cornerBall, {1.15f, 1.15f, 0.0f}, {});
    corner.step(kStep);
    ASSERT_EQ(kinds(corner.triggerEvents()), std::vector<Kind>{Kind::Enter});

    world.setPose(ball, {0.5f, 0.0f, 0.5f}, {});
    world.step(kStep);
    EXPECT_EQ(kinds(world.triggerEvents()), std::vector<Kind>{Kind::Enter});
}

struct PairingCase {
    const char* name;
    Motion firstMotion;
    bool firstTrigger;
    Motion secondMotion;
    bool secondTrigger;
    bool pairs;
};

void PrintTo(const PairingCase& c, std::ostream* os) { *os << c.name; }

class TriggerPairing : public testing::TestWithParam<PairingCase> {};

// Two overlapping colliders pair when one is a trigger and one is not static.
TEST_P(TriggerPairing, NeedsATriggerAndSomethingThatMoves) {
    const PairingCase& c = GetParam();
    PhysicsWorld world;
    world.setGravity({});
    ColliderId first = world.add(box({1.0f, 1.0f, 1.0f}, 1, c.firstMotion, c.firstTrigger), {});
    ColliderId second = world.add(sphere(0.5f, 2, c.secondMotion, c.secondTrigger), {0.5f, 0.0f, 0.0f});
    world.step(kStep);
    world.step(kStep);
    const std::vector<TriggerEvent>& events = world.triggerEvents();
    if (!c.pairs) {
        EXPECT_TRUE(events.empty());
        return;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Stay);
    // The trigger side is a trigger; when both are, the one with the lower handle.
    EXPECT_EQ(events[0].trigger, c.firstTrigger ? first : second);
    EXPECT_EQ(events[0].other, c.firstTrigger ? second : first);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TriggerPairing,
    testing::Values(
        PairingCase{"StaticTriggerStaticSolid", Motion::Static, true, Motion::Static, false, false},
        PairingCase{"StaticTriggerStaticTrigger", Motion::Static, true, Motion::Static, true, false},
        PairingCase{"KinematicSolidStaticSolid", Motion::Kinematic, false, Motion::Static, false, false},
        PairingCase{"StaticTriggerKinematicSolid", Motion::Static, true, Motion::Kinematic, false, true},
        PairingCase{"StaticSolidKinematicTrigger", Motion::Static, false, Motion::Kinematic, true, true},
        PairingCase{"StaticTriggerDynamicSolid", Motion::Static, true, Motion::Dynamic, false, true},
        PairingCase{"KinematicTriggerKinematicSolid", Motion::Kinematic, true, Motion::Kinematic, false, true},
        PairingCase{"StaticTriggerKinematicTrigger", Motion::Static, true, Motion::Kinematic, true, true},
        PairingCase{"KinematicTriggerKinematicTrigger", Motion::Kinematic, true, Motion::Kinematic, true, true}),
    [](const testing::TestParamInfo<PairingCase>& info) { return info.param.name; });

struct OwnerCase {
    const char* name;
    int triggerOwner;
    int otherOwner;
    bool pairs;
};

void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class TriggerOwners : public testing::TestWithParam<OwnerCase> {};

// A body's own parts never pair, whatever they are; parts of two bodies, or of none, still do.
// The other side is each of a kinematic solid, a kinematic trigger and a mover's capsule.
TEST_P(TriggerOwners, PartsOfOneBodyNeverPair) {
    const OwnerCase& c = GetParam();
    for (int otherKind = 0; otherKind < 3; ++otherKind) {
        PhysicsWorld world;
        world.setGravity({});
        ColliderDesc marker = test::capsule(0.45f, 1.8f, 1);
        marker.isTrigger = true;
        marker.ownerId = c.triggerOwner;
        world.add(marker, {0.0f, 0.9f, 0.0f});
        if (otherKind < 2) {
            ColliderDesc part = box({0.3f, 0.36f, 0.2f}, 2, Motion::Kinematic, otherKind == 1);
            part.ownerId = c.otherOwner;
            world.add(part, {0.0f, 1.12f, 0.0f});
        } else {
            MoverDesc body = test::playerDesc(2);
            body.ownerId = c.otherOwner;
            world.addMover(body, {0.2f, 0.92f, 0.0f});
        }
        world.step(kStep);
        EXPECT_EQ(world.triggerEvents().size(), c.pairs ? 1u : 0u) << "other side kind " << otherKind;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, TriggerOwners,
                         testing::Values(OwnerCase{"NoOwners", 0, 0, true}, OwnerCase{"OnlyTriggerOwned", 7, 0, true},
                                         OwnerCase{"OnlyOtherOwned", 0, 7, true}, OwnerCase{"TwoBodies", 7, 8, true},
                                         OwnerCase{"OneBody", 7, 7, false}),
                         [](const testing::TestParamInfo<OwnerCase>& info) { return info.param.name; });

// A collider taken onto the body it overlaps leaves that pair with an Exit; given back, it enters.
TEST(TriggerEvents, ChangingOwnerEndsAndStartsPairs) {
    PhysicsWorld world;
    world.setGravity({});
    ColliderDesc sensor = box({0.5f, 0.5f, 0.5f}, 1, Motion::Kinematic, true);
    ColliderId s = world.add(sensor, {});
    ColliderDesc part = sphere(0.3f, 2, Motion::Kinematic);
    part.ownerId = 5;
    world.add(part, {0.2f, 0.0f, 0.0f});
    world.step(kStep);
    EXPECT_EQ(kinds(world.triggerEvents()), std::vector<Kind>{Kind::Enter});

    world.setOwnerId(s, 5);
    EXPECT_EQ(world.ownerId(s), 5);
    world.step(kStep);
    EXPECT_EQ(kinds(world.triggerEvents()), std::vector<Kind>{Kind::Exit});
    world.step(kStep);
    EXPECT_TRUE(world.triggerEvents().empty());

    world.setOwnerId(s, 0);
    world.step(kStep);
    EXPECT_EQ(kinds(world.triggerEvents()), std::vector<Kind>{Kind::Enter});
}

struct EndingCase {
    const char* name;
    bool endTrigger;  // else the other collider
    bool removeIt;    // else disable it
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class TriggerPairEnd : public testing::TestWithParam<EndingCase> {};

// Disabling or removing either side ends the pair with one Exit that still names both user ids.
// A disabled collider that comes back enters afresh.
TEST_P(TriggerPairEnd, EndsWithAnExitNamingBothSides) {
    const EndingCase& c = GetParam();
    PhysicsWorld world;
    ColliderId zone = world.add(box({1.0f, 1.0f, 1.0f}, 10, Motion::Static, true), {});
    ColliderId ball = world.add(sphere(0.25f, 20, Motion::Kinematic), {});
    world.step(kStep);
    world.step(kStep);
    ASSERT_EQ(kinds(world.triggerEvents()), std::vector<Kind>{Kind::Stay});

    ColliderId target = c.endTrigger ? zone : ball;
    if (c.removeIt) {
        world.remove(target);
        EXPECT_FALSE(world.contains(target));
    } else {
        world.setEnabled(target, false);
    }
    world.step(kStep);
    ASSERT_EQ(world.triggerEvents().size(), 1u);
    EXPECT_EQ(world.triggerEvents()[0], (TriggerEvent{Kind::Exit, 10, 20, zone, ball}));
    world.step(kStep);
    EXPECT_TRUE(world.triggerEvents().empty());

    if (!c.removeIt) {
        // Off and on again between two steps still ends the pair and starts a new one.
        world.setEnabled(target, true);
        world.step(kStep);
        EXPECT_EQ(kinds(world.triggerEvents()), std::vector<Kind>{Kind::Enter});
        world.setEnabled(target, false);
        world.setEnabled(target, true);
        world.step(kStep);
        EXPECT_EQ(kinds(world.triggerEvents()), (std::vector<Kind>{Kind::Enter, Kind::Exit}));
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, TriggerPairEnd,
                         testing::Values(EndingCase{"DisableTrigger", true, false},
                                         EndingCase{"DisableOther", false, false},
                                         EndingCase{"RemoveTrigger", true, true},
                                         EndingCase{"RemoveOther", false, true}),
                         [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// A ball dropped through a zone: each step's events follow where the step left the ball, so
// bodies move first and triggers are computed after.
TEST(TriggerEvents, FollowWhereTheStepLeftAFallingBall) {
    PhysicsWorld world;
    world.add(box({1.0f, 0.5f, 1.0f}, 10, Motion::Static, true), {0.0f, 0.5f, 0.0f});  // y from 0 to 1
    ColliderId ball = world.add(sphere(0.1f, 20, Motion::Dynamic), {0.0f, 1.6f, 0.0f});
    bool wasInside = false;
    int enters = 0, exits = 0;
    for (int i = 0; i < 60; ++i) {
        world.step(kStep);
        float y = world.pose(ball).position.y;
        if (std::fabs(y - 1.1f) < 0.005f || std::fabs(y + 0.1f) < 0.005f) {  // grazing: either answer is right
            wasInside = !world.triggerEvents().empty() && world.triggerEvents()[0].kind != Kind::Exit;
            continue;
        }
        bool inside = y < 1.1f && y > -0.1f;
        std::vector<Kind> expected;
        if (inside) expected.push_back(wasInside ? Kind::Stay : Kind::Enter);
        if (!inside && wasInside) expected.push_back(Kind::Exit);
        ASSERT_EQ(kinds(world.triggerEvents()), expected) << "step " << i << " ball at y=" << y;
        enters += inside && !wasInside;
        exits += !inside && wasInside;
        wasInside = inside;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

// A removed collider's slot is reused by the next one; the old handle must not reach it.
TEST(TriggerEvents, AStaleHandleDoesNotReachANewCollider) {
    PhysicsWorld world;
    ColliderId old = world.add(sphere(0.25f, 1, Motion::Kinematic), {});
    world.remove(old);
    ColliderId fresh = world.add(sphere(0.25f, 2, Motion::Kinematic), {});
    EXPECT_EQ(old.index, fresh.index);
    EXPECT_NE(old, fresh);
    world.setPose(old, {9.0f, 0.0f, 0.0f}, {});
    world.setEnabled(old, false);
    EXPECT_EQ(world.pose(fresh).position, (Vec3{}));
    EXPECT_TRUE(world.isEnabled(fresh));
    EXPECT_EQ(world.userId(old), 0);
    EXPECT_EQ(world.colliderCount(), 1);
}

}  // namespace
}  // namespace mc
