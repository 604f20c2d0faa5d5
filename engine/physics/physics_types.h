#pragma once
// Plain values the physics world takes and returns. No library types: game code includes these.
#include <compare>
#include <cstdint>

#include "engine/core/math.h"

namespace mc {

// Handles name a slot and its generation, so a handle kept after remove() never reaches a newer
// collider that reuses the slot; such a handle reads as empty.
struct ColliderId {
    int index = -1;
    int generation = 0;
    bool valid() const { return index >= 0; }
    auto operator<=>(const ColliderId&) const = default;
};

struct MoverId {
    int index = -1;
    int generation = 0;
    bool valid() const { return index >= 0; }
    auto operator<=>(const MoverId&) const = default;
};

// Static things never move on their own (they may be placed again, as a door is); kinematic ones
// are moved by their object every step; dynamic ones are rigid bodies moved by the simulation.
enum class Motion { Static, Kinematic, Dynamic };

// Layers 0..31; a ray or an overlap takes a mask of the layers it sees.
constexpr int kAllLayers = -1;
constexpr int layerBit(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }

struct ColliderDesc {
    enum class Shape { Box, Sphere, Capsule };
    Shape shape = Shape::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // Box
    float radius = 0.5f;                 // Sphere, Capsule
    float height = 2.0f;                 // Capsule: total height along local y, caps included
    Vec3 center{};                       // offset from the object's origin, in the object's frame
    bool isTrigger = false;              // reports overlaps, blocks nothing, never hit by rays
    Motion motion = Motion::Static;
    float mass = 1.0f;  // Dynamic only
    int layer = 0;
    int userId = 0;  // the caller's name for what owns the collider; events and hits carry it
    // The body the collider is a part of (0: none). A body's own parts never pair as triggers:
    // a mutant's marker capsule always overlaps its own limbs, which tells nobody anything.
    int ownerId = 0;
};

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct RayHit {
    ColliderId collider;
    int userId = 0;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

struct OverlapHit {
    ColliderId collider;
    int userId = 0;
    bool operator==(const OverlapHit&) const = default;
};

struct TriggerEvent {
    enum class Kind { Enter, Stay, Exit };
    Kind kind = Kind::Enter;
    int triggerUserId = 0;
    int otherUserId = 0;
    ColliderId trigger;
    ColliderId other;
    bool operator==(const TriggerEvent&) const = default;
};

struct MoverDesc {
    float radius = 0.4f;
    float height = 1.8f;  // total, caps included
    Vec3 center{};        // capsule centre relative to the mover's position
    float stepOffset = 0.3f;
    float slopeLimitDeg = 45.0f;
    float skin = 0.02f;            // gap kept to what the capsule touches
    int layer = 0;                 // layer of the mover's own capsule (rays and overlaps see it)
    int collideMask = kAllLayers;  // layers the mover is blocked by
    int userId = 0;
    int ownerId = 0;  // as for a collider: triggers of the same body do not pair with the capsule
};

struct CollisionFlags {
    bool below = false;  // standing on ground it can walk on at the end of the move
    bool sides = false;  // touched a wall or a slope too steep to walk
    bool above = false;  // an upward move was stopped by something overhead
    bool operator==(const CollisionFlags&) const = default;
};

}  // namespace mc
