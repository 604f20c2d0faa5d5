// Agents on a crowd, stepped at the game's fixed step: they reach their destinations around walls
// and around each other, keep to their speed, and disabled agents stay exactly where they are.
#include "engine/nav/nav_crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "nav_test_scenes.h"

namespace mc {
namespace {

// Every duration in these tests is turned into a number of steps of this length; 1 s is 50 steps.
constexpr float kStepSeconds = 0.02f;
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr float kSpeed = 3.5f;

// Height is left out because the surface an agent stands on may lie slightly off the true floor,
// which must not count as distance from a goal.
float horizontalDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
float horizontalSpeed(Vec3 v) { return std::hypot(v.x, v.z); }

// A baked mesh with a crowd on it, plus helpers that step the crowd and read it back. Tests reach
// through to crowd for whatever the helpers don't cover, above all for calls that are expected to
// fail.
class CrowdOn {
public:
    explicit CrowdOn(std::vector<NavBox> boxes, int maxAgents = 8) {
        NavBuildResult built = NavMesh::build(boxes, {});
        EXPECT_TRUE(built.mesh) << built.error;
        mesh = std::move(built.mesh);
        crowd = std::make_unique<NavCrowd>(*mesh, maxAgents);
        EXPECT_TRUE(crowd->ok());
    }

    // Expects success, so a test of a refused agent has to call crowd->addAgent itself.
    NavAgentId add(Vec3 position, float speed = kSpeed) {
        NavAgentId id = crowd->addAgent(position, kRadius, kHeight, speed);
        EXPECT_TRUE(id.valid()) << "at " << position.x << " " << position.y << " " << position.z;
        return id;
    }

    // Steps for up to seconds; stops early once done() says so. afterStep sees every step.
    void run(float seconds, const std::function<void()>& afterStep = {}, const std::function<bool()>& done = {}) {
        // Rounded rather than truncated, since a quotient of floats can land just below the whole
        // number and lose a step. 0.5 s gives 25 steps.
        const int steps = static_cast<int>(std::lround(seconds / kStepSeconds));
        for (int i = 0; i < steps; ++i) {
            crowd->update(kStepSeconds);
            // Runs before done() is asked, so the step that ends the run is observed too.
            if (afterStep) afterStep();
            if (done && done()) return;
        }
    }

    // An id the crowd does not know reads as a point absurdly far away, so near() answers false
    // for it instead of the test dereferencing an empty optional.
    Vec3 at(NavAgentId id) const { return crowd->position(id).value_or(Vec3{1e9f, 1e9f, 1e9f}); }
    bool near(NavAgentId id, Vec3 goal, float tolerance = 0.3f) const {
        return horizontalDistance(at(id), goal) < tolerance;
    }

    // Must be declared before crowd: the crowd is built on this mesh, and members are destroyed in
    // reverse order, so the crowd goes first.
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<NavCrowd> crowd;
};

// The last two arguments are half sizes, so the floor runs from -20 to 20 in x and from -10 to 10
// in z.
std::vector<NavBox> openFloor() { return {test::floorBox(0.0f, 0.0f, 20.0f, 10.0f)}; }

TEST(NavCrowdWalk, AgentReachesItsDestinationAroundAWallWithoutEnteringIt) {
    test::WallRoom room;
    CrowdOn world(room.boxes);
    const Vec3 goal{5.0f, 0.0f, 0.0f};
    NavAgentId agent = world.add({-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.crowd->setDestination(agent, goal));

    // Taken before the first step, so that the first step already has something to be compared
    // with.
    Vec3 previous = world.at(agent);
    int crossings = 0;
    world.run(
        15.0f,
        [&] {
            const Vec3 p = world.at(agent);
            // An ASSERT inside a lambda returns from the lambda only. The failure is recorded, but
            // run() keeps stepping.
            ASSERT_FALSE(room.wall.contains(p, kRadius * 0.5f)) << "inside the wall at " << p.x << " " << p.z;
            // The wall stands across x = 0, so a change in the sign of x between two steps is a
            // crossing. It is allowed only where |z| lies beyond the end of the wall.
            if ((previous.x < 0.0f) != (p.x < 0.0f)) {
                ++crossings;
                EXPECT_GT(std::abs(p.z), test::WallRoom::kWallHalfLength) << "crossed through the wall";
            }
            previous = p;
        },
        [&] { return world.near(agent, goal, 0.1f); });

    // Exactly one crossing also rules out an agent that dithers back and forth at the end of the
    // wall.
    EXPECT_EQ(crossings, 1);
    // The run stops at 0.1 m while this check allows 0.3 m, so an agent that is still settling
    // close to the goal passes too.
    EXPECT_TRUE(world.near(agent, goal)) << horizontalDistance(world.at(agent), goal);
}

TEST(NavCrowdWalk, TwoAgentsMeetingHeadOnPassWithoutOverlappingMuch) {
    CrowdOn world({test::floorBox(0.0f, 0.0f, 10.0f, 4.0f)});
    const Vec3 goalA{5.0f, 0.0f, 0.0f}, goalB{-5.0f, 0.0f, 0.0f};
    // Each agent starts on the other's goal, so both walk the same line in opposite directions and
    // one of them has to give way.
    NavAgentId a = world.add(goalB);
    NavAgentId b = world.add(goalA);
    ASSERT_TRUE(world.crowd->setDestination(a, goalA));
    ASSERT_TRUE(world.crowd->setDestination(b, goalB));

    float closest = 1e9f;
    world.run(
        15.0f, [&] { closest = std::min(closest, horizontalDistance(world.at(a), world.at(b))); },
        [&] { return world.near(a, goalA) && world.near(b, goalB); });

    EXPECT_TRUE(world.near(a, goalA)) << "a is at " << world.at(a).x << " " << world.at(a).z;
    EXPECT_TRUE(world.near(b, goalB)) << "b is at " << world.at(b).x << " " << world.at(b).z;
    // Two agents just touch at 2 * 0.4 = 0.8 m between centres. Avoidance steers rather than
    // separates them strictly, so 20 % of overlap is tolerated and the limit is 0.64 m.
    EXPECT_GT(closest, 2.0f * kRadius * 0.8f);
}

// A chased player is told to the agent every step; the path follows it without a new search each
// time, but not through a wall when the destination moves to its other side.
TEST(NavCrowdWalk, DestinationMovedEveryStepIsFollowedAroundAWall) {
    test::WallRoom room;
    CrowdOn world(room.boxes);
    NavAgentId agent = world.add({-8.0f, 0.0f, 8.0f});
    auto wallCheck = [&] {
        const Vec3 p = world.at(agent);
        ASSERT_FALSE(room.wall.contains(p, kRadius * 0.5f)) << "inside the wall at " << p.x << " " << p.z;
    };
    // The target glides along the far side of the room at 2 m/s, then hops over the wall: 1.8 m,
    // within the 2 m a path is stretched over the ground rather than searched anew.
    Vec3 target{-8.0f, 0.0f, -8.0f};
    world.crowd->setDestination(agent, target);
    world.run(8.0f, [&] {
        wallCheck();
        // Each axis advances 0.04 per step until it reaches its cap. The longer way, 7.5 m in z,
        // takes about 188 of the 400 steps, which leaves the agent over four seconds to catch up
        // with the resting target.
        target.x = std::min(-0.9f, target.x + 2.0f * kStepSeconds);
        target.z = std::min(-0.5f, target.z + 2.0f * kStepSeconds);
        ASSERT_TRUE(world.crowd->setDestination(agent, target));
    });
    // The hop below only tests what it should if the agent stands beside the target, on the near
    // side of the wall, when it happens.
    ASSERT_TRUE(world.near(agent, target)) << world.at(agent).x << " " << world.at(agent).z;

    // Mirrors the target's resting place (-0.9, -0.5) across the wall: near in a straight line,
    // but a long walk round the end.
    const Vec3 beyond{0.9f, 0.0f, -0.5f};
    ASSERT_TRUE(world.crowd->setDestination(agent, beyond));
    world.run(
        12.0f,
        [&] {
            wallCheck();
            // The unchanged goal is given again after every step, which must not keep the agent
            // from getting there.
            world.crowd->setDestination(agent, beyond);
        },
        [&] { return world.near(agent, beyond, 0.1f); });
    EXPECT_TRUE(world.near(agent, beyond)) << world.at(agent).x << " " << world.at(agent).z;
}

TEST(NavCrowdWalk, DisabledAgentStandsStillAndIsNotInTheWayThenResumes) {
    CrowdOn world(openFloor());
    const Vec3 goal{8.0f, 0.0f, 0.0f};
    NavAgentId walker = world.add({-8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.crowd->setDestination(walker, goal));
    world.run(1.0f);
    ASSERT_TRUE(world.crowd->setEnabled(walker, false));
    const Vec3 parked = world.at(walker);
    // Guards the rest of the test: an agent that had never left its start would stand still
    // without being disabled.
    ASSERT_GT(parked.x, -7.0f) << "it should have set out before being disabled";
    EXPECT_EQ(world.crowd->enabled(walker), false);
    EXPECT_EQ(world.crowd->velocity(walker), Vec3{});

    // Another agent walks straight through where the disabled one stands.
    const Vec3 otherGoal{parked.x, 0.0f, parked.z + 4.0f};
    // Starts 4 m to one side of the parked agent and heads for a point 4 m to the other, so the
    // straight line runs through it. The 8 m take about 2.3 s at 3.5 m/s, well within the 4 s
    // given.
    NavAgentId other = world.add({parked.x, 0.0f, parked.z - 4.0f});
    ASSERT_TRUE(world.crowd->setDestination(other, otherGoal));
    float otherClosest = 1e9f;
    world.run(4.0f, [&] {
        // Compared exactly and after every step: a disabled agent may not even drift or be nudged
        // by the one passing through.
        ASSERT_EQ(world.at(walker), parked);
        otherClosest = std::min(otherClosest, horizontalDistance(world.at(other), parked));
    });
    // Centres closer than one radius mean a deep overlap, which avoidance would have prevented had
    // the parked agent still counted as an obstacle; touching starts at 0.8 m.
    EXPECT_LT(otherClosest, kRadius) << "the disabled agent should not block others";
    EXPECT_TRUE(world.near(other, otherGoal));

    // No destination is set again, so the old one must have survived the time spent disabled.
    ASSERT_TRUE(world.crowd->setEnabled(walker, true));
    world.run(10.0f, {}, [&] { return world.near(walker, goal, 0.1f); });
    EXPECT_TRUE(world.near(walker, goal));
}

TEST(NavCrowdWalk, StopBringsTheAgentToAHaltAndForgetsTheDestination) {
    CrowdOn world(openFloor());
    NavAgentId agent = world.add({-8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.crowd->setDestination(agent, {8.0f, 0.0f, 0.0f}));
    world.run(1.0f);
    ASSERT_TRUE(world.crowd->stop(agent));
    EXPECT_FALSE(world.crowd->destination(agent).has_value());
    // A second for braking, since stop() is not expected to halt the agent within one step. Only
    // after that is the resting place recorded and watched for drift.
    world.run(1.0f);
    const Vec3 halted = world.at(agent);
    EXPECT_LT(horizontalSpeed(*world.crowd->velocity(agent)), 0.05f);
    world.run(2.0f);
    EXPECT_LT(horizontalDistance(world.at(agent), halted), 0.05f);
}

class NavCrowdSpeed : public testing::TestWithParam<float> {};

TEST_P(NavCrowdSpeed, AgentWalksAtItsSpeedAndTakesANewOneMidWalk) {
    const float speed = GetParam();
    CrowdOn world(openFloor());
    NavAgentId agent = world.add({-18.0f, 0.0f, 0.0f}, speed);
    // Far enough that no speed tested arrives during the measurements. The fastest walks at 4 m/s
    // for 2.5 s and at 8 m/s for 1.5 s, at most 22 m of the 36 m.
    ASSERT_TRUE(world.crowd->setDestination(agent, {18.0f, 0.0f, 0.0f}));
    world.run(0.5f);  // past the acceleration
    const float x0 = world.at(agent).x;
    world.run(2.0f);
    // The speed is measured from the ground covered over two seconds as well as read from
    // velocity(), so a velocity that does not match the real movement would show.
    EXPECT_NEAR((world.at(agent).x - x0) / 2.0f, speed, speed * 0.1f);
    EXPECT_NEAR(horizontalSpeed(*world.crowd->velocity(agent)), speed, speed * 0.1f);

    ASSERT_TRUE(world.crowd->setSpeed(agent, speed * 2.0f));
    world.run(0.5f);
    const float x1 = world.at(agent).x;
    world.run(1.0f);
    // The run lasts one second, so the distance equals the speed. The tolerance of 0.2 * speed is
    // again 10 %, now of the doubled speed.
    EXPECT_NEAR(world.at(agent).x - x1, speed * 2.0f, speed * 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, NavCrowdSpeed, testing::Values(1.0f, 2.0f, 4.0f));

struct OffMesh {
    std::string name;
    Vec3 position;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const OffMesh& c, std::ostream* os) { *os << c.name; }
};

class NavCrowdAddOffMesh : public testing::TestWithParam<OffMesh> {};

TEST_P(NavCrowdAddOffMesh, FailsClearlyAndAddsNothing) {
    test::WallRoom room;
    CrowdOn world(room.boxes);
    log::Capture capture;
    // Goes to the crowd directly because world.add() would report the refusal as a failure.
    NavAgentId id = world.crowd->addAgent(GetParam().position, kRadius, kHeight, kSpeed);
    EXPECT_FALSE(id.valid());
    EXPECT_EQ(world.crowd->agentCount(), 0);
    EXPECT_TRUE(capture.contains("nav: cannot add an agent at")) << capture.lines().size();
    EXPECT_FALSE(world.crowd->position(id));
    // The crowd itself is unharmed: an agent on the floor still goes in and walks.
    NavAgentId onFloor = world.add({-5.0f, 0.4f, 0.0f});
    // Added 0.4 m above the floor, the agent must be set down on it. Small height errors are thus
    // corrected, unlike the 3 m and 5 m of the cases below.
    EXPECT_NEAR(world.at(onFloor).y, 0.0f, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Cases, NavCrowdAddOffMesh,
                         testing::Values(OffMesh{"BesideTheLevel", {40.0f, 0.0f, 0.0f}},
                                         OffMesh{"HighAboveTheFloor", {-5.0f, 5.0f, 0.0f}},
                                         OffMesh{"BelowTheFloor", {-5.0f, -3.0f, 0.0f}},
                                         OffMesh{"OnTopOfTheWall", {0.0f, 3.0f, 0.0f}}),
                         [](const testing::TestParamInfo<OffMesh>& info) { return info.param.name; });

TEST(NavCrowdAgents, WarpMovesAtOnceKeepsTheDestinationAndRefusesOffMesh) {
    CrowdOn world(openFloor());
    const Vec3 goal{8.0f, 0.0f, 0.0f};
    NavAgentId agent = world.add({-8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.crowd->setDestination(agent, goal));
    world.run(0.5f);

    ASSERT_TRUE(world.crowd->warp(agent, {4.0f, 0.0f, 5.0f}));
    EXPECT_LT(horizontalDistance(world.at(agent), {4.0f, 0.0f, 5.0f}), 0.01f);
    const Vec3 before = world.at(agent);
    // A refused warp must leave the agent exactly where it was, not at the nearest point that
    // would have been possible.
    EXPECT_FALSE(world.crowd->warp(agent, {60.0f, 0.0f, 0.0f}));
    EXPECT_EQ(world.at(agent), before);

    // The destination from before the warp still holds. From (4, 5) to (8, 0) is 6.4 m, under 2 s
    // at 3.5 m/s.
    world.run(5.0f, {}, [&] { return world.near(agent, goal, 0.1f); });
    EXPECT_TRUE(world.near(agent, goal));

    // A disabled agent is moved too, and starts from there once enabled.
    ASSERT_TRUE(world.crowd->setEnabled(agent, false));
    ASSERT_TRUE(world.crowd->warp(agent, {-4.0f, 0.0f, -5.0f}));
    EXPECT_LT(horizontalDistance(world.at(agent), {-4.0f, 0.0f, -5.0f}), 0.01f);
    ASSERT_TRUE(world.crowd->setEnabled(agent, true));
    // Checked before any step has run: enabling itself must put the agent at the warped place, not
    // at the one where it was disabled.
    EXPECT_LT(horizontalDistance(world.at(agent), {-4.0f, 0.0f, -5.0f}), 0.01f);
}

TEST(NavCrowdAgents, RemovedIdsAreRefusedAndNeverReused) {
    // Room for two agents only, so the third add further down succeeds only if the removal has
    // freed a place.
    CrowdOn world(openFloor(), 2);
    NavAgentId first = world.add({-2.0f, 0.0f, 0.0f});
    NavAgentId second = world.add({2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.crowd->removeAgent(first));
    EXPECT_FALSE(world.crowd->removeAgent(first));
    EXPECT_FALSE(world.crowd->contains(first));
    EXPECT_FALSE(world.crowd->position(first));
    EXPECT_FALSE(world.crowd->setDestination(first, {0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(world.crowd->setEnabled(first, false));
    EXPECT_FALSE(world.crowd->warp(first, {0.0f, 0.0f, 0.0f}));

    // Takes over the freed place but must get a fresh id, or a stale copy of first would steer a
    // stranger. The position of second shows that the swap left it alone.
    NavAgentId third = world.add({-4.0f, 0.0f, 0.0f});
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_LT(horizontalDistance(world.at(second), {2.0f, 0.0f, 0.0f}), 0.01f);
}

TEST(NavCrowdAgents, DisabledAgentsKeepTheirPlaceInAFullCrowd) {
    CrowdOn world(openFloor(), 2);
    NavAgentId a = world.add({-2.0f, 0.0f, 0.0f});
    world.add({2.0f, 0.0f, 0.0f});
    // A disabled agent still counts towards the limit. If its place were given away, enabling it
    // again could fail.
    ASSERT_TRUE(world.crowd->setEnabled(a, false));
    log::Capture capture;
    EXPECT_FALSE(world.crowd->addAgent({0.0f, 0.0f, 4.0f}, kRadius, kHeight, kSpeed).valid());
    EXPECT_TRUE(capture.contains("the crowd is full (2 agents)"));
    EXPECT_TRUE(world.crowd->setEnabled(a, true));
    EXPECT_EQ(world.crowd->enabled(a), true);
}

TEST(NavCrowdAgents, DestinationOffTheMeshIsRefusedAndTheOldOneKept) {
    CrowdOn world(openFloor());
    NavAgentId agent = world.add({-8.0f, 0.0f, 0.0f});
    const Vec3 goal{8.0f, 0.0f, 0.0f};
    ASSERT_TRUE(world.crowd->setDestination(agent, goal));
    // The floor ends at z = 10, so 30 is far from any walkable ground.
    EXPECT_FALSE(world.crowd->setDestination(agent, {0.0f, 0.0f, 30.0f}));
    // The exact point that was asked for comes back, not one snapped to the mesh.
    EXPECT_EQ(world.crowd->destination(agent), goal);
    world.run(8.0f, {}, [&] { return world.near(agent, goal, 0.1f); });
    EXPECT_TRUE(world.near(agent, goal));
}

}  // namespace
}  // namespace mc
