/*
 * Keeps a collision world in step with the scene's colliders, controllers and rigid bodies. Every
 * component taken in gets an entry whose index plus one is its user id in the world, which is how
 * hits and trigger events find their way back to components. A fixed step pushes scene changes
 * into the world, steps it, writes dynamic poses back to the transforms and then delivers trigger
 * events. Entries are only marked gone while a scene runs, since erasing one would shift the ids
 * of those after it.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"

namespace mc {
namespace {

PhysicsSystem* gActive = nullptr;

// The quaternions are compared part by part, so q and -q count as different although they are the
// same rotation; that costs one needless setPose and nothing else.
bool samePose(Vec3 a, Quat qa, Vec3 b, Quat qb) {
    return distance(a, b) < 1e-6f && std::fabs(qa.x - qb.x) < 1e-6f && std::fabs(qa.y - qb.y) < 1e-6f &&
           std::fabs(qa.z - qb.z) < 1e-6f && std::fabs(qa.w - qb.w) < 1e-6f;
}

// The object whose body a collider is a part of: the nearest one, itself or up its parents,
// carrying a Rigidbody or a CharacterController. Null for a collider on no body.
const GameObject* bodyObjectOf(const GameObject& o) {
    for (const GameObject* at = &o; at; at = at->parent()) {
        if (at->getComponent<Rigidbody>() || at->getComponent<CharacterController>()) return at;
    }
    return nullptr;
}

}  // namespace

// The scene side of one world collider or mover. The refs turn empty when their target is
// destroyed, which is how sync and purgeDestroyed notice it.
struct PhysicsSystem::Entry {
    Ref<Component> component;
    const Component* raw = nullptr;  // the key in known_, kept to forget it once destroyed
    Ref<GameObject> object;
    ColliderId id;
    MoverId mover;  // set for a CharacterController
    Motion motion = Motion::Static;
    Ref<Rigidbody> body;  // a dynamic body's Rigidbody
    // The state last told to the world, so that setEnabled is called only on a change.
    bool enabled = true;
    // Set once the world side is removed, or when there never was one; it guards against a second
    // removal.
    bool gone = false;
    // The pose the world and the transform last agreed on. A transform that differs from it was
    // moved by something other than the simulation.
    Vec3 lastPosition;
    Quat lastRotation;
    // The parent the owner was worked out under: a new parent may put the collider on another body.
    const GameObject* ownerParent = nullptr;
    bool ownerKnown = false;
};

PhysicsSystem::PhysicsSystem() = default;

PhysicsSystem::~PhysicsSystem() {
    if (gActive == this) gActive = nullptr;
}

PhysicsSystem* PhysicsSystem::active() { return gActive; }

PhysicsSystem& physics() {
    // Before any scene has loaded, callers get a system without a world, whose queries come back
    // empty.
    static PhysicsSystem idle;
    return gActive ? *gActive : idle;
}

int PhysicsSystem::colliderEntryCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.gone; }));
}

void PhysicsSystem::sceneLoaded(Scene& scene) {
    world_ = std::make_unique<PhysicsWorld>();
    gravity_ = world_->gravity();
    entries_.clear();
    known_.clear();
    ownerIds_.clear();
    gActive = this;
    scene.forEachObject([&](GameObject& o) {
        for (auto& c : o.components()) {
            if (auto* collider = componentAs<ColliderComponent>(c.get()))
                addCollider(*collider);
            else if (auto* controller = componentAs<CharacterController>(c.get()))
                addController(*controller);
        }
    });
    // A second pass, because bindBody looks for colliders among the known entries, and a kinematic
    // body may carry colliders on objects further down.
    scene.forEachObject([&](GameObject& o) {
        if (auto* body = o.getComponent<Rigidbody>()) bindBody(*body);
    });
}

void PhysicsSystem::sceneUnloading(Scene&) {
    entries_.clear();
    known_.clear();
    ownerIds_.clear();
    world_.reset();
}

void PhysicsSystem::adopt(ColliderComponent& collider) {
    // The lookup in known_ makes repeated adoption harmless, also for a collider that was left
    // out.
    if (world_ && !known_.count(&collider)) addCollider(collider);
}

void PhysicsSystem::adopt(CharacterController& controller) {
    if (world_ && !known_.count(&controller)) addController(controller);
}

void PhysicsSystem::adopt(Rigidbody& body) {
    if (!world_) return;
    bindBody(body);
    // A new body may take in colliders already known under its object.
    for (Entry& e : entries_) e.ownerKnown = false;
}

int PhysicsSystem::ownerIdOf(const GameObject& o) {
    const GameObject* body = bodyObjectOf(o);
    if (!body) return 0;
    // Ids start at 1 in the order bodies are first met, leaving 0 for colliders on no body.
    // try_emplace keeps an existing id, so all colliders of one body share it.
    auto [it, added] = ownerIds_.try_emplace(body, static_cast<int>(ownerIds_.size()) + 1);
    return it->second;
}

void PhysicsSystem::refreshOwner(Entry& e) {
    const GameObject* o = e.object.get();
    // Walking up the parents is skipped while the parent is unchanged and nobody has cleared
    // ownerKnown.
    if (!o || (e.ownerKnown && o->parent() == e.ownerParent)) return;
    e.ownerParent = o->parent();
    e.ownerKnown = true;
    world_->setOwnerId(e.id, ownerIdOf(*o));
}

void PhysicsSystem::addCollider(ColliderComponent& c) {
    GameObject& o = c.gameObject();
    if (o.getComponent<CharacterController>()) {
        log::warning("physics: " + o.path() + " has a CharacterController; its " + c.typeName() +
                     " is left out (the controller's capsule is the body's collider)");
        // A placeholder entry without a world collider. Being known, the component is not added
        // again and the warning is not repeated.
        Entry left;
        left.component = &c;
        left.raw = &c;
        left.object = &o;
        left.gone = true;
        known_[&c] = static_cast<int>(entries_.size()) + 1;
        entries_.push_back(std::move(left));
        return;
    }
    ColliderDesc desc = c.shapeDesc();
    Rigidbody* body = c.attachedRigidbody();
    // The first collider on the object claims a non-kinematic body by setting bodyId_. With two
    // boxes beside one such Rigidbody, the first becomes dynamic and the second kinematic,
    // following the transform the first one drives. A collider on a child is kinematic as well.
    bool ownsBody = body && &body->gameObject() == &o && !body->isKinematic && !body->bodyId_.valid();
    desc.motion = ownsBody ? Motion::Dynamic : body ? Motion::Kinematic : Motion::Static;
    if (ownsBody) desc.mass = body->mass > 0.0f ? body->mass : 1.0f;
    // Must equal the index this entry is pushed at plus one: the third entry gets 3, and entryOf
    // subtracts the one again. Nothing may be added to entries_ between here and the push_back.
    desc.userId = static_cast<int>(entries_.size()) + 1;
    desc.ownerId = ownerIdOf(o);

    Entry e;
    e.component = &c;
    e.raw = &c;
    e.object = &o;
    e.motion = desc.motion;
    e.ownerParent = o.parent();
    e.ownerKnown = true;
    // Recorded as the agreed pose, so the first sync does not place the collider again.
    e.lastPosition = o.transform.position();
    e.lastRotation = o.transform.rotation();
    e.id = world_->add(desc, e.lastPosition, e.lastRotation, o.transform.lossyScale());
    e.enabled = c.isLive();
    if (!e.enabled) world_->setEnabled(e.id, false);
    if (ownsBody) {
        e.body = body;
        body->bodyId_ = e.id;
    }
    c.worldId_ = e.id;
    known_[&c] = desc.userId;
    entries_.push_back(std::move(e));
}

void PhysicsSystem::addController(CharacterController& c) {
    GameObject& o = c.gameObject();
    MoverDesc desc;
    desc.radius = c.radius;
    desc.height = c.height;
    desc.center = c.center;
    desc.stepOffset = c.stepOffset;
    desc.slopeLimitDeg = c.slopeLimit;
    desc.layer = c.layer;
    desc.userId = static_cast<int>(entries_.size()) + 1;
    desc.ownerId = ownerIdOf(o);

    Entry e;
    e.component = &c;
    e.raw = &c;
    e.object = &o;
    // Keeps the capsule out of the write-back after the step, which handles dynamic entries only.
    e.motion = Motion::Kinematic;
    e.ownerParent = o.parent();
    e.ownerKnown = true;
    e.lastPosition = o.transform.position();
    e.mover = world_->addMover(desc, e.lastPosition);
    // The mover's own collider, used for switching and ownership. Removal goes through the mover
    // instead.
    e.id = world_->moverCollider(e.mover);
    e.enabled = c.isLive();
    if (!e.enabled) world_->setEnabled(e.id, false);
    c.moverId_ = e.mover;
    c.lastPlaced_ = e.lastPosition;
    c.placed_ = true;
    known_[&c] = desc.userId;
    entries_.push_back(std::move(e));
}

void PhysicsSystem::bindBody(Rigidbody& body) {
    // Usually addCollider has already bound the body. An id whose collider has since left the
    // world does not count.
    if (body.bodyId_.valid() && world_->contains(body.bodyId_)) return;
    for (auto& comp : body.gameObject().components()) {
        auto* c = componentAs<ColliderComponent>(comp.get());
        if (!c) continue;
        auto it = known_.find(c);
        if (it == known_.end()) continue;
        Entry& e = entries_[static_cast<size_t>(it->second - 1)];
        // Motion is settled when a collider is added, so only one that was added as dynamic can be
        // bound here.
        if (!e.gone && e.motion == Motion::Dynamic) {
            body.bodyId_ = e.id;
            e.body = &body;
            return;
        }
    }
    // A kinematic body moves whatever colliders it carries, on its object or below it; only one
    // that carries none at all has nothing to move.
    if (body.isKinematic && carriesCollider(body)) return;
    log::warning("physics: the Rigidbody of " + body.gameObject().path() + " has no collider of its own to move");
}

bool PhysicsSystem::carriesCollider(const Rigidbody& body) const {
    for (const Entry& e : entries_) {
        // The cast gives null both for a controller and for a destroyed component, so neither
        // counts.
        auto* c = dynamic_cast<const ColliderComponent*>(e.component.get());
        if (!e.gone && c && c->attachedRigidbody() == &body) return true;
    }
    return false;
}

void PhysicsSystem::sync() {
    for (Entry& e : entries_) {
        if (e.gone) continue;
        Component* c = e.component.get();
        GameObject* o = e.object.get();
        // Whatever was destroyed leaves the world before the step, so it takes no part in it.
        if (!c || !o) {
            if (e.mover.valid())
                world_->removeMover(e.mover);
            else
                world_->remove(e.id);
            e.gone = true;
            continue;
        }
        refreshOwner(e);
        bool live = c->isLive();
        if (live != e.enabled) {
            e.enabled = live;
            world_->setEnabled(e.id, live);
        }
        Vec3 position = o->transform.position();
        // A controller is compared with its own lastPlaced_, not the entry's pose, so that its
        // moves are not mistaken for teleports. Rotation is skipped because the capsule stays
        // upright.
        if (e.mover.valid()) {
            // Game code placed the body without moving it: the capsule follows.
            auto* controller = static_cast<CharacterController*>(c);
            if (distance(position, controller->lastPlaced_) > 1e-5f) {
                world_->setMoverPosition(e.mover, position);
                controller->lastPlaced_ = position;
            }
            continue;
        }
        Quat rotation = o->transform.rotation();
        // For a dynamic body the agreed pose is the one written after the last step, so this
        // overrides the simulation only when something else has moved the object.
        if (!samePose(position, rotation, e.lastPosition, e.lastRotation)) {
            world_->setPose(e.id, position, rotation);
            e.lastPosition = position;
            e.lastRotation = rotation;
        }
    }
}

void PhysicsSystem::fixedStep(Scene& scene, float stepSeconds) {
    if (!world_) return;
    // Comes first so that the step sees current poses, switches and owners.
    sync();
    for (Entry& e : entries_) {
        Rigidbody* body = e.body.get();
        // An impulse is force times time, hence the step length. With gravity at -10 on y, mass 2
        // and a step of 0.02, the body gets +0.4 on y. It has to be added before the step that
        // applies gravity.
        if (e.gone || !e.enabled || !body || body->useGravity) continue;
        // The world pulls every body down; this one is held up by the same amount.
        world_->addImpulse(e.id, gravity_ * (-body->mass * stepSeconds));
    }
    world_->step(stepSeconds);
    for (Entry& e : entries_) {
        if (e.gone || e.motion != Motion::Dynamic || !e.enabled) continue;
        GameObject* o = e.object.get();
        if (!o) continue;
        Pose p = world_->pose(e.id);
        o->transform.setPosition(p.position);
        o->transform.setRotation(p.rotation);
        // Read back from the transform, so that rounding there does not look like a move and make
        // sync place the body again.
        e.lastPosition = o->transform.position();
        e.lastRotation = o->transform.rotation();
    }
    // Last, so that callbacks see the transforms as the step left them.
    deliver(scene);
}

const PhysicsSystem::Entry* PhysicsSystem::entryOf(int userId) const {
    if (userId < 1 || userId > static_cast<int>(entries_.size())) return nullptr;
    const Entry& e = entries_[static_cast<size_t>(userId - 1)];
    // The slot outlives its component, so an id from an older event may name something destroyed;
    // that yields null. The pointer is good only until entries_ next grows.
    return e.component && e.object ? &e : nullptr;
}

void PhysicsSystem::deliver(Scene&) {
    // Callbacks may switch objects off, make or destroy objects: work from a copy of the events.
    // Destruction waits for the end of the frame, so an object's components stay; a callback may
    // add one, so they are walked by index.
    std::vector<TriggerEvent> events = world_->triggerEvents();
    auto tell = [](GameObject& receiver, TriggerEvent::Kind kind, const Contact& contact) {
        for (size_t i = 0; i < receiver.components().size(); ++i) {
            Component* c = receiver.components()[i].get();
            // Checked for each component in turn, since an earlier callback may have switched this
            // one off.
            if (!c->isLive()) continue;
            switch (kind) {
                case TriggerEvent::Kind::Enter:
                    c->onTriggerEnter(contact);
                    break;
                case TriggerEvent::Kind::Stay:
                    c->onTriggerStay(contact);
                    break;
                case TriggerEvent::Kind::Exit:
                    c->onTriggerExit(contact);
                    break;
            }
        }
    };
    for (const TriggerEvent& ev : events) {
        const Entry* a = entryOf(ev.triggerUserId);
        const Entry* b = entryOf(ev.otherUserId);
        if (!a || !b) continue;
        // Copied before any callback runs: one that creates an object can lead to adopt, which may
        // reallocate entries_ and leave a and b dangling.
        Ref<GameObject> objectA = a->object, objectB = b->object;
        Ref<Component> componentA = a->component, componentB = b->component;
        tell(*objectA, ev.kind, Contact{objectB.get(), componentB.get()});
        // The first side's callbacks may have destroyed either party, so all four refs are checked
        // again before the second side is told.
        if (objectB && componentB && objectA && componentA)
            tell(*objectB, ev.kind, Contact{objectA.get(), componentA.get()});
    }
}

void PhysicsSystem::purgeDestroyed() {
    for (Entry& e : entries_) {
        // Catches what was destroyed since the last sync, so queries before the next fixed step do
        // not meet its collider.
        if (e.gone || (e.component && e.object)) continue;
        if (e.mover.valid())
            world_->removeMover(e.mover);
        else
            world_->remove(e.id);
        e.gone = true;
    }
    // Forgotten once destroyed, so a new component at the same address is not taken for the old.
    std::erase_if(known_, [&](const auto& kv) { return !entries_[static_cast<size_t>(kv.second - 1)].component; });
}

void PhysicsSystem::endFrame(Scene&) {
    if (world_) purgeDestroyed();
}

std::optional<RaycastHit> PhysicsSystem::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) const {
    if (!world_) return std::nullopt;
    std::optional<RayHit> hit = world_->raycast(origin, direction, maxDistance, layerMask);
    if (!hit) return std::nullopt;
    const Entry* e = entryOf(hit->userId);
    if (!e) return std::nullopt;
    // The hit carries plain pointers that own nothing, so they should not be kept past the frame.
    return RaycastHit{e->component.get(), e->object.get(), hit->point, hit->normal, hit->distance};
}

std::vector<Component*> PhysicsSystem::overlapSphere(Vec3 center, float radius, bool includeTriggers,
                                                     int layerMask) const {
    std::vector<Component*> out;
    if (!world_) return out;
    // The result lists components, not objects, so an object with several colliders in range can
    // appear more than once. Destroyed ones are left out by entryOf.
    for (const OverlapHit& h : world_->overlapSphere(center, radius, includeTriggers, layerMask))
        if (const Entry* e = entryOf(h.userId)) out.push_back(e->component.get());
    return out;
}

}  // namespace mc
