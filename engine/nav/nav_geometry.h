#pragma once
// Static level geometry for navigation: boxes, and their triangles in the form Recast reads.
#include <vector>

#include "engine/core/math.h"

namespace mc {

// A solid box: a floor, a wall, a ramp (a rotated box), a stair step.
struct NavBox {
    Vec3 center;
    Vec3 halfExtents;
    Quat rotation;
};

// Triangle soup in world space. Each triangle is wound so that cross(b - a, c - a) points out of
// its box: an upward face then has a normal with positive y, which is what marks it walkable.
struct NavTriangles {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> indices;     // three per triangle
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

NavTriangles triangulateBoxes(const std::vector<NavBox>& boxes);

}  // namespace mc
