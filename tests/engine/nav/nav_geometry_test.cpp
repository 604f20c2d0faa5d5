// Boxes become triangles Recast can read: wound outwards (Recast only walks on faces whose
// normal points up), closed, and each box's triangles use that box's own corners.
#include "engine/nav/nav_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mc {
namespace {

// Vertices lie in one flat array as x, y, z, so vertex i starts at element 3 * i.
Vec3 vertex(const NavTriangles& t, int index) {
    const float* v = &t.vertices[static_cast<size_t>(index) * 3];
    return {v[0], v[1], v[2]};
}

TEST(NavGeometry, EveryTriangleFacesOutOfItsOwnBoxAndTheFacesCloseTheBox) {
    const std::vector<NavBox> boxes{
        {{0.0f, -0.5f, 0.0f}, {10.0f, 0.5f, 10.0f}, {}},
        {{3.0f, 1.0f, -2.0f}, {2.0f, 0.1f, 1.0f}, Quat::axisAngle({0, 0, 1}, 20.0f * kDegToRad)},
        {{-4.0f, 2.0f, 5.0f}, {0.2f, 1.5f, 3.0f}, Quat::fromEulerDegrees({10.0f, 75.0f, -30.0f})},
    };
    const NavTriangles tris = triangulateBoxes(boxes);
    // Eight corners and twelve triangles per box, with no corners shared between boxes.
    ASSERT_EQ(tris.vertexCount(), 8 * 3);
    ASSERT_EQ(tris.triangleCount(), 12 * 3);

    for (size_t b = 0; b < boxes.size(); ++b) {
        const NavBox& box = boxes[b];
        float area = 0.0f;
        // Relies on the triangles being stored box by box: box b owns 12 * b up to, but not
        // including, 12 * (b + 1).
        for (int t = static_cast<int>(b) * 12; t < static_cast<int>(b + 1) * 12; ++t) {
            const Vec3 p0 = vertex(tris, tris.indices[t * 3]);
            const Vec3 p1 = vertex(tris, tris.indices[t * 3 + 1]);
            const Vec3 p2 = vertex(tris, tris.indices[t * 3 + 2]);
            for (Vec3 p : {p0, p1, p2}) {
                // Each corner of a box lies half a diagonal from its centre whatever the rotation,
                // so this also holds for the turned boxes.
                EXPECT_NEAR(distance(p, box.center), box.halfExtents.length(), 1e-4f) << "box " << b;
            }
            const Vec3 normal = cross(p1 - p0, p2 - p0);
            const Vec3 outwards = (p0 + p1 + p2) / 3.0f - box.center;
            // From the centre to the triangle's centroid is always outwards in a convex box. A
            // negative product means reversed winding.
            EXPECT_GT(dot(normal, outwards), 0.0f) << "box " << b << " triangle " << t;
            area += normal.length() * 0.5f;
        }
        const Vec3 h = box.halfExtents;
        // Each pair of half extents gives two faces of 4ab, so the total is 8(ab + bc + ca); the
        // first box has 8 * (5 + 5 + 100) = 880. A missing or doubled triangle would change the
        // sum.
        EXPECT_NEAR(area, 8.0f * (h.x * h.y + h.y * h.z + h.z * h.x), 1e-2f) << "box " << b;
    }
}

TEST(NavGeometry, TopOfAnUnrotatedBoxFacesUp) {
    const NavTriangles tris = triangulateBoxes({{{0, 0, 0}, {1, 1, 1}, {}}});
    int upward = 0;
    for (int t = 0; t < tris.triangleCount(); ++t) {
        const Vec3 p0 = vertex(tris, tris.indices[t * 3]);
        const Vec3 n = cross(vertex(tris, tris.indices[t * 3 + 1]) - p0, vertex(tris, tris.indices[t * 3 + 2]) - p0);
        // The cross product's length is twice the triangle's area, so it has to be normalized
        // before being compared with 0.99.
        if (n.normalized().y > 0.99f) {
            ++upward;
            EXPECT_FLOAT_EQ(p0.y, 1.0f);
        }
    }
    // The square top consists of two triangles, and no other face may point upwards.
    EXPECT_EQ(upward, 2);
}

}  // namespace
}  // namespace mc
