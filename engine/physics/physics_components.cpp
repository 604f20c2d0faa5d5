/*
 * Turns scene components into collider descriptions and passes their calls on to the active
 * collision world. A shape builds its description from the shared base settings plus its own
 * sizes, and awake() offers the component to the running system, which adds it if it is new. Calls
 * on bodies and controllers look the world up afresh, so with none running they read as zero or do
 * nothing. A controller's Move() also writes the transform, because the system's step does not do
 * that for controllers.
 */
#include "engine/physics/physics_components.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace mc {
namespace {

// Members of the shared base, named for the derived type's schema.
template <class T>
void describeColliderBase(Schema<T>& s) {
    // `&ColliderComponent::center` is a pointer to a member of the base class, so it is cast to a
    // member of T, the type whose schema this is.
    s.field("center", static_cast<Vec3 T::*>(&ColliderComponent::center))
        .field("isTrigger", static_cast<bool T::*>(&ColliderComponent::isTrigger))
        .field("layer", static_cast<int32_t T::*>(&ColliderComponent::layer));
}

// Motion, mass, userId and ownerId keep their defaults here; PhysicsSystem::addCollider() fills
// them in, since they depend on the object's place in the scene.
ColliderDesc baseDesc(const ColliderComponent& c, ColliderDesc::Shape shape) {
    ColliderDesc d;
    d.shape = shape;
    d.center = c.center;
    d.isTrigger = c.isTrigger;
    d.layer = c.layer;
    return d;
}

// Null both when no system is active and when the active one has no scene loaded, so callers test
// the result.
PhysicsWorld* activeWorld() {
    PhysicsSystem* sys = PhysicsSystem::active();
    return sys ? sys->world() : nullptr;
}

}  // namespace

// worldId_ is left out and stays invalid: copied, it would make two components name one collider.
ColliderComponent::ColliderComponent(const ColliderComponent& other)
    : Component(other), center(other.center), isTrigger(other.isTrigger), layer(other.layer) {}

Rigidbody* ColliderComponent::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* body = o->getComponent<Rigidbody>()) return body;
    return nullptr;
}

void ColliderComponent::awake() {
    if (PhysicsSystem* sys = PhysicsSystem::active()) sys->adopt(*this);
}

void BoxCollider::describe(Schema<BoxCollider>& s) {
    describeColliderBase(s);
    s.field("size", &BoxCollider::size);
}

ColliderDesc BoxCollider::shapeDesc() const {
    ColliderDesc d = baseDesc(*this, ColliderDesc::Shape::Box);
    // `size` is the full edge length, so a size of 1 gives a half extent of 0.5. Object scale is
    // passed to the world separately.
    d.halfExtents = size * 0.5f;
    return d;
}

void SphereCollider::describe(Schema<SphereCollider>& s) {
    describeColliderBase(s);
    s.field("radius", &SphereCollider::radius);
}

ColliderDesc SphereCollider::shapeDesc() const {
    ColliderDesc d = baseDesc(*this, ColliderDesc::Shape::Sphere);
    d.radius = radius;
    return d;
}

void CapsuleCollider::describe(Schema<CapsuleCollider>& s) {
    describeColliderBase(s);
    s.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
}

ColliderDesc CapsuleCollider::shapeDesc() const {
    ColliderDesc d = baseDesc(*this, ColliderDesc::Shape::Capsule);
    d.radius = radius;
    d.height = height;
    return d;
}

// bodyId_ is left out. addCollider() makes a dynamic body only for a Rigidbody without a valid id,
// so a copied id would leave the clone's collider kinematic.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), mass(other.mass), isKinematic(other.isKinematic), useGravity(other.useGravity) {}

void Rigidbody::describe(Schema<Rigidbody>& s) {
    s.field("mass", &Rigidbody::mass)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("useGravity", &Rigidbody::useGravity);
}

Vec3 Rigidbody::velocity() const {
    PhysicsWorld* w = activeWorld();
    return w ? w->velocity(bodyId_) : Vec3{};
}

void Rigidbody::setVelocity(Vec3 metresPerSecond) {
    if (PhysicsWorld* w = activeWorld()) w->setVelocity(bodyId_, metresPerSecond);
}

// Not scaled by the time step: an impulse of 10 on a mass of 2 changes the velocity by 5 m/s.
void Rigidbody::AddForce(Vec3 impulse) {
    if (PhysicsWorld* w = activeWorld()) w->addImpulse(bodyId_, impulse);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier) {
    if (PhysicsWorld* w = activeWorld()) w->addExplosionImpulse(bodyId_, force, center, radius, upwardsModifier);
}

CharacterController::CharacterController(const CharacterController& other)
    : Component(other),
      radius(other.radius),
      height(other.height),
      center(other.center),
      stepOffset(other.stepOffset),
      slopeLimit(other.slopeLimit),
      layer(other.layer) {}

void CharacterController::describe(Schema<CharacterController>& s) {
    s.field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("center", &CharacterController::center)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("layer", &CharacterController::layer);
}

void CharacterController::awake() {
    if (PhysicsSystem* sys = PhysicsSystem::active()) sys->adopt(*this);
}

ColliderId CharacterController::colliderId() const {
    PhysicsWorld* w = activeWorld();
    return w ? w->moverCollider(moverId_) : ColliderId{};
}

CollisionFlags CharacterController::Move(Vec3 displacement) {
    PhysicsSystem* sys = PhysicsSystem::active();
    PhysicsWorld* w = sys ? sys->world() : nullptr;
    // Takes in a controller the system does not have yet. adopt() sets moverId_ when it adds one,
    // which is why contains() is asked again below.
    if (w && !w->contains(moverId_)) sys->adopt(*this);
    if (!w || !w->contains(moverId_)) {
        // Clears the last move's results, so isGrounded() and velocity() do not go on reporting
        // them.
        flags_ = {};
        grounded_ = false;
        velocity_ = {};
        return flags_;
    }
    Vec3 from = transform().position();
    // Game code placed the object (a spawn point): the capsule goes there before it moves.
    if (!placed_ || distance(from, lastPlaced_) > 1e-5f) w->setMoverPosition(moverId_, from);
    flags_ = w->move(moverId_, displacement);
    Vec3 to = w->moverPosition(moverId_);
    transform().setPosition(to);
    // sync() compares the transform with this value too; left stale, it would take the move for a
    // teleport and place the capsule again.
    lastPlaced_ = to;
    placed_ = true;
    grounded_ = flags_.below;
    // Measured from the distance covered, not the one asked for: 0.05 m in a 0.02 s frame gives
    // 2.5 m/s. A zero deltaTime gives zero instead of a division by zero.
    velocity_ = Time::deltaTime > 0.0f ? (to - from) / Time::deltaTime : Vec3{};
    return flags_;
}

void registerPhysicsComponents() {
    Registry& r = Registry::instance();
    r.add<BoxCollider>();
    r.add<SphereCollider>();
    r.add<CapsuleCollider>();
    r.add<Rigidbody>();
    r.add<CharacterController>();
}

}  // namespace mc
