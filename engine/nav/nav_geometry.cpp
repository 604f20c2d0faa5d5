#include "engine/nav/nav_geometry.h"

namespace mc {
namespace {

// Corner i has x from bit 0, y from bit 1, z from bit 2 (0 is the negative side).
Vec3 cornerSigns(int i) { return {(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f}; }

// Two triangles per face, each wound outwards: +y, -y, +x, -x, +z, -z.
constexpr int kBoxTriangles[12][3] = {
    {2, 6, 7}, {2, 7, 3}, {0, 5, 4}, {0, 1, 5}, {1, 3, 7}, {1, 7, 5},
    {0, 6, 2}, {0, 4, 6}, {4, 5, 7}, {4, 7, 6}, {0, 3, 1}, {0, 2, 3},
};

}  // namespace

NavTriangles triangulateBoxes(const std::vector<NavBox>& boxes) {
    NavTriangles out;
    out.vertices.reserve(boxes.size() * 8 * 3);
    out.indices.reserve(boxes.size() * 12 * 3);
    for (const NavBox& box : boxes) {
        const int base = out.vertexCount();
        const Quat rotation = box.rotation.normalized();
        for (int i = 0; i < 8; ++i) {
            Vec3 p = box.center + rotation.rotate(scale(cornerSigns(i), box.halfExtents));
            out.vertices.insert(out.vertices.end(), {p.x, p.y, p.z});
        }
        for (const auto& tri : kBoxTriangles) {
            out.indices.insert(out.indices.end(), {base + tri[0], base + tri[1], base + tri[2]});
        }
    }
    return out;
}

}  // namespace mc
