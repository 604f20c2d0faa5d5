#pragma once
// Inside of PhysicsWorld, shared by its source files only; the one place Bullet types meet ours.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/trigger_tracker.h"

namespace mc {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Collision groups: what may pair with what is decided in the broadphase, so static-static and
// trigger-static pairs never reach the pair cache.
namespace group {
constexpr int kStaticSolid = 1 << 0;
constexpr int kStaticTrigger = 1 << 1;
constexpr int kMovingSolid = 1 << 2;  // kinematic colliders and movers
constexpr int kDynamicSolid = 1 << 3;
constexpr int kMovingTrigger = 1 << 4;  // kinematic or dynamic triggers
}  // namespace group

struct Collider {
    ColliderId id;
    ColliderDesc::Shape shape = ColliderDesc::Shape::Box;
    Motion motion = Motion::Static;
    bool isTrigger = false;
    int layer = 0;
    int userId = 0;
    int ownerId = 0;
    bool enabled = true;
    int mover = -1;            // slot of the mover this capsule belongs to
    Vec3 scaledCenter;         // offset of the shape from the object's origin, object frame
    Vec3 halfExtents;          // box, after scale
    float radius = 0.0f;       // sphere and capsule, after scale
    float halfSegment = 0.0f;  // capsule: half the distance between the cap centres
    int group = 0;
    int mask = 0;
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when dynamic
    btRigidBody* body = nullptr;

    bool isStatic() const { return motion == Motion::Static; }
    bool blocks() const { return !isTrigger; }
};

struct Mover {
    MoverId id;
    MoverDesc desc;
    ColliderId collider;
    Vec3 capsuleCentre;  // world position of the capsule's centre
    bool grounded = false;
    CollisionFlags lastFlags;
};

// Trigger pairs are found by our own pass after the step, so the step's narrowphase skips them.
class TriggerSkippingDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

inline Collider* colliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

struct SweepHit {
    float fraction = 1.0f;
    Vec3 point;
    Vec3 normal;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    Collider* find(ColliderId id) const;
    Mover* find(MoverId id) const;
    btTransform shapeTransform(const Collider& c, Vec3 position, Quat rotation) const;
    void placeObject(Collider& c, Vec3 position, Quat rotation);
    void wakeBodiesNear(const Collider& c);
    void addToWorld(Collider& c);
    void removeFromWorld(Collider& c);
    ColliderId addCollider(const ColliderDesc& desc, Vec3 position, Quat rotation, Vec3 scale);
    void destroyCollider(ColliderId id);
    Vec3 nearestPoint(const Collider& c, Vec3 point) const;
    bool mayPair(const Collider& a, const Collider& b) const;
    void findTriggerPairs();

    // Ray against blocking colliders on `layerMask`, skipping `ignore` (may be null).
    std::optional<RayHit> closestRay(Vec3 from, Vec3 to, int layerMask, const btCollisionObject* ignore);

    btDefaultCollisionConfiguration configuration;
    TriggerSkippingDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<Collider>> colliders;  // by slot; null when free
    std::vector<int> colliderGenerations;
    std::vector<int> freeColliderSlots;
    int liveColliders = 0;

    std::vector<std::unique_ptr<Mover>> movers;
    std::vector<int> moverGenerations;
    std::vector<int> freeMoverSlots;

    TriggerTracker triggers;
    std::vector<TriggerEvent> events;
};

}  // namespace mc
