#include "engine/render/frustum.h"

#include <cmath>

#include "engine/render/primitive_mesh.h"

namespace mc {

// Gribb and Hartmann: each plane is the last row of the view-projection plus or minus another,
// normalised so the distance test can take a radius.
Frustum frustumOf(const Mat4& vp) {
    Frustum f{};
    for (int p = 0; p < 6; ++p) {
        const int row = p / 2;
        const float sign = p % 2 == 0 ? 1.0f : -1.0f;
        std::array<float, 4> plane{};
        for (int c = 0; c < 4; ++c) plane[static_cast<size_t>(c)] = vp.at(3, c) + sign * vp.at(row, c);
        float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        if (length > 0.0f)
            for (float& v : plane) v /= length;
        f[static_cast<size_t>(p)] = plane;
    }
    return f;
}

bool sphereOutside(const Frustum& f, Vec3 c, float radius) {
    for (const auto& plane : f)
        if (plane[0] * c.x + plane[1] * c.y + plane[2] * c.z + plane[3] < -radius) return true;
    return false;
}

// The world box round a shape under a model matrix: centre and half size.
void worldBounds(PrimitiveKind kind, const Mat4& model, Vec3& centre, Vec3& half) {
    const Vec3 local = primitiveHalfExtent(kind);
    centre = {model.at(0, 3), model.at(1, 3), model.at(2, 3)};
    auto reach = [&](int row) {
        return std::abs(model.at(row, 0)) * local.x + std::abs(model.at(row, 1)) * local.y +
               std::abs(model.at(row, 2)) * local.z;
    };
    half = {reach(0), reach(1), reach(2)};
}

}  // namespace mc
