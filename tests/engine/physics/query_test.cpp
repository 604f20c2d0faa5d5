/*
 * Checks what rays and blast spheres find in a physics world: which colliders they may see, where
 * they meet a surface and in what order hits come back. Two tables of cases feed the parameterized
 * ray tests, and plain tests cover degenerate rays and sphere overlaps. Each test fills a world of
 * its own and queries it directly. The world is never stepped here, so adding, moving, disabling
 * or removing a collider has to show in the very next query.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_fixture.h"

namespace mc {
namespace {

using test::box;
using test::sphere;

// A layer index, not a mask; layerBit makes the mask bit. It must differ from the default layer,
// on which the rest of the row stays, or kAllButEnemies would hide the walls too.
constexpr int kEnemyLayer = 9;

// A row along +x seen by a ray from the origin: a trigger at 3, a wall at 6 (its near face at
// 5.5), an enemy box on its own layer at 9 (near face 8.5), a back wall at 12 (near face 11.5).
struct RayRow {
    // Must stay the first member: members are initialized in declaration order, and the handles
    // below come from calls on this world. The user ids repeat the x positions, so an expected id
    // of 6 reads as the wall at x = 6.
    PhysicsWorld world;
    ColliderId zone = world.add(box({0.5f, 2.0f, 2.0f}, 3, Motion::Static, true), {3.0f, 0.0f, 0.0f});
    ColliderId wall = world.add(box({0.5f, 2.0f, 2.0f}, 6), {6.0f, 0.0f, 0.0f});
    // The box helper has no layer parameter, so the description is built in a lambda, run on the
    // spot, and given its layer before it is added.
    ColliderId enemy = [this] {
        ColliderDesc d = box({0.5f, 1.0f, 0.5f}, 9, Motion::Kinematic);
        d.layer = kEnemyLayer;
        return world.add(d, {9.0f, 0.0f, 0.0f});
    }();
    ColliderId back = world.add(box({0.5f, 2.0f, 2.0f}, 12), {12.0f, 0.0f, 0.0f});
};

struct RayCase {
    const char* name;
    std::function<void(RayRow&)> setup;
    Vec3 origin;
    float maxDistance;
    int layerMask;
    // Empty means the ray must miss, and then distance is not looked at.
    std::optional<int> hitUserId;
    // Measured from origin, not from x = 0.
    float distance;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class Raycast : public testing::TestWithParam<RayCase> {};

// The closest hit that is no trigger, not disabled and on a layer of the mask.
TEST_P(Raycast, FindsTheClosestSolidItMaySee) {
    const RayCase& c = GetParam();
    // A new row for each case, so a wall removed by one setup is back for the next.
    RayRow row;
    // A case with nullptr has an empty function, and calling that would throw.
    if (c.setup) c.setup(row);
    // The direction is 2 long on purpose: distances must still be in metres. Counted in direction
    // lengths, the wall at 5.5 would come back as 2.75.
    std::optional<RayHit> hit = row.world.raycast(c.origin, {2.0f, 0.0f, 0.0f}, c.maxDistance, c.layerMask);
    if (!c.hitUserId) {
        // The message is evaluated only when the check fails, that is, when there is a hit to
        // read.
        EXPECT_FALSE(hit.has_value()) << "hit " << hit->userId;
        return;
    }
    // Ends the test here on a miss, before the empty optional is read.
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->userId, *c.hitUserId);
    EXPECT_EQ(row.world.userId(hit->collider), *c.hitUserId);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.x, c.origin.x + c.distance, 1e-3f);
    // The row's boxes are not turned, so the face met looks straight back along the ray.
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

const int kAllButEnemies = ~layerBit(kEnemyLayer);

// SkipsALayerOutsideTheMask removes the wall first, so the enemy at 8.5 would be closest and only
// the mask explains the answer 11.5. StopsAtMaxDistance ends 0.1 short of the wall's face.
// IgnoresTheColliderItStartsIn begins at the wall's centre and meets the enemy after 8.5 - 6 =
// 2.5. MissesWhenNothingIsThere begins just past the enemy's far face at 9.5, with the back wall
// disabled.
INSTANTIATE_TEST_SUITE_P(
    Cases, Raycast,
    testing::Values(
        RayCase{"PassesThroughTheTrigger", nullptr, {}, 100.0f, kAllLayers, 6, 5.5f},
        RayCase{"SkipsADisabledWall",
                [](RayRow& r) { r.world.setEnabled(r.wall, false); },
                {},
                100.0f,
                kAllLayers,
                9,
                8.5f},
        RayCase{"SeesAWallEnabledAgain",
                [](RayRow& r) {
                    r.world.setEnabled(r.wall, false);
                    r.world.setEnabled(r.wall, true);
                },
                {},
                100.0f,
                kAllLayers,
                6,
                5.5f},
        RayCase{"SkipsARemovedWall", [](RayRow& r) { r.world.remove(r.wall); }, {}, 100.0f, kAllLayers, 9, 8.5f},
        RayCase{"SkipsALayerOutsideTheMask",
                [](RayRow& r) { r.world.remove(r.wall); },
                {},
                100.0f,
                kAllButEnemies,
                12,
                11.5f},
        RayCase{"SeesAColliderWhereItWasJustPlaced",
                [](RayRow& r) {
                    // The enemy now has its near face at 1.5, ahead of the trigger and the wall,
                    // so a stale pose would give the wall at 5.5.
                    r.world.setPose(r.enemy, {2.0f, 0.0f, 0.0f}, {});
                },
                {},
                100.0f,
                kAllLayers,
                9,
                1.5f},
        RayCase{"StopsAtMaxDistance", nullptr, {}, 5.4f, kAllLayers, std::nullopt, 0.0f},
        RayCase{"IgnoresTheColliderItStartsIn", nullptr, {6.0f, 0.0f, 0.0f}, 100.0f, kAllLayers, 9, 2.5f},
        RayCase{"MissesWhenNothingIsThere",
                [](RayRow& r) { r.world.setEnabled(r.back, false); },
                {9.6f, 0.0f, 0.0f},
                100.0f,
                kAllLayers,
                std::nullopt,
                0.0f}),
    [](const testing::TestParamInfo<RayCase>& info) { return info.param.name; });

// The ray starts at (0, rayY, rayZ). The expected normal is in world space, after rotation and
// scale.
struct ShapeRayCase {
    const char* name;
    ColliderDesc desc;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    float rayY;
    float rayZ;
    float distance;
    Vec3 normal;
};

// Shifts the shape within its collider: a sphere of radius 1 with centre x = 1, placed at x = 4,
// has its middle at 5 and is met at 4.
ColliderDesc withCenter(ColliderDesc d, Vec3 center) {
    d.center = center;
    return d;
}

void PrintTo(const ShapeRayCase& c, std::ostream* os) { *os << c.name; }

class RaycastShape : public testing::TestWithParam<ShapeRayCase> {};

// A ray along +x from x = 0 meets each shape where its surface really is, with that surface's normal.
TEST_P(RaycastShape, HitsTheTrueSurface) {
    const ShapeRayCase& c = GetParam();
    PhysicsWorld world;
    world.add(c.desc, c.position, c.rotation, c.scale);
    std::optional<RayHit> hit = world.raycast({0.0f, c.rayY, c.rayZ}, {1.0f, 0.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    // Equal to the distance because the ray starts at x = 0.
    EXPECT_NEAR(hit->point.x, c.distance, 1e-4f);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f);
}

const Vec3 kOne{1.0f, 1.0f, 1.0f};
const float kHalfRoot2 = std::sqrt(0.5f);

// SphereOffCentre: at y = 0.6 the unit sphere is sqrt(1 - 0.36) = 0.8 deep, so the hit is at 5 -
// 0.8 = 4.2. CapsuleCap: height 3 includes the caps, so the cap's centre is at y = 1; the ray
// passes 0.3 above it, sqrt(0.25 - 0.09) = 0.4 deep, which gives 4.6. CapsuleScaled: x scale 2
// alone widens the radius to 1. BoxTurned: the edge is at 5 - 1.414, and 0.3 aside the 45 degree
// face lies 0.3 further back.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShape,
    testing::Values(
        ShapeRayCase{"Sphere", sphere(1.0f, 1), {5.0f, 0.0f, 0.0f}, {}, kOne, 0.0f, 0.0f, 4.0f, {-1.0f, 0.0f, 0.0f}},
        ShapeRayCase{
            "SphereOffCentre", sphere(1.0f, 1), {5.0f, 0.0f, 0.0f}, {}, kOne, 0.6f, 0.0f, 4.2f, {-0.8f, 0.6f, 0.0f}},
        ShapeRayCase{"SphereCentreOffset",
                     withCenter(sphere(1.0f, 1), {1.0f, 0.0f, 0.0f}),
                     {4.0f, 0.0f, 0.0f},
                     {},
                     kOne,
                     0.0f,
                     0.0f,
                     4.0f,
                     {-1.0f, 0.0f, 0.0f}},
        ShapeRayCase{"CapsuleSide",
                     test::capsule(0.5f, 3.0f, 1),
                     {5.0f, 0.0f, 0.0f},
                     {},
                     kOne,
                     1.0f,
                     0.0f,
                     4.5f,
                     {-1.0f, 0.0f, 0.0f}},
        ShapeRayCase{"CapsuleCap",
                     test::capsule(0.5f, 3.0f, 1),
                     {5.0f, 0.0f, 0.0f},
                     {},
                     kOne,
                     1.3f,
                     0.0f,
                     4.6f,
                     {-0.8f, 0.6f, 0.0f}},
        ShapeRayCase{"CapsuleLyingDown",
                     test::capsule(0.5f, 3.0f, 1),
                     {5.0f, 0.0f, 0.0f},
                     Quat::axisAngle({0.0f, 0.0f, 1.0f}, kPi / 2.0f),
                     kOne,
                     0.0f,
                     0.0f,
                     3.5f,
                     {-1.0f, 0.0f, 0.0f}},
        ShapeRayCase{"CapsuleScaled",
                     test::capsule(0.5f, 2.0f, 1),
                     {5.0f, 0.0f, 0.0f},
                     {},
                     {2.0f, 1.0f, 1.0f},
                     0.0f,
                     0.0f,
                     4.0f,
                     {-1.0f, 0.0f, 0.0f}},
        ShapeRayCase{"BoxTurned",
                     box({1.0f, 1.0f, 1.0f}, 1),
                     {5.0f, 0.0f, 0.0f},
                     Quat::axisAngle({0.0f, 1.0f, 0.0f}, kPi / 4.0f),
                     kOne,
                     0.0f,
                     0.3f,
                     5.0f - std::sqrt(2.0f) + 0.3f,
                     {-kHalfRoot2, 0.0f, kHalfRoot2}},
        ShapeRayCase{"BoxScaled",
                     box({0.5f, 0.5f, 0.5f}, 1),
                     {5.0f, 0.0f, 0.0f},
                     {},
                     {2.0f, 1.0f, 1.0f},
                     0.0f,
                     0.0f,
                     4.0f,
                     {-1.0f, 0.0f, 0.0f}}),
    [](const testing::TestParamInfo<ShapeRayCase>& info) { return info.param.name; });

TEST(RaycastEdges, DegenerateRaysHitNothing) {
    PhysicsWorld world;
    world.add(box({1.0f, 1.0f, 1.0f}, 1), {3.0f, 0.0f, 0.0f});
    // A zero direction cannot be normalized; it counts as a miss.
    EXPECT_FALSE(world.raycast({}, {}, 10.0f).has_value());
    EXPECT_FALSE(world.raycast({}, {1.0f, 0.0f, 0.0f}, 0.0f).has_value());
    // A slanted ray reports the surface normal, not the ray direction.
    std::optional<RayHit> hit = world.raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.3f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.x, 2.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    // The ray meets the face at y = 0.6, well inside its half height of 1. A reversed ray
    // direction would give about -0.29 here.
    EXPECT_NEAR(hit->normal.y, 0.0f, 1e-3f);
}

// Keeps the order of the hits, so the comparisons below check the order as well as the set.
std::vector<int> userIds(const std::vector<OverlapHit>& hits) {
    std::vector<int> ids;
    for (const OverlapHit& h : hits) ids.push_back(h.userId);
    return ids;
}

// A grenade's blast sphere at the origin, radius 2, among things near and far.
TEST(OverlapSphere, ReturnsWhatTrulyOverlapsInHandleOrder) {
    PhysicsWorld world;
    world.add(box({0.5f, 0.5f, 0.5f}, 1), {2.4f, 0.0f, 0.0f});             // near face at 1.9: inside
    world.add(box({0.5f, 0.5f, 0.5f}, 2), {2.6f, 0.0f, 0.0f});             // near face at 2.1: outside
    world.add(box({0.5f, 0.5f, 0.5f}, 3), {1.8f, 1.8f, 0.0f});             // corner at 1.84 m: inside
    world.add(box({0.5f, 0.5f, 0.5f}, 4), {2.0f, 2.0f, 0.0f});             // corner at 2.12 m: box bounds only
    world.add(sphere(0.5f, 5, Motion::Static, true), {0.0f, 0.0f, 2.0f});  // a trigger, inside
    // Upright with radius 0.4, so its side reaches x = -1.8, inside the blast.
    ColliderId mutant = world.add(test::capsule(0.4f, 1.8f, 6), {-2.2f, 0.0f, 0.0f});
    ColliderDesc onLayer = box({0.5f, 0.5f, 0.5f}, 7);
    onLayer.layer = 3;
    world.add(onLayer, {0.0f, -2.0f, 0.0f});

    EXPECT_EQ(userIds(world.overlapSphere({}, 2.0f, false)), (std::vector<int>{1, 3, 6, 7}));
    EXPECT_EQ(userIds(world.overlapSphere({}, 2.0f, true)), (std::vector<int>{1, 3, 5, 6, 7}));
    // Without layer 3 the box with id 7 drops out; the others are on the default layer.
    EXPECT_EQ(userIds(world.overlapSphere({}, 2.0f, true, ~layerBit(3))), (std::vector<int>{1, 3, 5, 6}));

    world.setEnabled(mutant, false);
    EXPECT_EQ(userIds(world.overlapSphere({}, 2.0f, false)), (std::vector<int>{1, 3, 7}));
    EXPECT_TRUE(world.overlapSphere({}, 0.0f, true).empty());
}

}  // namespace
}  // namespace mc
