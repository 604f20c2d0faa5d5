#pragma once
// The collision world: colliders (static, kinematic, dynamic), triggers, ray casts, sphere
// overlaps, rigid bodies and the character mover. y is up; gravity is -9.81 m/s² along y.
//
// Handles: every function that takes a ColliderId or MoverId treats a removed or never-issued
// handle as empty: setters do nothing, getters return zero values. contains() tells them apart.
//
// A disabled collider takes part in nothing: rays, overlaps, triggers and movers pass through it,
// and its trigger pairs end with Exit events at the next step. Enabling it again starts afresh.
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_types.h"

namespace mc {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Scale is baked into the shape: a box scales per axis; a sphere takes the largest axis; a
    // capsule's radius takes the larger of x and z, its height y. The centre offset scales too.
    ColliderId add(const ColliderDesc& desc, Vec3 position, Quat rotation = {}, Vec3 scale = {1.0f, 1.0f, 1.0f});
    // Ends the collider's trigger pairs (Exit at the next step). A mover's capsule goes with removeMover.
    void remove(ColliderId id);
    bool contains(ColliderId id) const;
    int colliderCount() const;

    // Places a collider at once (a door its object opens, a teleported body). Queries see the new
    // pose immediately; trigger pairs change at the next step.
    void setPose(ColliderId id, Vec3 position, Quat rotation);
    // The object's pose: for a dynamic body where the simulation put it, else the last pose set.
    Pose pose(ColliderId id) const;
    void setEnabled(ColliderId id, bool enabled);
    bool isEnabled(ColliderId id) const;
    int userId(ColliderId id) const;
    // Moves the collider to another body (an object given a new parent); pairs it now has with
    // parts of that body end with Exit events at the next step.
    void setOwnerId(ColliderId id, int ownerId);
    int ownerId(ColliderId id) const;

    // Rigid bodies (Motion::Dynamic); other colliders ignore these. Impulses wake a sleeping body.
    Vec3 velocity(ColliderId id) const;
    void setVelocity(ColliderId id, Vec3 metresPerSecond);
    Vec3 angularVelocity(ColliderId id) const;
    void setAngularVelocity(ColliderId id, Vec3 radiansPerSecond);
    void addImpulse(ColliderId id, Vec3 impulse);
    // An explosion at `center`: the impulse falls off linearly from `impulse` at the centre to zero
    // at `radius`, measured to the nearest point of the collider (radius 0: no fall-off). It points
    // from the centre moved down by `upwardsModifier` to the body's centre of mass, so a positive
    // modifier lifts what it pushes, and acts at that nearest point, so an off-centre blast spins
    // the body. Nothing happens outside the radius.
    void addExplosionImpulse(ColliderId id, float impulse, Vec3 center, float radius, float upwardsModifier = 0.0f);
    void setGravity(Vec3 metresPerSecondSquared);
    Vec3 gravity() const;

    // One fixed step: rigid bodies advance by dtSeconds, then trigger pairs are computed from true
    // overlap (not bounding boxes). A pair needs a trigger on at least one side, something
    // non-static on at least one side, and two different owners (or no owner on either side). triggerEvents() lists
    // that step's events: all Enter, then one Stay per continuing pair, then all Exit, each group ordered by (trigger,
    // other). When both colliders are triggers there is one event per pair and `trigger` is the one with the lower
    // handle; whoever delivers events tells both sides, as for any pair.
    void step(float dtSeconds);
    const std::vector<TriggerEvent>& triggerEvents() const;

    // Closest hit that is not a trigger, on the layers of layerMask. A ray that starts inside a
    // collider does not hit that collider. direction need not be normalised.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask = kAllLayers) const;
    // Colliders that truly overlap the sphere (touching is not overlapping), ordered by handle.
    std::vector<OverlapHit> overlapSphere(Vec3 center, float radius, bool includeTriggers,
                                          int layerMask = kAllLayers) const;

    // Character mover: an upright capsule moved by collide-and-slide. Its capsule is a kinematic
    // collider of the world (see moverCollider): triggers pair with it and rays hit it.
    MoverId addMover(const MoverDesc& desc, Vec3 position);
    void removeMover(MoverId id);
    bool contains(MoverId id) const;
    // Teleport, for spawn placement; no collision on the way. The next move() pushes the capsule
    // out of anything it was placed into.
    void setMoverPosition(MoverId id, Vec3 position);
    Vec3 moverPosition(MoverId id) const;
    // Moves by `displacement`, sliding along what it meets, stepping up onto ledges no higher than
    // stepOffset and refusing slopes steeper than slopeLimitDeg. Gravity is the caller's: pass the
    // downward part every frame, or the mover does not know it stands on the ground. Long moves are
    // cut into pieces no longer than the radius; the mover never passes through a wall.
    // A disabled mover (setEnabled on its collider) does not move.
    CollisionFlags move(MoverId id, Vec3 displacement);
    // Whether the last move ended standing on walkable ground (CollisionFlags::below).
    bool isGrounded(MoverId id) const;
    CollisionFlags lastMoveFlags(MoverId id) const;
    ColliderId moverCollider(MoverId id) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace mc
