#pragma once
// Small builders for the physics tests: a world with a floor, boxes, triggers and a player.
#include "engine/physics/physics_world.h"

namespace mc::test {

inline ColliderDesc box(Vec3 halfExtents, int userId, Motion motion = Motion::Static, bool trigger = false) {
    ColliderDesc d;
    d.shape = ColliderDesc::Shape::Box;
    d.halfExtents = halfExtents;
    d.motion = motion;
    d.isTrigger = trigger;
    d.userId = userId;
    return d;
}

inline ColliderDesc sphere(float radius, int userId, Motion motion = Motion::Static, bool trigger = false) {
    ColliderDesc d;
    d.shape = ColliderDesc::Shape::Sphere;
    d.radius = radius;
    d.motion = motion;
    d.isTrigger = trigger;
    d.userId = userId;
    return d;
}

inline ColliderDesc capsule(float radius, float height, int userId, Motion motion = Motion::Kinematic) {
    ColliderDesc d;
    d.shape = ColliderDesc::Shape::Capsule;
    d.radius = radius;
    d.height = height;
    d.motion = motion;
    d.userId = userId;
    return d;
}

// A 100 m square floor whose top is at y = 0.
inline ColliderId addFloor(PhysicsWorld& world, int userId = 1) {
    return world.add(box({50.0f, 0.5f, 50.0f}, userId), {0.0f, -0.5f, 0.0f});
}

inline MoverDesc playerDesc(int userId = 100) {
    MoverDesc d;
    d.radius = 0.4f;
    d.height = 1.8f;
    d.userId = userId;
    d.layer = 8;
    return d;
}

// Where a standing player's capsule centre is, for a floor top at `floorY`.
inline Vec3 standingAt(float x, float floorY, float z) { return {x, floorY + 0.9f + 0.02f, z}; }

// One frame of walking: horizontal velocity plus the steady downward pull a grounded player
// controller applies (gravity is the caller's business).
inline CollisionFlags walk(PhysicsWorld& world, MoverId mover, Vec3 velocity, float dtSeconds) {
    Vec3 displacement = velocity * dtSeconds;
    displacement.y -= 2.0f * dtSeconds;
    return world.move(mover, displacement);
}

}  // namespace mc::test
