#pragma once
// The scene components of physics: colliders, rigid bodies and the character controller.
// PhysicsSystem puts them into the collision world when a scene loads (or when an object made
// later first becomes live) and keeps the world in step with the scene.
//
// How a collider moves:
// - On an object with a Rigidbody (on it or on a parent): non-kinematic on the same object makes
//   it a dynamic body whose pose the simulation writes back to the transform; kinematic (or a
//   body on a parent) makes it follow its transform every fixed step.
// - Without a Rigidbody it is static, but its world pose is still compared with its transform
//   every fixed step and placed again when they differ, so a door an Animator swings or a zone a
//   script moves is where its object is (rays see it at once, trigger pairs change at the step).
// - On an object that carries a CharacterController, the controller's own capsule is the body's
//   collider; another collider on that object is ignored with a warning.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_types.h"

namespace mc {

class Rigidbody;

// What the three shapes share. Not a scene type itself.
class ColliderComponent : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    int32_t layer = 0;

    ColliderComponent() = default;
    // A copy (instantiate) is a collider of its own, not yet in the world.
    ColliderComponent(const ColliderComponent& other);
    ColliderComponent& operator=(const ColliderComponent&) = delete;

    virtual ColliderDesc shapeDesc() const = 0;
    // The Rigidbody on this object or the nearest parent that has one.
    Rigidbody* attachedRigidbody() const;
    ColliderId worldId() const { return worldId_; }

    void awake() override;

private:
    friend class PhysicsSystem;
    ColliderId worldId_;
};

class BoxCollider : public ColliderComponent {
    MC_COMPONENT(BoxCollider)
public:
    Vec3 size{1.0f, 1.0f, 1.0f};
    ColliderDesc shapeDesc() const override;
};

class SphereCollider : public ColliderComponent {
    MC_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;
    ColliderDesc shapeDesc() const override;
};

class CapsuleCollider : public ColliderComponent {
    MC_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;  // along the object's y, caps included
    ColliderDesc shapeDesc() const override;
};

// Makes the colliders of its object a body the simulation moves (or, kinematic, one its transform
// moves). Velocities and impulses reach the world only once the scene's PhysicsSystem has the body.
class Rigidbody : public Component {
    MC_COMPONENT(Rigidbody)
public:
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    Rigidbody& operator=(const Rigidbody&) = delete;

    Vec3 velocity() const;
    void setVelocity(Vec3 metresPerSecond);
    // Force applied as an impulse (mass times velocity change), as a hit or a push is.
    void AddForce(Vec3 impulse);
    // Falls off from `force` at `center` to zero at `radius`; a positive upwardsModifier lifts.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0.0f);

    ColliderId bodyId() const { return bodyId_; }

private:
    friend class PhysicsSystem;
    ColliderId bodyId_;
};

// An upright capsule moved by collide-and-slide. Move() is called by game code every frame with
// the whole displacement, gravity included; the object's transform follows the capsule.
class CharacterController : public Component {
    MC_COMPONENT(CharacterController)
public:
    float radius = 0.4f;
    float height = 1.8f;
    Vec3 center{0.0f, 0.9f, 0.0f};  // capsule centre from the object's origin (the feet)
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees
    int32_t layer = 0;

    CharacterController() = default;
    CharacterController(const CharacterController& other);
    CharacterController& operator=(const CharacterController&) = delete;

    // Moves the object by `displacement`, stopped and deflected by what it meets. Without a
    // physics system (or before the system has it) nothing moves and no flags are set.
    CollisionFlags Move(Vec3 displacement);
    bool isGrounded() const { return grounded_; }
    // What the last Move achieved, in metres per second of that frame.
    Vec3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

    MoverId moverId() const { return moverId_; }
    ColliderId colliderId() const;

    void awake() override;

private:
    friend class PhysicsSystem;
    MoverId moverId_;
    Vec3 lastPlaced_;  // where the object was put after the last move, to notice teleports
    bool placed_ = false;
    bool grounded_ = false;
    Vec3 velocity_;
    CollisionFlags flags_;
};

// Registers the physics components; once at start-up, before scene files load.
void registerPhysicsComponents();

}  // namespace mc
