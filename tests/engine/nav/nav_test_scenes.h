#pragma once
// Small levels for the navigation tests, built from boxes the way scene files describe them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"

namespace mc::test {

// A floor whose top face is at y = 0.
inline NavBox floorBox(float centerX, float centerZ, float halfX, float halfZ, float topY = 0.0f) {
    return {{centerX, topY - 0.25f, centerZ}, {halfX, 0.25f, halfZ}, {}};
}

// A footprint on the ground, seen from above.
struct Footprint {
    float minX, maxX, minZ, maxZ;
    bool contains(Vec3 p, float margin = 0.0f) const {
        return p.x > minX - margin && p.x < maxX + margin && p.z > minZ - margin && p.z < maxZ + margin;
    }
};

// A 20 x 20 m room split by a wall along z at x = 0, leaving 4 m gaps at both ends of the room.
struct WallRoom {
    static constexpr float kWallHalfThickness = 0.2f;
    static constexpr float kWallHalfLength = 6.0f;
    std::vector<NavBox> boxes{
        floorBox(0.0f, 0.0f, 10.0f, 10.0f),
        {{0.0f, 1.5f, 0.0f}, {kWallHalfThickness, 1.5f, kWallHalfLength}, {}},
    };
    Footprint wall{-kWallHalfThickness, kWallHalfThickness, -kWallHalfLength, kWallHalfLength};
};

inline std::unique_ptr<NavMesh> buildOrFail(const std::vector<NavBox>& boxes, NavBuildSettings settings = {}) {
    NavBuildResult built = NavMesh::build(boxes, settings);
    EXPECT_TRUE(built.mesh) << built.error;
    return std::move(built.mesh);
}

}  // namespace mc::test
