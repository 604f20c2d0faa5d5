#include "engine/render/bevelled_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace mc {
namespace {

struct BevelCase {
    Vec3 size;
    float bevel;
    float expectedBevel;  // after holding it to a quarter of the smallest extent
    const char* name;
};

class BevelledBoxes : public ::testing::TestWithParam<BevelCase> {};

// A flipped or missing face is a hole in a gun held a hand's width from the eye. The mesh must
// reach the box's extent exactly (parts are placed by their size) and enclose the volume of a box
// with its edges and corners cut: a gap or a doubled face changes the enclosed volume.
TEST_P(BevelledBoxes, ClosedOutwardAndTheSizeAsked) {
    const BevelCase& c = GetParam();
    MeshData m = buildBevelledBox(c.size, c.bevel);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    const Vec3 half = c.size * 0.5f;
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : m.vertices) {
        EXPECT_NEAR(v.normal.length(), 1.0f, 1e-4f);
        EXPECT_GE(dot(v.normal, v.position), 0.0f);
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    EXPECT_NEAR(hi.x, half.x, 1e-5f);
    EXPECT_NEAR(hi.y, half.y, 1e-5f);
    EXPECT_NEAR(hi.z, half.z, 1e-5f);
    EXPECT_NEAR(lo.x, -half.x, 1e-5f);
    EXPECT_NEAR(lo.y, -half.y, 1e-5f);
    EXPECT_NEAR(lo.z, -half.z, 1e-5f);

    double volume = 0.0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        ASSERT_LT(m.indices[i + 2], m.vertices.size());
        const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                         &d = m.vertices[m.indices[i + 2]];
        Vec3 faceNormal = cross(b.position - a.position, d.position - a.position);
        ASSERT_GT(faceNormal.length(), 1e-12f) << "degenerate triangle " << i / 3;
        EXPECT_GT(dot(faceNormal.normalized(), a.normal), 0.999f) << "triangle " << i / 3;
        volume += dot(a.position, cross(b.position, d.position)) / 6.0;
    }
    // The whole box, less a prism of cross-section b²/2 along each edge and 5/6 of a cube of side
    // b at each corner.
    const double bv = c.expectedBevel;
    const double ix = half.x - bv, iy = half.y - bv, iz = half.z - bv;
    const double expected =
        8.0 * half.x * half.y * half.z - 4.0 * bv * bv * (ix + iy + iz) - 8.0 * 5.0 / 6.0 * bv * bv * bv;
    EXPECT_NEAR(volume, expected, 1e-6 * 8.0 * half.x * half.y * half.z + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BevelledBoxes,
                         ::testing::Values(BevelCase{{1, 1, 1}, 0.0f, 0.0f, "plain"},  // a plain box
                                           BevelCase{{1, 1, 1}, 0.1f, 0.1f, "cube"},   // a cube, lightly cut
                                           BevelCase{{0.05f, 0.06f, 0.26f}, 0.004f, 0.004f, "slide"},  // a pistol slide
                                           BevelCase{{0.02f, 0.3f, 0.1f}, 1.0f, 0.005f, "held"},       // too deep: held
                                           BevelCase{{1, 1, 1}, -0.2f, 0.0f, "negative"}),
                         [](const ::testing::TestParamInfo<BevelCase>& i) {
                             return std::string(i.param.name);
                         });  // negative: none

}  // namespace
}  // namespace mc
