#pragma once
// NavMeshAgent: a walker on the scene's navigation mesh. NavSystem places it on the crowd when the
// scene loads (or when an object made later first becomes live) and moves its object every
// fixed step. The agent's enabled flag is its switch: a switched-off agent stands where it is.
//
// The object's origin is put `baseOffset` above the agent's feet; when the object also carries a
// CapsuleCollider the capsule's bottom is taken as the feet instead, so a capsule centred on its
// object stands on the ground rather than in it.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/nav/nav_crowd.h"

namespace mc {

class NavMeshAgent : public Component {
    MC_COMPONENT(NavMeshAgent)
public:
    float speed = 3.5f;
    float radius = 0.4f;
    float height = 1.8f;
    float stoppingDistance = 0.0f;  // the agent stops this close to its destination
    float baseOffset = 0.0f;
    bool isStopped = false;  // true: stands (in the others' way) until set false again

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    NavMeshAgent& operator=(const NavMeshAgent&) = delete;

    // Walks to the walkable point nearest `target`; it sets out at the next fixed step.
    void SetDestination(Vec3 target);
    bool hasDestination() const { return hasDestination_; }
    Vec3 destination() const { return destination_; }
    // Zero while not on the crowd, switched off or stopped.
    Vec3 velocity() const;
    // Horizontal distance from the feet to the destination; 0 without one.
    float remainingDistance() const;
    // Whether the crowd has the agent (false when it stood off the mesh or there is no mesh).
    bool onMesh() const;
    // The object's origin above the agent's feet (see the header comment).
    float originAboveFeet() const;

    void awake() override;

private:
    friend class NavSystem;
    NavAgentId id_;
    Vec3 destination_;
    bool hasDestination_ = false;
    bool destinationDirty_ = false;
    bool arrived_ = false;  // stopped by stoppingDistance until the destination changes
    bool stoppedInCrowd_ = false;
    float speedInCrowd_ = -1.0f;
    Vec3 lastPlaced_;
};

// Registers NavMeshAgent; once at start-up, before scene files load.
void registerNavComponents();

}  // namespace mc
