// The exact overlap test the trigger pass relies on, one case per shape pairing on each side of
// its boundary; every case also holds with the two shapes swapped and both moved and turned alike.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/shape_overlap.h"

namespace mc {
namespace {

using Kind = ShapeVolume::Kind;

// The axes are the shape's local x, y and z as world directions, of unit length and at right
// angles as long as the rotation is a unit quaternion. v is a copy, so the caller's shape keeps
// its old pose.
ShapeVolume placed(ShapeVolume v, Vec3 centre, Quat rotation) {
    v.centre = centre;
    v.axes[0] = rotation.rotate({1.0f, 0.0f, 0.0f});
    v.axes[1] = rotation.rotate({0.0f, 1.0f, 0.0f});
    v.axes[2] = rotation.rotate({0.0f, 0.0f, 1.0f});
    return v;
}

ShapeVolume box(Vec3 half, Vec3 at, Quat rotation = {}) {
    ShapeVolume v;
    v.kind = Kind::Box;
    v.halfExtents = half;
    return placed(v, at, rotation);
}

// Turning a ball does not change its surface, but its axes are set all the same, because carried
// turns all three whatever the kind.
ShapeVolume ball(float radius, Vec3 at) {
    ShapeVolume v;
    v.kind = Kind::Sphere;
    v.radius = radius;
    return placed(v, at, {});
}

// halfSegment leaves out the caps, and the core line runs along local y. capsule(0.2, 1.0) thus
// reaches 1.2 up and down, and two of them stacked touch at 2.4, between the 2.39 and 2.41 of the
// end-to-end cases.
ShapeVolume capsule(float radius, float halfSegment, Vec3 at, Quat rotation = {}) {
    ShapeVolume v;
    v.kind = Kind::Capsule;
    v.radius = radius;
    v.halfSegment = halfSegment;
    return placed(v, at, rotation);
}

Quat about(Vec3 axis, float degrees) { return Quat::axisAngle(axis, degrees * kPi / 180.0f); }

const Vec3 kX{1.0f, 0.0f, 0.0f}, kY{0.0f, 1.0f, 0.0f}, kZ{0.0f, 0.0f, 1.0f};

// The name is also the test's suffix, so it must be unique in the table and made of letters,
// digits or underscores.
struct OverlapCase {
    const char* name;
    ShapeVolume a;
    ShapeVolume b;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

// Moves and turns a shape with the whole pair about the world origin.
ShapeVolume carried(const ShapeVolume& v, Quat turn, Vec3 shift) {
    ShapeVolume out = v;
    // Turning about the world origin before shifting keeps the pose of the two shapes relative to
    // each other, so the expected answer stays the same. The axes are directions and take no
    // shift.
    out.centre = turn.rotate(v.centre) + shift;
    for (int i = 0; i < 3; ++i) out.axes[i] = turn.rotate(v.axes[i]);
    return out;
}

class ShapeOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, MatchesTheGeometry) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(shapesOverlap(c.a, c.b), c.overlaps);
    // The answer must not depend on which shape comes first, which matters for mixed pairs such as
    // box and capsule.
    EXPECT_EQ(shapesOverlap(c.b, c.a), c.overlaps) << "swapped";
    // This axis leans away from x, y and z, so an unturned box loses its alignment with the world
    // and an overlap test that ignored the axes would show.
    Quat turn = about(Vec3{1.0f, 2.0f, 3.0f}.normalized(), 37.0f);
    Vec3 shift{12.0f, -3.0f, 40.0f};
    EXPECT_EQ(shapesOverlap(carried(c.a, turn, shift), carried(c.b, turn, shift)), c.overlaps) << "moved";
}

// Turned 45 degrees, this cube reaches sqrt(0.5) = 0.707 along x, so the edge-to-edge boxes touch
// at 1.414, between 1.40 and 1.43.
const Vec3 kUnitHalf{0.5f, 0.5f, 0.5f};

// The ball at 1.25, 1.25 is only 0.25 past the box on x and on y, less than its radius of 0.3, yet
// 0.354 from the edge. The upright capsule is 0.9 from centre to tip, so 0.89 sinks it 0.01 into
// the floor and 0.91 clears it. The tilted capsule is nearest the corner about halfway from its
// middle to one end, 0.19 away in the first case and 0.21 in the second, against a radius of 0.2.
INSTANTIATE_TEST_SUITE_P(
    Pairings, ShapeOverlap,
    testing::Values(
        OverlapCase{"BoxesFaceToFaceOverlapping", box(kUnitHalf, {}), box(kUnitHalf, {0.99f, 0.0f, 0.0f}), true},
        OverlapCase{"BoxesFaceToFaceApart", box(kUnitHalf, {}), box(kUnitHalf, {1.01f, 0.0f, 0.0f}), false},
        // Only the crossing of an edge of each box separates these two.
        OverlapCase{"BoxesEdgeToEdgeOverlapping", box(kUnitHalf, {}, about(kZ, 45.0f)),
                    box(kUnitHalf, {1.40f, 0.0f, 0.0f}, about(kY, 45.0f)), true},
        OverlapCase{"BoxesEdgeToEdgeApart", box(kUnitHalf, {}, about(kZ, 45.0f)),
                    box(kUnitHalf, {1.43f, 0.0f, 0.0f}, about(kY, 45.0f)), false},
        OverlapCase{"BallOnABoxCorner", box({1.0f, 1.0f, 1.0f}, {}), ball(0.3f, {1.15f, 1.15f, 0.0f}), true},
        OverlapCase{"BallInsideTheBoundsOfACornerOnly", box({1.0f, 1.0f, 1.0f}, {}), ball(0.3f, {1.25f, 1.25f, 0.0f}),
                    false},
        OverlapCase{"BallDeepInABox", box({1.0f, 1.0f, 1.0f}, {}), ball(0.1f, {0.2f, 0.0f, 0.0f}), true},
        OverlapCase{"CapsuleSunkIntoAFloor", box({5.0f, 0.5f, 5.0f}, {0.0f, -0.5f, 0.0f}),
                    capsule(0.45f, 0.45f, {0.0f, 0.89f, 0.0f}), true},
        OverlapCase{"CapsuleStandingOnAFloor", box({5.0f, 0.5f, 5.0f}, {0.0f, -0.5f, 0.0f}),
                    capsule(0.45f, 0.45f, {0.0f, 0.91f, 0.0f}), false},
        // A tilted capsule across a box corner: nearest at neither end nor the middle of its segment.
        OverlapCase{"TiltedCapsuleAcrossACorner", box(kUnitHalf, {}),
                    capsule(0.2f, 1.0f, {0.280f, 0.988f, 0.0f}, about(kZ, 45.0f)), true},
        OverlapCase{"TiltedCapsulePastACorner", box(kUnitHalf, {}),
                    capsule(0.2f, 1.0f, {0.294f, 1.002f, 0.0f}, about(kZ, 45.0f)), false},
        OverlapCase{"CapsuleThroughABox", box({0.3f, 0.3f, 0.3f}, {}),
                    capsule(0.1f, 2.0f, {0.0f, 0.0f, 0.0f}, about(kX, 90.0f)), true},
        OverlapCase{"CrossedCapsulesTouching", capsule(0.2f, 1.0f, {}),
                    capsule(0.2f, 1.0f, {0.0f, 0.0f, 0.39f}, about(kZ, 90.0f)), true},
        OverlapCase{"CrossedCapsulesApart", capsule(0.2f, 1.0f, {}),
                    capsule(0.2f, 1.0f, {0.0f, 0.0f, 0.41f}, about(kZ, 90.0f)), false},
        OverlapCase{"SideBySideCapsules", capsule(0.2f, 1.0f, {}), capsule(0.2f, 1.0f, {0.39f, 0.5f, 0.0f}), true},
        OverlapCase{"SideBySideCapsulesApart", capsule(0.2f, 1.0f, {}), capsule(0.2f, 1.0f, {0.41f, 0.5f, 0.0f}),
                    false},
        OverlapCase{"CapsuleEndToEnd", capsule(0.2f, 1.0f, {}), capsule(0.2f, 1.0f, {0.0f, 2.39f, 0.0f}), true},
        OverlapCase{"CapsuleEndToEndApart", capsule(0.2f, 1.0f, {}), capsule(0.2f, 1.0f, {0.0f, 2.41f, 0.0f}), false},
        OverlapCase{"BallOnACapsuleCap", capsule(0.2f, 1.0f, {}), ball(0.3f, {0.0f, 1.49f, 0.0f}), true},
        OverlapCase{"BallBeyondACapsuleCap", capsule(0.2f, 1.0f, {}), ball(0.3f, {0.0f, 1.51f, 0.0f}), false},
        OverlapCase{"BallBesideACapsule", capsule(0.2f, 1.0f, {}), ball(0.3f, {0.49f, 0.3f, 0.0f}), true},
        OverlapCase{"Balls", ball(0.5f, {}), ball(0.5f, {0.0f, 0.99f, 0.0f}), true},
        OverlapCase{"BallsApart", ball(0.5f, {}), ball(0.5f, {0.0f, 1.01f, 0.0f}), false}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace mc
