#include "engine/render/primitive_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mc {
namespace {

struct ShapeCase {
    PrimitiveKind kind;
    const char* name;
    Vec3 halfExtent;  // the shape's bounding box reaches exactly this far
    bool closed;      // a plane has an outside on one side only
};

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

// Back faces are culled, so a flipped triangle is a hole in the game; a wrong normal is a face lit
// from behind. Both levels of detail must hold, and reach as far as the renderer's culling box.
TEST_P(PrimitiveShapes, TrianglesFaceOutwardsWithUnitNormals) {
    const ShapeCase& c = GetParam();
    const Vec3 bounds = primitiveHalfExtent(c.kind);
    EXPECT_EQ(bounds.x, c.halfExtent.x);
    EXPECT_EQ(bounds.y, c.halfExtent.y);
    EXPECT_EQ(bounds.z, c.halfExtent.z);
    size_t fullTriangles = 0;
    for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse}) {
        SCOPED_TRACE(detail == MeshDetail::Full ? "full detail" : "coarse detail");
        MeshData m = buildPrimitiveMesh(c.kind, detail);
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const MeshVertex& v : m.vertices) {
            EXPECT_NEAR(v.normal.length(), 1.0f, 1e-4f);
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
            // Every shape is convex and centred on the origin: normals point away from the centre.
            if (c.closed) {
                EXPECT_GE(dot(v.normal, v.position), -1e-5f);
            }
        }
        EXPECT_NEAR(hi.x, c.halfExtent.x, 1e-4f);
        EXPECT_NEAR(hi.y, c.halfExtent.y, 1e-4f);
        EXPECT_NEAR(hi.z, c.halfExtent.z, 1e-4f);
        EXPECT_NEAR(lo.x, -c.halfExtent.x, 1e-4f);
        EXPECT_NEAR(lo.y, c.closed ? -c.halfExtent.y : 0.0f, 1e-4f);
        EXPECT_NEAR(lo.z, -c.halfExtent.z, 1e-4f);

        double signedVolume = 0.0;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            ASSERT_LT(m.indices[i + 2], m.vertices.size());
            const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                             &d = m.vertices[m.indices[i + 2]];
            Vec3 faceNormal = cross(b.position - a.position, d.position - a.position);
            ASSERT_GT(faceNormal.length(), 1e-7f) << "degenerate triangle " << i / 3;
            Vec3 vertexNormals = a.normal + b.normal + d.normal;
            EXPECT_GT(dot(faceNormal, vertexNormals), 0.0f) << "triangle " << i / 3 << " winds clockwise";
            signedVolume += dot(a.position, cross(b.position, d.position)) / 6.0;
        }
        // A closed surface wound outwards encloses a positive volume; a missing band or cap shows too.
        const double r = 0.5;
        const double expectedVolume[] = {1.0, 4.0 / 3.0 * kPi * r * r * r,
                                         kPi * r * r * 1.0 + 4.0 / 3.0 * kPi * r * r * r, kPi * r * r * 2.0, 0.0};
        // The coarse shapes are inscribed polyhedra: a little smaller, never larger, and at most
        // half the triangles.
        const double expected = expectedVolume[static_cast<int>(c.kind)];
        if (detail == MeshDetail::Full) {
            EXPECT_NEAR(signedVolume, expected, 0.03);
            fullTriangles = m.indices.size() / 3;
        } else {
            EXPECT_LE(signedVolume, expected + 1e-6);
            EXPECT_GE(signedVolume, expected * 0.85);
            bool round = c.kind == PrimitiveKind::Sphere || c.kind == PrimitiveKind::Capsule ||
                         c.kind == PrimitiveKind::Cylinder;
            if (round) {
                EXPECT_LE(m.indices.size() / 3, fullTriangles / 2);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Render, PrimitiveShapes,
                         ::testing::Values(ShapeCase{PrimitiveKind::Box, "Box", {0.5f, 0.5f, 0.5f}, true},
                                           ShapeCase{PrimitiveKind::Sphere, "Sphere", {0.5f, 0.5f, 0.5f}, true},
                                           ShapeCase{PrimitiveKind::Capsule, "Capsule", {0.5f, 1.0f, 0.5f}, true},
                                           ShapeCase{PrimitiveKind::Cylinder, "Cylinder", {0.5f, 1.0f, 0.5f}, true},
                                           ShapeCase{PrimitiveKind::Plane, "Plane", {0.5f, 0.0f, 0.5f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mc
