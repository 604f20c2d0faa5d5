/*
 * Holds the object-side half of a walker: its settings, its wanted destination and the id by which
 * the crowd knows it. SetDestination only records the request and marks it dirty; velocity and
 * onMesh look the id up in the active NavSystem's crowd.
 */
#include "engine/nav/nav_components.h"

#include "engine/nav/nav_system.h"
#include "engine/physics/physics_components.h"

namespace mc {

// A copy starts without an id, so two objects never drive one crowd agent. A copied destination is
// marked dirty again, because the copy has not requested it yet.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      speed(other.speed),
      radius(other.radius),
      height(other.height),
      stoppingDistance(other.stoppingDistance),
      baseOffset(other.baseOffset),
      isStopped(other.isStopped),
      destination_(other.destination_),
      hasDestination_(other.hasDestination_),
      destinationDirty_(other.hasDestination_) {}

void NavMeshAgent::describe(Schema<NavMeshAgent>& s) {
    s.field("speed", &NavMeshAgent::speed)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .field("isStopped", &NavMeshAgent::isStopped);
}

void NavMeshAgent::SetDestination(Vec3 target) {
    destination_ = target;
    hasDestination_ = true;
    destinationDirty_ = true;
    arrived_ = false;
}

Vec3 NavMeshAgent::velocity() const {
    NavSystem* sys = NavSystem::active();
    if (!sys || !sys->crowd() || !isLive()) return {};
    return sys->crowd()->velocity(id_).value_or(Vec3{});
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0.0f;
    Vec3 feet = transform().position() - Vec3{0.0f, originAboveFeet(), 0.0f};
    Vec3 d = destination_ - feet;
    return std::sqrt(d.x * d.x + d.z * d.z);
}

bool NavMeshAgent::onMesh() const {
    NavSystem* sys = NavSystem::active();
    return sys && sys->crowd() && sys->crowd()->contains(id_);
}

float NavMeshAgent::originAboveFeet() const {
    // The capsule overrides baseOffset. With height 2, center.y 0 and scale 1 the origin is 1 m
    // above the feet; with center.y 1 it is at them.
    if (auto* capsule = gameObject().getComponent<CapsuleCollider>()) {
        float scaleY = transform().lossyScale().y;
        return (capsule->height * 0.5f - capsule->center.y) * scaleY;
    }
    return baseOffset;
}

void NavMeshAgent::awake() {
    if (NavSystem* sys = NavSystem::active()) sys->adopt(*this);
}

void registerNavComponents() { Registry::instance().add<NavMeshAgent>(); }

}  // namespace mc
