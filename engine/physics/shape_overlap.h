#pragma once
// Exact overlap of two collider shapes placed in the world, without contact points: all the
// trigger pass needs. Touching is not overlapping. Box, sphere and capsule (along its local y).
#include "engine/core/math.h"

namespace mc {

struct ShapeVolume {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 centre;
    Vec3 axes[3]{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};  // unit, the shape's x, y, z
    Vec3 halfExtents;                                                          // box
    float radius = 0.0f;                                                       // sphere, capsule
    float halfSegment = 0.0f;  // capsule: from the centre to each cap's centre along axes[1]
};

bool shapesOverlap(const ShapeVolume& a, const ShapeVolume& b);

}  // namespace mc
