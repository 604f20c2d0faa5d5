#pragma once
// PhysicsSystem: the collision world of the current scene, kept in step with its objects.
//
// On scene load every collider, rigid body and character controller goes into a fresh world.
// Each fixed step, before the world steps: objects made since (instantiate) are added, destroyed
// ones removed, live state synced (a deactivated object or a switched-off collider leaves the
// world, so its trigger pairs end with exits), kinematic and moved static colliders placed from
// their transforms. After the step dynamic bodies write their poses to their transforms and the
// step's trigger events reach the live components of both objects of each pair (a side whose
// object was destroyed hears nothing and is not reported to the other side).
//
// The colliders of one body (the nearest object, itself or up its parents, that carries a
// Rigidbody or a CharacterController) never trigger each other. A collider whose own object is
// given a new parent is weighed again at the next step.
//
// Game code asks its questions through physics(): the running scene's system.
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/physics_types.h"

namespace mc {

class ColliderComponent;
class CharacterController;
class Component;
class GameObject;
class PhysicsWorld;
class Rigidbody;

struct RaycastHit {
    Component* collider = nullptr;  // the collider component (or the CharacterController) hit
    GameObject* object = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

class PhysicsSystem : public EngineSystem {
public:
    const char* profileName() const override { return "physics"; }
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void sceneLoaded(Scene& scene) override;
    void sceneUnloading(Scene& scene) override;
    void fixedStep(Scene& scene, float stepSeconds) override;
    void endFrame(Scene& scene) override;

    // Closest hit that is not a trigger, on the layers of layerMask.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      int layerMask = kAllLayers) const;
    // Components of the colliders that overlap the sphere, in a stable order.
    std::vector<Component*> overlapSphere(Vec3 center, float radius, bool includeTriggers = false,
                                          int layerMask = kAllLayers) const;

    // For the components themselves (and tests); empty outside a loaded scene.
    PhysicsWorld* world() { return world_.get(); }
    // Adds a component made after the scene loaded; does nothing if it is known already.
    void adopt(ColliderComponent& collider);
    void adopt(CharacterController& controller);
    void adopt(Rigidbody& body);
    int colliderEntryCount() const;

    static PhysicsSystem* active();

private:
    struct Entry;
    void addCollider(ColliderComponent& c);
    void addController(CharacterController& c);
    void bindBody(Rigidbody& body);
    bool carriesCollider(const Rigidbody& body) const;
    int ownerIdOf(const GameObject& o);
    void refreshOwner(Entry& e);
    void sync();
    void deliver(Scene& scene);
    void purgeDestroyed();
    const Entry* entryOf(int userId) const;

    std::unique_ptr<PhysicsWorld> world_;
    std::vector<Entry> entries_;                           // userId - 1 indexes this
    std::unordered_map<const Component*, int> known_;      // component -> userId
    std::unordered_map<const GameObject*, int> ownerIds_;  // body object -> ownerId of its colliders
    Vec3 gravity_;
};

// The running scene's physics system; one with no world (answering nothing) when none runs.
PhysicsSystem& physics();

}  // namespace mc
