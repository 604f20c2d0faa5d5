#pragma once
// Exact ray tests against the three collider shapes, in the shape's own frame (centred, capsule
// along y). A ray that starts inside the shape does not hit it, as with every query of the world.
#include <optional>

#include "engine/core/math.h"

namespace mc {

struct ShapeRayHit {
    float distance = 0.0f;  // along the unit direction
    Vec3 normal;
};

// `direction` is unit length; hits beyond maxDistance are not reported.
std::optional<ShapeRayHit> rayBox(Vec3 origin, Vec3 direction, float maxDistance, Vec3 halfExtents);
std::optional<ShapeRayHit> raySphere(Vec3 origin, Vec3 direction, float maxDistance, float radius);
std::optional<ShapeRayHit> rayCapsule(Vec3 origin, Vec3 direction, float maxDistance, float radius, float halfSegment);

}  // namespace mc
