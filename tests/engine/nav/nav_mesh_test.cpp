// Baking boxes into a navigation mesh and asking it for paths: what counts as walkable (slopes,
// steps, headroom, gaps), that paths keep clear of walls, and the clear failures.
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "nav_test_scenes.h"

namespace mc {
namespace {

using test::buildOrFail;
using test::floorBox;

// Adds up the distances between neighbouring corners; an empty path or a single corner gives 0.
float pathLength(const std::vector<Vec3>& corners) {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += distance(corners[i - 1], corners[i]);
    return length;
}

TEST(NavMeshBuild, OneBoxFloorBuildsAndConnectsItsCorners) {
    // Must exist before the build, as it is there to catch the line the build logs.
    log::Capture capture;
    NavBuildResult built = NavMesh::build({floorBox(0.0f, 0.0f, 5.0f, 5.0f)}, {});
    ASSERT_TRUE(built.mesh) << built.error;
    EXPECT_GT(built.mesh->polygonCount(), 0);
    EXPECT_GT(built.buildMilliseconds, 0.0f);
    EXPECT_TRUE(capture.contains("nav: built navigation mesh from 1 boxes in")) << capture.lines().size();

    const Vec3 start{-4.0f, 0.0f, -4.0f}, end{4.0f, 0.0f, 4.0f};
    NavPath path = built.mesh->findPath(start, end);
    ASSERT_EQ(path.status, NavPathStatus::Found) << navPathStatusName(path.status);
    // Open floor: a straight line, the endpoints snapped onto the eroded floor.
    ASSERT_EQ(path.corners.size(), 2u);
    // The slack covers the snapping of the endpoints to the baked surface, which need not pass
    // exactly through the points asked for.
    EXPECT_LT(distance(path.corners.front(), Vec3{-4.0f, 0.0f, -4.0f}), 0.5f);
    EXPECT_LT(distance(path.corners.back(), Vec3{4.0f, 0.0f, 4.0f}), 0.5f);
    EXPECT_NEAR(path.corners.front().y, 0.0f, 0.15f);
}

TEST(NavMeshBuild, SurfaceCoversTheFloorLessTheAgentRadiusAndFacesUp) {
    test::WallRoom room;
    struct Case {
        const char* name;
        std::vector<NavBox> boxes;
        float expectedArea;
    };
    // The sizes are read from the default settings the bakes use, so the expected areas follow if
    // the defaults change.
    const float r = NavBuildSettings{}.agentRadius;
    // At a drop the edge cell itself is a ledge, so the surface ends one cell further in than at a wall.
    const float ledge = r + NavBuildSettings{}.cellSize;
    // The wall's footprint grown by the agent's radius on every side, as a rectangle. No extra
    // cell is added here, because the floor meets the wall without a drop.
    const float wallAndMargin =
        (2.0f * (test::WallRoom::kWallHalfThickness + r)) * (2.0f * (test::WallRoom::kWallHalfLength + r));
    const Case cases[] = {
        {"floor", {floorBox(0.0f, 0.0f, 5.0f, 5.0f)}, (10.0f - 2.0f * ledge) * (10.0f - 2.0f * ledge)},
        {"room with a wall", room.boxes, (20.0f - 2.0f * ledge) * (20.0f - 2.0f * ledge) - wallAndMargin},
    };
    for (const Case& c : cases) {
        auto mesh = buildOrFail(c.boxes);
        ASSERT_TRUE(mesh) << c.name;
        const std::vector<Vec3> corners = mesh->surfaceTriangles();
        // Three corners make a triangle. The loop below reads i + 1 and i + 2, so a remainder
        // would take it past the end.
        ASSERT_EQ(corners.size() % 3, 0u);
        float area = 0.0f;
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 normal = cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // Clockwise or counter-clockwise order decides the sign, so this catches triangles
            // that would be seen from below.
            EXPECT_GT(normal.y, 0.0f) << c.name << " triangle " << i / 3;
            const Vec3 centroid = (corners[i] + corners[i + 1] + corners[i + 2]) / 3.0f;
            EXPECT_NEAR(centroid.y, 0.0f, 0.15f) << c.name;
            EXPECT_FALSE(room.wall.contains(centroid)) << c.name;
            area += normal.length() * 0.5f;
        }
        // The surface is traced from square cells and simplified, so its outline only approximates
        // the ideal one; 3 % covers that.
        EXPECT_NEAR(area, c.expectedArea, c.expectedArea * 0.03f) << c.name;
    }
}

// Input that cannot be baked, with a piece of the message that must explain why.
struct BadBuild {
    std::string name;
    std::vector<NavBox> boxes;
    NavBuildSettings settings;
    // Only a part of the error text, chosen to tell this cause from the others.
    std::string reason;
    friend void PrintTo(const BadBuild& b, std::ostream* os) { *os << b.name; }
};

class NavMeshBuildFails : public testing::TestWithParam<BadBuild> {};

TEST_P(NavMeshBuildFails, WithAReasonInTheResultAndTheLog) {
    const BadBuild& bad = GetParam();
    log::Capture capture;
    NavBuildResult built = NavMesh::build(bad.boxes, bad.settings);
    EXPECT_FALSE(built.mesh);
    EXPECT_NE(built.error.find(bad.reason), std::string::npos) << built.error;
    // The log has to carry the complete error text, the same one the caller gets in the result.
    EXPECT_TRUE(capture.contains("nav: cannot build the navigation mesh: " + built.error));
}

// Default settings except for the cell size.
NavBuildSettings withCellSize(float cellSize) {
    NavBuildSettings s;
    s.cellSize = cellSize;
    return s;
}

// Several cases look alike but are meant for different checks. The ten kilometre floor stays
// within the 50000 m limit and fails on its span instead. The fine cells are an allowed size, but
// 800 m at 0.01 m would need 80000 cells along each side. The tower reaches up to 2000 m over a
// floor of ordinary width. In FloorAt3e9 the first box is fine, so the message must name index 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshBuildFails,
    testing::Values(
        BadBuild{"EmptyGeometry", {}, {}, "no geometry"},
        BadBuild{"OnlyAWall", {{{0, 1.5f, 0}, {0.2f, 1.5f, 5.0f}, {}}}, {}, "nothing walkable"},
        BadBuild{"OnlyASteepSlab",
                 {{{0, 0, 0}, {5.0f, 0.1f, 5.0f}, Quat::axisAngle({0, 0, 1}, 60.0f * kDegToRad)}},
                 {},
                 "nothing walkable"},
        BadBuild{"FloorNarrowerThanTheAgent", {floorBox(0, 0, 0.3f, 5.0f)}, {}, "nothing walkable"},
        BadBuild{"ZeroCellSize", {floorBox(0, 0, 5.0f, 5.0f)}, withCellSize(0.0f), "cell size"},
        BadBuild{"FloorScaled1e30", {floorBox(0, 0, 1e30f, 1e30f)}, {}, "box 0 reaches beyond 50000 m"},
        BadBuild{"FloorAt3e9", {floorBox(0, 0, 5.0f, 5.0f), floorBox(3e9f, 0, 5.0f, 5.0f)}, {}, "box 1 reaches beyond"},
        BadBuild{"NotFinite", {floorBox(0, 0, 5.0f, NAN)}, {}, "is not a finite size"},
        BadBuild{"TenKilometreFloor",
                 {floorBox(0, 0, 5000.0f, 5000.0f)},
                 {},
                 "spans 10000 m by 10000 m, more than one bake"},
        BadBuild{"TinyCells", {floorBox(0, 0, 5.0f, 5.0f)}, withCellSize(1e-6f), "from 0.01 to 10 m"},
        BadBuild{"HugeCells", {floorBox(0, 0, 5.0f, 5.0f)}, withCellSize(1e30f), "from 0.01 to 10 m"},
        BadBuild{"FineCellsOverAWideFloor",
                 {floorBox(0, 0, 400.0f, 400.0f)},
                 withCellSize(0.01f),
                 "more than one bake can hold"},
        BadBuild{"TallTower",
                 {floorBox(0, 0, 5.0f, 5.0f), {{0, 1000, 0}, {1, 1000, 1}, {}}},
                 {},
                 "high, more than one bake"}),
    [](const testing::TestParamInfo<BadBuild>& info) { return info.param.name; });

TEST(NavMeshBuild, TheBoxToBlameIsTheOneFarthestOut) {
    log::Capture capture;
    std::vector<NavBox> boxes{floorBox(0, 0, 5.0f, 5.0f), floorBox(20.0f, 0, 5.0f, 5.0f),
                              floorBox(0, 0, 5000.0f, 5000.0f)};
    // Here no box is out of range by itself and the whole spans too much. Box 2 reaches out to
    // 5000 m, box 1 only to 25 m.
    EXPECT_EQ(NavMesh::build(boxes, {}).badBox, 2);
    boxes[2] = floorBox(1e5f, 0, 1.0f, 1.0f);
    // Now box 2 lies 100 km out, beyond the limit for a single box, and the other kind of refusal
    // must report the same index.
    EXPECT_EQ(NavMesh::build(boxes, {}).badBox, 2);
}

TEST(NavMeshBuild, ALargeButSaneFloorBakesWithCoarserCells) {
    log::Capture capture;
    NavBuildResult built = NavMesh::build({floorBox(0, 0, 250.0f, 250.0f)}, {});
    ASSERT_TRUE(built.mesh) << built.error;
    // The floor is 500 m wide. Instead of refusing it, the build enlarges the cells and reports
    // the size it used; between 0.2 and 0.3 m that is roughly 1700 to 2500 cells along a side.
    EXPECT_GT(built.cellSize, 0.2f);
    EXPECT_LT(built.cellSize, 0.3f);
    EXPECT_TRUE(capture.contains("baked with cells of"));
    NavPath path = built.mesh->findPath({-200, 0, -200}, {200, 0, 200});
    EXPECT_EQ(path.status, NavPathStatus::Found);
}

// A start floor at x < 0, and something between it and a goal further along +x.
struct Crossing {
    std::string name;
    // Called inside the test, so the geometry is built when the case runs rather than when the
    // suite is registered.
    std::function<std::vector<NavBox>()> boxes;
    // Has to lie on the surface beyond the obstacle; the test checks this before it asks for a
    // path.
    Vec3 goal;
    bool reachable;
    friend void PrintTo(const Crossing& c, std::ostream* os) { *os << c.name; }
};

constexpr Vec3 kStart{-6.0f, 0.0f, 0.0f};

// A start floor ending at x = 0, a slab climbing over 3 m, and a platform from x = 3 on whose top
// is level with the slab's upper end. At 20 degrees the rise is 3 * tan(20) = 1.09 m.
std::vector<NavBox> ramp(float degrees) {
    const float run = 3.0f;
    const float angle = degrees * kDegToRad;
    const float rise = run * std::tan(angle);
    const float halfThickness = 0.1f;
    const Quat rotation = Quat::axisAngle({0, 0, 1}, angle);
    // The middle of the slope's walking surface. The slab's own centre lies half a thickness below
    // it along the tilted up axis, so that the surface, not the slab's middle, joins the two
    // floors.
    const Vec3 topCenter{run * 0.5f, rise * 0.5f, 0.0f};
    const Vec3 up = rotation.rotate({0, 1, 0});
    return {
        floorBox(-5.0f, 0.0f, 5.0f, 4.0f),
        {topCenter - up * halfThickness, {run * 0.5f / std::cos(angle) + 0.2f, halfThickness, 2.0f}, rotation},
        {{run + 4.0f, rise * 0.5f, 0.0f}, {4.0f, rise * 0.5f, 4.0f}, {}},
    };
}

// Five solid steps of 0.3 m tread standing on y = 0, followed by a platform one more rise up. With
// a rise of 0.2 the tops are 0.2, 0.4, 0.6, 0.8 and 1.0, and the platform is at 1.2.
std::vector<NavBox> stairs(float rise) {
    std::vector<NavBox> boxes{floorBox(-5.0f, 0.0f, 5.0f, 4.0f)};
    const float tread = 0.3f;
    const int steps = 5;
    for (int i = 0; i < steps; ++i) {
        const float top = (i + 1) * rise;
        boxes.push_back({{(i + 0.5f) * tread, top * 0.5f, 0.0f}, {tread * 0.5f, top * 0.5f, 1.5f}, {}});
    }
    const float top = (steps + 1) * rise;
    boxes.push_back({{steps * tread + 4.0f, top * 0.5f, 0.0f}, {4.0f, top * 0.5f, 4.0f}, {}});
    return boxes;
}

// The only way on is under a beam spanning the whole floor, its underside clearance above the floor.
std::vector<NavBox> beam(float clearance) {
    // The beam is 5 m deep to each side of the middle and the floor only 4 m, so there is no way
    // round it. Its centre sits half a metre above its underside, which is why 0.5 is added to the
    // clearance.
    return {
        floorBox(0.0f, 0.0f, 10.0f, 4.0f),
        {{0.0f, clearance + 0.5f, 0.0f}, {1.0f, 0.5f, 5.0f}, {}},
    };
}

// The first floor ends at x = 0 and the second starts at x = width, both at the same height, so
// only the width decides.
std::vector<NavBox> gap(float width) {
    return {floorBox(-5.0f, 0.0f, 5.0f, 4.0f), floorBox(width + 5.0f, 0.0f, 5.0f, 4.0f)};
}

// The middle of the last box's top, which is the platform in ramp() and stairs(). Valid only for
// an unrotated box, as it adds the half height straight up; ramp(20) gives about (7, 1.09, 0).
Vec3 onTopOf(const std::vector<NavBox>& boxes) {
    const NavBox& last = boxes.back();
    return {last.center.x, last.center.y + last.halfExtents.y, 0.0f};
}

class NavMeshCrossing : public testing::TestWithParam<Crossing> {};

TEST_P(NavMeshCrossing, ReachesTheGoalOnlyWhenTheAgentCanWalkThere) {
    const Crossing& c = GetParam();
    auto mesh = buildOrFail(c.boxes());
    ASSERT_TRUE(mesh);
    // The goal itself must be on the mesh, or an unreachable answer would prove nothing.
    ASSERT_TRUE(mesh->nearestPoint(c.goal, {0.5f, 0.5f, 0.5f})) << "goal is off the mesh";
    NavPath path = mesh->findPath(kStart, c.goal);
    if (c.reachable) {
        ASSERT_EQ(path.status, NavPathStatus::Found) << navPathStatusName(path.status);
        EXPECT_LT(distance(path.corners.back(), c.goal), 0.5f);
    } else {
        EXPECT_EQ(path.status, NavPathStatus::Unreachable) << navPathStatusName(path.status);
        // No partial path is handed out: a caller that only looks at the corners would otherwise
        // walk up to the obstacle.
        EXPECT_TRUE(path.corners.empty());
    }
}

// Where onTopOf() gives the goal, the boxes are built twice, once for the goal and once in the
// lambda, so both calls need the same argument. The pairs differ in one number, such as a rise of
// 0.2 against 0.6 or a gap of 0.1 against 1.5, to place the limit between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshCrossing,
    testing::Values(
        Crossing{"GentleRamp", [] { return ramp(20.0f); }, onTopOf(ramp(20.0f)), true},
        Crossing{"SteepRamp", [] { return ramp(55.0f); }, onTopOf(ramp(55.0f)), false},
        Crossing{"StairsOfTwentyCentimetres", [] { return stairs(0.2f); }, onTopOf(stairs(0.2f)), true},
        Crossing{"StepsTooHighToClimb", [] { return stairs(0.6f); }, onTopOf(stairs(0.6f)), false},
        Crossing{"BeamTwoCellsAboveTheAgent", [] { return beam(2.0f); }, {6.0f, 0.0f, 0.0f}, true},
        Crossing{"BeamAtAgentHeight", [] { return beam(1.8f); }, {6.0f, 0.0f, 0.0f}, false},
        Crossing{"BeamTooLow", [] { return beam(1.5f); }, {6.0f, 0.0f, 0.0f}, false},
        Crossing{"NarrowGap", [] { return gap(0.1f); }, {6.0f, 0.0f, 0.0f}, true},
        Crossing{"WideGap", [] { return gap(1.5f); }, {6.0f, 0.0f, 0.0f}, false},
        Crossing{
            "IsolatedPlatform",
            [] {
                // The last argument is the height of the platform's top, 3 m, which the goal's y
                // has to match.
                return std::vector<NavBox>{floorBox(-5.0f, 0.0f, 5.0f, 4.0f), floorBox(7.0f, 0.0f, 4.0f, 4.0f, 3.0f)};
            },
            {7.0f, 3.0f, 0.0f},
            false}),
    [](const testing::TestParamInfo<Crossing>& info) { return info.param.name; });

TEST(NavMeshPath, GoesAroundAWallAndKeepsAnAgentRadiusFromIt) {
    test::WallRoom room;
    auto mesh = buildOrFail(room.boxes);
    ASSERT_TRUE(mesh);
    NavPath path = mesh->findPath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    ASSERT_EQ(path.status, NavPathStatus::Found);
    // Start, end and at least one bend; two corners would be a straight line through the wall.
    ASSERT_GE(path.corners.size(), 3u);
    // Around one end of the wall: at least down to its end and back, at most a generous detour.
    const float straight = 10.0f;
    // The shortest way that touches an end of the wall: from x = -5 to the end at x = 0 and on to
    // x = 5, two equal hypotenuses. The real path bends further out, hence the larger allowance
    // upwards.
    const float aroundEnd = 2.0f * std::hypot(5.0f, test::WallRoom::kWallHalfLength);
    EXPECT_GT(pathLength(path.corners), aroundEnd - 0.5f);
    EXPECT_LT(pathLength(path.corners), aroundEnd + 2.0f);
    EXPECT_GT(pathLength(path.corners), straight);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        // The corners alone could all be clear while a segment between them cuts the wall, so each
        // segment is sampled in steps of 1 %.
        for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
            Vec3 p = lerp(path.corners[i - 1], path.corners[i], t);
            ASSERT_FALSE(room.wall.contains(p, 0.3f)) << "segment " << i << " at t " << t;
        }
    }
}

TEST(NavMeshPath, ReportsWhichEndIsOffTheMesh) {
    auto mesh = buildOrFail({floorBox(0.0f, 0.0f, 5.0f, 5.0f)});
    ASSERT_TRUE(mesh);
    const Vec3 onFloor{0.0f, 0.0f, 0.0f}, farAway{40.0f, 0.0f, 0.0f}, farAbove{0.0f, 10.0f, 0.0f};
    // Just one end is bad in each query, so the status must name the right one. The point 10 m
    // above the floor shows that the search for ground is limited in height as well as sideways.
    EXPECT_EQ(mesh->findPath(farAway, onFloor).status, NavPathStatus::StartOffMesh);
    EXPECT_EQ(mesh->findPath(farAbove, onFloor).status, NavPathStatus::StartOffMesh);
    EXPECT_EQ(mesh->findPath(onFloor, farAway).status, NavPathStatus::EndOffMesh);
    EXPECT_TRUE(mesh->findPath(onFloor, farAway).corners.empty());
}

TEST(NavMeshQuery, NearestPointSnapsOntoTheWalkableFloorWithinTheSearchBox) {
    auto mesh = buildOrFail({floorBox(0.0f, 0.0f, 5.0f, 5.0f)});
    ASSERT_TRUE(mesh);
    struct Case {
        Vec3 query;
        Vec3 halfExtents;
        bool found;
        Vec3 expected;
    };
    // The floor's edge at 5 m less the agent's radius and the one cell lost at a drop.
    const float edge = 5.0f - mesh->settings().agentRadius - mesh->settings().cellSize;
    // The half extents decide between hit and miss. From x = 5.5 a reach of 1 gets to 4.5 and
    // finds the surface, while 0.5 stops at the floor's edge, which is not walkable. From y = 3 a
    // reach of 2 ends 1 m above the floor.
    const Case cases[] = {
        {{1.0f, 0.8f, 2.0f}, {1.0f, 2.0f, 1.0f}, true, {1.0f, 0.0f, 2.0f}},
        {{1.0f, -0.8f, 2.0f}, {1.0f, 2.0f, 1.0f}, true, {1.0f, 0.0f, 2.0f}},
        {{5.5f, 0.0f, 0.0f}, {1.0f, 2.0f, 1.0f}, true, {edge, 0.0f, 0.0f}},
        {{5.5f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.5f}, false, {}},
        {{1.0f, 3.0f, 2.0f}, {1.0f, 2.0f, 1.0f}, false, {}},
    };
    for (const Case& c : cases) {
        std::optional<Vec3> p = mesh->nearestPoint(c.query, c.halfExtents);
        ASSERT_EQ(p.has_value(), c.found) << c.query.x << " " << c.query.y << " " << c.query.z;
        // An expected miss has no point to compare.
        if (!p) continue;
        EXPECT_NEAR(p->x, c.expected.x, 0.1f);
        EXPECT_NEAR(p->y, c.expected.y, 0.15f);
        EXPECT_NEAR(p->z, c.expected.z, 0.1f);
    }
}

TEST(NavMeshQuery, RaycastStopsWhereWalkableGroundEndsAtAWall) {
    test::WallRoom room;
    auto mesh = buildOrFail(room.boxes);
    ASSERT_TRUE(mesh);

    // At z = -8 the line passes the end of the wall, so it runs the full length and the reported
    // point is the target itself.
    std::optional<NavRaycastHit> open = mesh->raycast({-5.0f, 0.0f, -8.0f}, {5.0f, 0.0f, -8.0f});
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->hit);
    EXPECT_LT(distance(open->point, {5.0f, 0.0f, -8.0f}), 0.2f);

    std::optional<NavRaycastHit> blocked = mesh->raycast({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(blocked);
    EXPECT_TRUE(blocked->hit);
    // The ray stops where the agent's centre would have to stop, one radius in front of the wall's
    // face.
    const float expectedX = -test::WallRoom::kWallHalfThickness - mesh->settings().agentRadius;
    EXPECT_NEAR(blocked->point.x, expectedX, 0.25f);
    // The fraction counts from the start at x = -5 over a ray of 10 m, so stopping at x = -0.6,
    // for instance, would be 0.44.
    EXPECT_NEAR(blocked->fraction, (expectedX + 5.0f) / 10.0f, 0.03f);
    // The normal points back towards the start, against the ray's direction.
    EXPECT_LT(blocked->normal.x, -0.9f);

    // A start off the mesh gives no result at all, which callers must tell apart from a result
    // whose hit is false.
    EXPECT_FALSE(mesh->raycast({40.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace mc
