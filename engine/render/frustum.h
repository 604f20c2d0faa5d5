#pragma once
// The view's six planes and the bounds of a shape, for culling what a camera or a light cannot see.
#include <array>

#include "engine/core/math.h"
#include "engine/render/render_types.h"

namespace mc {

// Six planes (a, b, c, d with a·x + b·y + c·z + d >= 0 inside).
using Frustum = std::array<std::array<float, 4>, 6>;

// From a view-projection matrix.
Frustum frustumOf(const Mat4& vp);
// True when the sphere lies wholly outside one of the planes.
bool sphereOutside(const Frustum& f, Vec3 c, float radius);
// The world box round a shape under a model matrix: centre and half size.
void worldBounds(PrimitiveKind kind, const Mat4& model, Vec3& centre, Vec3& half);

}  // namespace mc
