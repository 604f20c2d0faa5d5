/*
 * Runs a Bullet dynamics world behind slot-and-generation handles for colliders and movers. A
 * handle is looked up in its slot array, and the Collider found there owns the Bullet object and
 * shape, which point back to it so that broadphase callbacks can read its layer, owner and kind.
 * Bullet supplies the candidates, the rigid body simulation and the contact test for sphere
 * overlaps, while rays and trigger pairs go through exact shape tests. A step advances the bodies,
 * refreshes bounds and pairs, gathers trigger overlaps and then turns them into events, in that
 * order. Callers give object poses; the shape sits at a scaled offset from them, added on the way
 * in and taken off on the way out.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/shape_overlap.h"
#include "engine/physics/shape_ray.h"

namespace mc {
namespace {

// In metres. Keeps a collider solid even when its scale is zero on some axis.
constexpr float kMinimumSize = 0.001f;
constexpr float kGravity = -9.81f;

float maxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

float atLeast(float value, float minimum, const char* what) {
    // NaN fails this comparison too, so it is replaced by the minimum like a value that is too
    // small.
    if (value >= minimum) return value;
    log::warning(std::string("Physics: collider ") + what + " below " + std::to_string(minimum) + " m, using that");
    return minimum;
}

// Sets the broadphase filter. Bullet's usual filter pairs two objects when each one's group is in
// the other's mask, so a change to one mask needs the matching change on the other side. A static
// and a kinematic solid, for instance, leave each other out and produce no pair.
void groupsFor(Collider& c) {
    using namespace group;
    constexpr int kAll = kStaticSolid | kStaticTrigger | kMovingSolid | kDynamicSolid | kMovingTrigger;
    if (c.isTrigger) {
        if (c.isStatic()) {
            c.group = kStaticTrigger;
            // Static groups are left out because mayPair rejects two statics anyway; filtering
            // them here keeps them out of the pair cache.
            c.mask = kMovingSolid | kDynamicSolid | kMovingTrigger;
        } else {
            c.group = kMovingTrigger;
            c.mask = kAll;
        }
    } else if (c.motion == Motion::Static) {
        c.group = kStaticSolid;
        c.mask = kDynamicSolid | kMovingTrigger;
    } else if (c.motion == Motion::Kinematic) {
        c.group = kMovingSolid;
        // Static solids and other kinematic ones are missing because the solver moves neither side
        // of such a pair.
        c.mask = kDynamicSolid | kStaticTrigger | kMovingTrigger;
    } else {
        c.group = kDynamicSolid;
        c.mask = kAll;
    }
}

// Describes the collider in world space for shapesOverlap. The size fields are copied whatever the
// shape, but addCollider fills just those its shape uses, so a reader must go by kind.
ShapeVolume volumeOf(const Collider& c) {
    const btTransform& t = c.object->getWorldTransform();
    ShapeVolume v;
    switch (c.shape) {
        case ColliderDesc::Shape::Box:
            v.kind = ShapeVolume::Kind::Box;
            break;
        case ColliderDesc::Shape::Sphere:
            v.kind = ShapeVolume::Kind::Sphere;
            break;
        case ColliderDesc::Shape::Capsule:
            v.kind = ShapeVolume::Kind::Capsule;
            break;
    }
    v.centre = toVec3(t.getOrigin());
    for (int i = 0; i < 3; ++i) v.axes[i] = toVec3(t.getBasis().getColumn(i));
    v.halfExtents = c.halfExtents;
    v.radius = c.radius;
    v.halfSegment = c.halfSegment;
    return v;
}

// Broadphase bounds cull the candidates; each candidate gets an exact test against its shape
// (cheaper and more precise than the library's general convex ray test).
struct ClosestRay : btBroadphaseRayCallback {
    ClosestRay(Vec3 from, Vec3 unit, float length, int layers, const btCollisionObject* skip)
        : origin(from), direction(unit), maxDistance(length), layerMask(layers), ignore(skip) {
        // The broadphase ray test reads the inverse direction, the signs and m_lambda_max from the
        // callback, so they must be set before rayTest runs. A zero component gets a huge inverse
        // instead of a division by zero.
        for (int i = 0; i < 3; ++i) {
            float d = i == 0 ? unit.x : i == 1 ? unit.y : unit.z;
            m_rayDirectionInverse[i] = d == 0.0f ? BT_LARGE_FLOAT : 1.0f / d;
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == ignore) return true;
        const Collider* c = colliderOf(object);
        if (!c || !c->blocks() || (layerBit(c->layer) & layerMask) == 0) return true;
        const btTransform& t = object->getWorldTransform();
        // In the shape's own frame a box is axis-aligned and a capsule stands along y. The
        // transform carries no scale, since addCollider bakes that into the sizes, so distances
        // along the ray are the same in both frames.
        Vec3 localOrigin = toVec3(t.invXform(toBt(origin)));
        Vec3 localDirection = toVec3(t.getBasis().transpose() * toBt(direction));
        // After a hit, later candidates need testing just up to that distance. With a 10 m ray and
        // a hit at 4 m, the next shape is tested over 4 m.
        float reach = best ? best->distance : maxDistance;
        std::optional<ShapeRayHit> hit;
        switch (c->shape) {
            case ColliderDesc::Shape::Box:
                hit = rayBox(localOrigin, localDirection, reach, c->halfExtents);
                break;
            case ColliderDesc::Shape::Sphere:
                hit = raySphere(localOrigin, localDirection, reach, c->radius);
                break;
            case ColliderDesc::Shape::Capsule:
                hit = rayCapsule(localOrigin, localDirection, reach, c->radius, c->halfSegment);
                break;
        }
        // The comparison is strict, so of two hits at the same distance the earlier candidate
        // stays. The normal comes back in the shape's frame and is rotated into the world.
        if (hit && (!best || hit->distance < best->distance)) {
            best = RayHit{c->id, c->userId, origin + direction * hit->distance,
                          toVec3(t.getBasis() * toBt(hit->normal)), hit->distance};
        }
        return true;
    }
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
    int layerMask;
    const btCollisionObject* ignore;
    std::optional<RayHit> best;
};

// Gathers what a probe object penetrates. Bullet asks needsCollision about a candidate first, then
// calls addSingleResult once per contact point, so one collider can be listed several times;
// overlapSphere removes the repeats.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* p, bool triggers, int layers)
        : probe(p), includeTriggers(triggers), layerMask(layers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Replaces Bullet's group and mask test, so the probe's own filter groups play no part;
        // the caller's layers and trigger choice decide.
        return c && (includeTriggers || c->blocks()) && (layerBit(c->layer) & layerMask) != 0;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet can report contact points for shapes that are merely close. A negative distance
        // means real penetration, so touching at exactly zero is left out.
        if (cp.getDistance() >= 0.0f) return 0.0f;
        // Bullet may pass the pair in either order, so the probe has to be looked for on both
        // sides.
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        const Collider* c = colliderOf(other);
        hits.push_back({c->id, c->userId});
        return 0.0f;
    }
    const btCollisionObject* probe;
    bool includeTriggers;
    int layerMask;
    std::vector<OverlapHit> hits;
};

}  // namespace

PhysicsWorld::Impl::Impl() {
    world.setGravity({0.0f, kGravity, 0.0f});
    // Static colliders keep their bounds until they are placed again; only moving ones are refreshed.
    world.setForceUpdateAllAabbs(false);
}

// The Bullet world holds raw pointers to the objects, so they are taken out before the Colliders
// that own them go.
PhysicsWorld::Impl::~Impl() {
    for (auto& c : colliders) {
        if (c) removeFromWorld(*c);
    }
}

// Returns null for a handle out of range, for an empty slot and for a stale handle. If slot 3 was
// freed and reused, an old handle {3, 0} no longer equals the new collider's {3, 1}.
Collider* PhysicsWorld::Impl::find(ColliderId id) const {
    if (id.index < 0 || id.index >= static_cast<int>(colliders.size())) return nullptr;
    Collider* c = colliders[id.index].get();
    return c && c->id == id ? c : nullptr;
}

Mover* PhysicsWorld::Impl::find(MoverId id) const {
    if (id.index < 0 || id.index >= static_cast<int>(movers.size())) return nullptr;
    Mover* m = movers[id.index].get();
    return m && m->id == id ? m : nullptr;
}

// Turns an object pose into the shape's pose. With the object at (10, 0, 0), a scaled centre of
// (0, 1, 0) and a quarter turn about z, the offset becomes (-1, 0, 0) and the shape sits at (9, 0,
// 0). pose() undoes this.
btTransform PhysicsWorld::Impl::shapeTransform(const Collider& c, Vec3 position, Quat rotation) const {
    Quat r = rotation.normalized();
    return btTransform(toBt(r), toBt(position + r.rotate(c.scaledCenter)));
}

void PhysicsWorld::Impl::placeObject(Collider& c, Vec3 position, Quat rotation) {
    btTransform t = shapeTransform(c, position, rotation);
    // Sleeping bodies resting on or beside a static collider would stay put in mid-air when it
    // moves (kinematic ones wake what they touch each step): wake those around both poses.
    if (c.isStatic() && c.object->getBroadphaseHandle()) wakeBodiesNear(c);
    c.object->setWorldTransform(t);
    if (c.body) {
        // Bullet keeps a separate interpolation pose for a body, which has to jump along with the
        // real one. The body's velocities are left as they were.
        c.body->setInterpolationWorldTransform(t);
        c.body->activate(true);
    }
    // A disabled collider has no broadphase handle: its new transform is just stored, and the
    // bounds are worked out from it when it is added again.
    if (c.object->getBroadphaseHandle()) {
        world.updateSingleAabb(c.object.get());
        if (c.isStatic()) wakeBodiesNear(c);
    }
}

// Activates rigid bodies whose broadphase bounds meet the collider's bounds at its current
// transform, so placeObject has to call it once before and once after changing that transform.
void PhysicsWorld::Impl::wakeBodiesNear(const Collider& c) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            const Collider* other = colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (other && other->body) other->body->activate(true);
            return true;
        }
    } waker;
    btVector3 lo, hi;
    c.btShape->getAabb(c.object->getWorldTransform(), lo, hi);
    // The margin, 5 cm on each side, catches bodies whose bounds merely touch or stop just short
    // of the collider.
    btVector3 margin(0.05f, 0.05f, 0.05f);
    broadphase.aabbTest(lo - margin, hi + margin, waker);
}

void PhysicsWorld::Impl::addToWorld(Collider& c) {
    // The broadphase handle doubles as the in-world mark, so adding twice does no harm.
    if (c.object->getBroadphaseHandle()) return;
    if (c.body) {
        // addRigidBody also gives the body the world's current gravity, which plain
        // addCollisionObject would not do.
        world.addRigidBody(c.body, c.group, c.mask);
    } else {
        world.addCollisionObject(c.object.get(), c.group, c.mask);
    }
}

void PhysicsWorld::Impl::removeFromWorld(Collider& c) {
    // Bullet's dynamics world recognises a rigid body here by itself, so one call serves both
    // kinds of object.
    if (c.object->getBroadphaseHandle()) world.removeCollisionObject(c.object.get());
}

// Builds the whole collider first and claims a slot last. The shape has to exist before the body,
// whose inertia is computed from it, and the id and user pointer are set before the object enters
// the world.
ColliderId PhysicsWorld::Impl::addCollider(const ColliderDesc& desc, Vec3 position, Quat rotation, Vec3 scale) {
    auto c = std::make_unique<Collider>();
    c->shape = desc.shape;
    c->motion = desc.motion;
    c->isTrigger = desc.isTrigger;
    // Layers are bits of an int mask, so they must lie in 0 to 31; layer 40 becomes 31.
    c->layer = std::clamp(desc.layer, 0, 31);
    if (c->layer != desc.layer)
        log::warning("Physics: collider layer " + std::to_string(desc.layer) + " outside 0..31");
    c->userId = desc.userId;
    c->ownerId = desc.ownerId;
    c->scaledCenter = mc::scale(desc.center, scale);
    switch (desc.shape) {
        case ColliderDesc::Shape::Box:
            // The absolute value lets a mirrored object work: a half extent of 0.5 under a scale
            // of -2 gives 1.0.
            c->halfExtents = {atLeast(std::fabs(desc.halfExtents.x * scale.x), kMinimumSize, "half extent"),
                              atLeast(std::fabs(desc.halfExtents.y * scale.y), kMinimumSize, "half extent"),
                              atLeast(std::fabs(desc.halfExtents.z * scale.z), kMinimumSize, "half extent")};
            c->btShape = std::make_unique<btBoxShape>(toBt(c->halfExtents));
            break;
        case ColliderDesc::Shape::Sphere:
            c->radius =
                atLeast(desc.radius * std::max(maxAbs(scale.x, scale.y), std::fabs(scale.z)), kMinimumSize, "radius");
            c->btShape = std::make_unique<btSphereShape>(c->radius);
            break;
        case ColliderDesc::Shape::Capsule:
            c->radius = atLeast(desc.radius * maxAbs(scale.x, scale.z), kMinimumSize, "radius");
            // The described height includes both caps, while halfSegment covers the straight part
            // alone. Height 2 and radius 0.5 give 0.5 * 2 - 0.5 = 0.5, and Bullet receives a
            // segment of 1.0. A height below the diameter clamps to zero, which leaves a sphere.
            c->halfSegment = std::max(0.0f, 0.5f * desc.height * std::fabs(scale.y) - c->radius);
            c->btShape = std::make_unique<btCapsuleShape>(c->radius, 2.0f * c->halfSegment);
            break;
    }
    groupsFor(*c);

    btTransform t = shapeTransform(*c, position, rotation);
    if (desc.motion == Motion::Dynamic) {
        float mass = desc.mass;
        // The negated test also catches NaN. A zero mass would make Bullet treat the body as
        // static.
        if (!(mass > 0.0f)) {
            log::warning("Physics: dynamic collider " + std::to_string(desc.userId) + " has mass " +
                         std::to_string(mass) + ", using 1 kg");
            mass = 1.0f;
        }
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        // With the inertia left at zero, Bullet would not let the body spin.
        c->btShape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, c->btShape.get(), inertia);
        // No motion state is passed, so Bullet takes the starting pose from this field.
        info.m_startWorldTransform = t;
        auto body = std::make_unique<btRigidBody>(info);
        // Small fast bodies (a thrown grenade) would pass through thin walls in one step without this.
        float smallest = desc.shape == ColliderDesc::Shape::Box
                             ? std::min({c->halfExtents.x, c->halfExtents.y, c->halfExtents.z})
                             : c->radius;
        // Continuous collision starts once a body moves further than this in one step. A sphere of
        // radius 0.05 m passes the threshold above 3 m/s at 60 steps a second, and is then swept
        // as a sphere of 0.04 m, which stays inside the real shape.
        body->setCcdMotionThreshold(smallest);
        body->setCcdSweptSphereRadius(0.8f * smallest);
        // A second, non-owning pointer to the same object, taken before the move below. Other
        // methods test it to tell rigid bodies from plain colliders.
        c->body = body.get();
        c->object = std::move(body);
    } else {
        c->object = std::make_unique<btCollisionObject>();
        c->object->setCollisionShape(c->btShape.get());
        c->object->setWorldTransform(t);
        if (desc.motion == Motion::Static) {
            c->object->setCollisionFlags(c->object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            // Being marked asleep is what makes updateAabbs skip static objects while forced
            // updates are off, so placeObject must refresh their bounds itself.
            c->object->setActivationState(ISLAND_SLEEPING);
        } else {
            c->object->setCollisionFlags(c->object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Keeps the object active for good, so its bounds are refreshed in each step and
            // bodies touching it are kept awake.
            c->object->setActivationState(DISABLE_DEACTIVATION);
        }
    }
    if (desc.isTrigger) {
        // The solver ignores such contacts, but the object stays in the broadphase, where
        // findTriggerPairs picks up its pairs.
        c->object->setCollisionFlags(c->object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    int slot;
    // Freed slots are reused first. Their generation was raised on destruction, so the new id
    // differs from the one the slot had before.
    if (!freeColliderSlots.empty()) {
        slot = freeColliderSlots.back();
        freeColliderSlots.pop_back();
    } else {
        slot = static_cast<int>(colliders.size());
        colliders.emplace_back();
        colliderGenerations.push_back(0);
    }
    c->id = {slot, colliderGenerations[slot]};
    // The Collider lives on the heap, so this pointer stays good when its unique_ptr moves into
    // the slot below and when the array grows.
    c->object->setUserPointer(c.get());
    c->object->setUserIndex(slot);
    addToWorld(*c);
    ColliderId id = c->id;
    colliders[slot] = std::move(c);
    ++liveColliders;
    return id;
}

// Does not check for a mover's capsule: remove() refuses those, and removeMover() comes here
// directly.
void PhysicsWorld::Impl::destroyCollider(ColliderId id) {
    Collider* c = find(id);
    if (!c) return;
    triggers.dropCollider(id);
    removeFromWorld(*c);
    colliders[id.index].reset();
    // Makes the destroyed collider's handle stale before the slot can be handed out again.
    ++colliderGenerations[id.index];
    freeColliderSlots.push_back(id.index);
    --liveColliders;
}

// Clamps the point to the shape in its local frame. A point inside comes back unchanged, so its
// distance to the collider is zero. For a box with half extents of 1, local (3, 0.5, 0) becomes
// (1, 0.5, 0).
Vec3 PhysicsWorld::Impl::nearestPoint(const Collider& c, Vec3 point) const {
    const btTransform& t = c.object->getWorldTransform();
    Vec3 local = toVec3(t.invXform(toBt(point)));
    Vec3 nearest = local;
    switch (c.shape) {
        case ColliderDesc::Shape::Box:
            nearest = {std::clamp(local.x, -c.halfExtents.x, c.halfExtents.x),
                       std::clamp(local.y, -c.halfExtents.y, c.halfExtents.y),
                       std::clamp(local.z, -c.halfExtents.z, c.halfExtents.z)};
            break;
        case ColliderDesc::Shape::Sphere:
        case ColliderDesc::Shape::Capsule: {
            // Finds the closest point on the core segment, then goes out from it by at most the
            // radius. A sphere shares this branch as a capsule without a segment, which counts on
            // its halfSegment being zero.
            Vec3 axisPoint{0.0f, std::clamp(local.y, -c.halfSegment, c.halfSegment), 0.0f};
            Vec3 offset = local - axisPoint;
            if (offset.length() > c.radius) nearest = axisPoint + offset.normalized() * c.radius;
            break;
        }
    }
    return toVec3(t(toBt(nearest)));
}

namespace {

// The shape's exact world bounds (the broadphase keeps fattened ones for moving objects).
void exactBounds(const Collider& c, btVector3& lo, btVector3& hi) {
    const btTransform& t = c.object->getWorldTransform();
    const btMatrix3x3& basis = t.getBasis();
    btVector3 half;
    switch (c.shape) {
        case ColliderDesc::Shape::Box:
            // Sums what the box's axes contribute to each world axis. A box with half extents of 1
            // turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
            half = basis.absolute() * toBt(c.halfExtents);
            break;
        case ColliderDesc::Shape::Sphere:
            half = btVector3(c.radius, c.radius, c.radius);
            break;
        case ColliderDesc::Shape::Capsule: {
            // The segment runs along local y. Lying along world x with halfSegment 0.5 and radius
            // 0.5, the capsule reaches 1.0 in x and 0.5 in y and z.
            btVector3 axis = basis.getColumn(1).absolute() * c.halfSegment;
            half = axis + btVector3(c.radius, c.radius, c.radius);
            break;
        }
    }
    lo = t.getOrigin() - half;
    hi = t.getOrigin() + half;
}

// Touching bounds are not overlapping ones, as touching shapes are not.
bool boundsOverlap(const Collider& a, const Collider& b) {
    btVector3 loA, hiA, loB, hiB;
    exactBounds(a, loA, hiA);
    exactBounds(b, loB, hiB);
    for (int i = 0; i < 3; ++i) {
        if (!(loA[i] < hiB[i] && loB[i] < hiA[i])) return false;
    }
    return true;
}

}  // namespace

// Cheap tests come first, bounds last. Owner 0 means no owner, so two colliders without one can
// still pair. The outcome does not depend on the order of a and b.
bool PhysicsWorld::Impl::mayPair(const Collider& a, const Collider& b) const {
    if (!a.isTrigger && !b.isTrigger) return false;
    if (a.isStatic() && b.isStatic()) return false;
    if (a.ownerId != 0 && a.ownerId == b.ownerId) return false;
    return boundsOverlap(a, b);
}

void PhysicsWorld::Impl::findTriggerPairs() {
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        Collider* ca = colliderOf(a);
        Collider* cb = colliderOf(b);
        // The library's general contact test runs its penetration solver on every overlapping
        // pair; the exact test of our three shapes answers the one question asked far cheaper.
        if (!mayPair(*ca, *cb) || !shapesOverlap(volumeOf(*ca), volumeOf(*cb))) continue;
        // Puts the trigger first, or the lower handle when both are triggers. The broadphase may
        // store a pair either way round, and this gives it the same identity in each step, so a
        // lasting overlap is not taken for a new one.
        if (!ca->isTrigger || (cb->isTrigger && cb->id < ca->id)) std::swap(ca, cb);
        triggers.addOverlap({ca->id, cb->id, ca->userId, cb->userId});
    }
}

std::optional<RayHit> PhysicsWorld::Impl::closestRay(Vec3 from, Vec3 to, int layerMask,
                                                     const btCollisionObject* ignore) {
    float length = distance(from, to);
    // Guards the division by length below and turns away NaN input as well.
    if (!(length > 0.0f)) return std::nullopt;
    ClosestRay ray(from, (to - from) / length, length, layerMask, ignore);
    broadphase.rayTest(toBt(from), toBt(to), ray);
    return ray.best;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

ColliderId PhysicsWorld::add(const ColliderDesc& desc, Vec3 position, Quat rotation, Vec3 scale) {
    return impl_->addCollider(desc, position, rotation, scale);
}

void PhysicsWorld::remove(ColliderId id) {
    Collider* c = impl_->find(id);
    if (!c) return;
    // Destroying just the capsule would leave a Mover with a dead collider handle, which move()
    // and setMoverPosition() look up without a null check. Builds without asserts log a warning
    // and keep the capsule.
    assert(c->mover < 0 && "a mover's capsule goes with removeMover");
    if (c->mover >= 0) {
        log::warning("Physics: remove() called on a mover's capsule; use removeMover");
        return;
    }
    impl_->destroyCollider(id);
}

bool PhysicsWorld::contains(ColliderId id) const { return impl_->find(id) != nullptr; }
int PhysicsWorld::colliderCount() const { return impl_->liveColliders; }

void PhysicsWorld::setPose(ColliderId id, Vec3 position, Quat rotation) {
    Collider* c = impl_->find(id);
    if (!c) return;
    if (c->mover >= 0) {
        // Goes through the mover so that its stored capsuleCentre stays in step with the collider.
        // The position is read as the mover's, and the rotation is dropped because the capsule
        // stays upright.
        setMoverPosition(impl_->movers[c->mover]->id, position);
        return;
    }
    impl_->placeObject(*c, position, rotation);
}

Pose PhysicsWorld::pose(ColliderId id) const {
    Collider* c = impl_->find(id);
    if (!c) return {};
    const btTransform& t = c->object->getWorldTransform();
    Quat rotation = toQuat(t.getRotation());
    // Takes the rotated centre offset off again: a shape at (9, 0, 0) with a rotated offset of
    // (-1, 0, 0) gives the object's (10, 0, 0).
    return {toVec3(t.getOrigin()) - rotation.rotate(c->scaledCenter), rotation};
}

// Disabling takes the object out of the Bullet world but keeps the Collider, its handle and its
// pose, so it can still be placed while off.
void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
    Collider* c = impl_->find(id);
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    if (enabled) {
        impl_->addToWorld(*c);
        if (c->body) c->body->activate(true);
    } else {
        impl_->removeFromWorld(*c);
        impl_->triggers.dropCollider(id);
    }
}

bool PhysicsWorld::isEnabled(ColliderId id) const {
    Collider* c = impl_->find(id);
    return c && c->enabled;
}

int PhysicsWorld::userId(ColliderId id) const {
    Collider* c = impl_->find(id);
    return c ? c->userId : 0;
}

void PhysicsWorld::setOwnerId(ColliderId id, int ownerId) {
    // Nothing needs refreshing here, since mayPair reads the owner afresh in each step.
    if (Collider* c = impl_->find(id)) c->ownerId = ownerId;
}

int PhysicsWorld::ownerId(ColliderId id) const {
    Collider* c = impl_->find(id);
    return c ? c->ownerId : 0;
}

Vec3 PhysicsWorld::velocity(ColliderId id) const {
    Collider* c = impl_->find(id);
    return c && c->body ? toVec3(c->body->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::setVelocity(ColliderId id, Vec3 metresPerSecond) {
    Collider* c = impl_->find(id);
    if (!c || !c->body) return;
    // The simulation does not move a sleeping body, so it has to be awake for the new velocity to
    // show.
    c->body->activate(true);
    c->body->setLinearVelocity(toBt(metresPerSecond));
}

Vec3 PhysicsWorld::angularVelocity(ColliderId id) const {
    Collider* c = impl_->find(id);
    return c && c->body ? toVec3(c->body->getAngularVelocity()) : Vec3{};
}

void PhysicsWorld::setAngularVelocity(ColliderId id, Vec3 radiansPerSecond) {
    Collider* c = impl_->find(id);
    if (!c || !c->body) return;
    c->body->activate(true);
    c->body->setAngularVelocity(toBt(radiansPerSecond));
}

void PhysicsWorld::addImpulse(ColliderId id, Vec3 impulse) {
    Collider* c = impl_->find(id);
    if (!c || !c->body) return;
    // An impulse on a sleeping body is lost.
    c->body->activate(true);
    c->body->applyCentralImpulse(toBt(impulse));
}

void PhysicsWorld::addExplosionImpulse(ColliderId id, float impulse, Vec3 center, float radius, float upwardsModifier) {
    Collider* c = impl_->find(id);
    if (!c || !c->body || !c->enabled) return;
    Vec3 nearest = impl_->nearestPoint(*c, center);
    // Zero when the blast centre lies inside the collider, which then takes the full impulse.
    float reach = distance(center, nearest);
    if (radius > 0.0f && reach >= radius) return;
    // With radius 10 and the nearest point 2.5 away the factor is 0.75, so an impulse of 100 acts
    // as 75.
    float falloff = radius > 0.0f ? 1.0f - reach / radius : 1.0f;
    Vec3 centreOfMass = toVec3(c->body->getCenterOfMassPosition());
    // For a blast at the origin, a body at (3, 0, 0) and a modifier of 4, the push starts from (0,
    // -4, 0) and points along (0.6, 0.8, 0).
    Vec3 direction = (centreOfMass - (center - Vec3{0.0f, upwardsModifier, 0.0f})).normalized();
    // With the lowered centre exactly on the centre of mass there is no direction to take, so the
    // push goes straight up.
    if (direction.lengthSquared() == 0.0f) direction = {0.0f, 1.0f, 0.0f};
    c->body->activate(true);
    // Bullet expects the point of application relative to the centre of mass, in world axes.
    c->body->applyImpulse(toBt(direction * (impulse * falloff)), toBt(nearest - centreOfMass));
}

void PhysicsWorld::setGravity(Vec3 metresPerSecondSquared) {
    impl_->world.setGravity(toBt(metresPerSecondSquared));
    // Bullet passes a new gravity on to awake bodies alone. Without this loop a sleeping body
    // would keep the old value and stay where it lies.
    for (auto& c : impl_->colliders) {
        if (c && c->body) {
            c->body->setGravity(toBt(metresPerSecondSquared));
            c->body->activate(true);
        }
    }
}

Vec3 PhysicsWorld::gravity() const { return toVec3(impl_->world.getGravity()); }

// A dtSeconds of zero or less skips the simulation but still updates pairs and events, so
// colliders placed by hand get their trigger events.
void PhysicsWorld::step(float dtSeconds) {
    // maxSubSteps 0: exactly one step of dtSeconds; the caller owns the fixed-step accumulator.
    if (dtSeconds > 0.0f) impl_->world.stepSimulation(dtSeconds, 0, dtSeconds);
    // Bodies moved during the step; refresh bounds and pairs so triggers see where they ended.
    impl_->world.updateAabbs();
    impl_->world.computeOverlappingPairs();
    impl_->findTriggerPairs();
    // Must follow findTriggerPairs, which has to have reported this step's overlaps by then.
    impl_->triggers.finishStep(impl_->events);
}

// Refers to the list that step() writes to, so copy it if it is needed beyond the next step.
const std::vector<TriggerEvent>& PhysicsWorld::triggerEvents() const { return impl_->events; }

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) const {
    // Normalising first makes maxDistance count in metres whatever the length of direction. A zero
    // direction finds nothing.
    Vec3 unit = direction.normalized();
    if (unit.lengthSquared() == 0.0f || !(maxDistance > 0.0f)) return std::nullopt;
    return impl_->closestRay(origin, origin + unit * maxDistance, layerMask, nullptr);
}

std::vector<OverlapHit> PhysicsWorld::overlapSphere(Vec3 center, float radius, bool includeTriggers,
                                                    int layerMask) const {
    if (!(radius > 0.0f)) return {};
    btSphereShape sphere(radius);
    // The probe is not added to the world, so it needs no removal and other queries do not see it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapCollector collector(&probe, includeTriggers, layerMask);
    impl_->world.contactTest(&probe, collector);
    std::vector<OverlapHit>& hits = collector.hits;
    // Sorting gives the promised order and also puts repeats side by side, which std::unique
    // needs: 4, 2, 4 becomes 2, 4, 4 and then 2, 4.
    std::sort(hits.begin(), hits.end(),
              [](const OverlapHit& a, const OverlapHit& b) { return a.collider < b.collider; });
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    // hits is a reference into the collector, so without the move the vector would be copied.
    return std::move(hits);
}

MoverId PhysicsWorld::addMover(const MoverDesc& desc, Vec3 position) {
    MoverDesc d = desc;
    d.radius = atLeast(d.radius, 0.01f, "mover radius");
    if (d.height < 2.0f * d.radius) {
        log::warning("Physics: mover height " + std::to_string(d.height) +
                     " is less than its diameter, using a sphere");
        d.height = 2.0f * d.radius;
    }
    d.skin = std::max(d.skin, 0.001f);
    // The height is at least twice the radius by now, so the upper limit is positive and the clamp
    // range valid. Height 1.8 and radius 0.3 allow steps of up to 1.5.
    d.stepOffset = std::clamp(d.stepOffset, 0.0f, d.height - d.radius);

    ColliderDesc capsule;
    capsule.shape = ColliderDesc::Shape::Capsule;
    capsule.radius = d.radius;
    capsule.height = d.height;
    capsule.motion = Motion::Kinematic;
    capsule.layer = d.layer;
    capsule.userId = d.userId;
    capsule.ownerId = d.ownerId;
    // Uses the corrected sizes in d. The centre offset goes into the position, so the collider's
    // pose and capsuleCentre start at the same point.
    ColliderId collider = impl_->addCollider(capsule, position + d.center, {}, {1.0f, 1.0f, 1.0f});

    int slot;
    if (!impl_->freeMoverSlots.empty()) {
        slot = impl_->freeMoverSlots.back();
        impl_->freeMoverSlots.pop_back();
    } else {
        slot = static_cast<int>(impl_->movers.size());
        impl_->movers.emplace_back();
        impl_->moverGenerations.push_back(0);
    }
    auto m = std::make_unique<Mover>();
    m->id = {slot, impl_->moverGenerations[slot]};
    m->desc = d;
    m->collider = collider;
    m->capsuleCentre = position + d.center;
    // Marks the collider as a mover's capsule, which is how remove() and setPose() recognise it.
    impl_->find(collider)->mover = slot;
    MoverId id = m->id;
    impl_->movers[slot] = std::move(m);
    return id;
}

void PhysicsWorld::removeMover(MoverId id) {
    Mover* m = impl_->find(id);
    if (!m) return;
    // Runs while the Mover still exists, since the capsule's handle is read from it.
    impl_->destroyCollider(m->collider);
    impl_->movers[id.index].reset();
    ++impl_->moverGenerations[id.index];
    impl_->freeMoverSlots.push_back(id.index);
}

bool PhysicsWorld::contains(MoverId id) const { return impl_->find(id) != nullptr; }

void PhysicsWorld::setMoverPosition(MoverId id, Vec3 position) {
    Mover* m = impl_->find(id);
    if (!m) return;
    m->capsuleCentre = position + m->desc.center;
    // The ground it stood on says nothing about the new place; the next move() decides again.
    m->grounded = false;
    impl_->placeObject(*impl_->find(m->collider), m->capsuleCentre, {});
}

Vec3 PhysicsWorld::moverPosition(MoverId id) const {
    Mover* m = impl_->find(id);
    return m ? m->capsuleCentre - m->desc.center : Vec3{};
}

CollisionFlags PhysicsWorld::move(MoverId id, Vec3 displacement) {
    Mover* m = impl_->find(id);
    if (!m) return {};
    Collider* capsule = impl_->find(m->collider);
    // A disabled mover returns empty flags, while isGrounded() and lastMoveFlags() keep what they
    // held before. The capsule needs no null check because it lives as long as its mover.
    if (!capsule->enabled) return {};
    return CharacterMover(*impl_, *m, *capsule).move(displacement);
}

bool PhysicsWorld::isGrounded(MoverId id) const {
    Mover* m = impl_->find(id);
    return m && m->grounded;
}

CollisionFlags PhysicsWorld::lastMoveFlags(MoverId id) const {
    Mover* m = impl_->find(id);
    return m ? m->lastFlags : CollisionFlags{};
}

ColliderId PhysicsWorld::moverCollider(MoverId id) const {
    Mover* m = impl_->find(id);
    return m ? m->collider : ColliderId{};
}

}  // namespace mc
