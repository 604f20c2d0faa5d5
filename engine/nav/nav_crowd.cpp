/*
 * Wraps Detour's dtCrowd behind ids that outlive its slots. Impl maps each id to an Agent record
 * holding the current slot, the movement parameters and the wanted destination, so an agent can be
 * taken out of Detour and put back without its owner noticing. Disabling, enabling and warping all
 * work by removing from and adding to Detour, then asking for the destination again. Unknown ids
 * are refused by the find at the head of each agent method, which also covers a crowd that failed
 * to set up, since no agent can be added to it.
 */
#include "engine/nav/nav_crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_impl.h"

namespace mc {
namespace {

constexpr float kMaxAccelerationMetresPerSecond2 = 8.0f;
constexpr float kSeparationWeight = 2.0f;
// A destination that moves less than this from the last one (a chased player, told every frame)
// is followed by stretching the agent's path along the ground instead of a new path search.
constexpr float kMaxDestinationNudgeMetres = 2.0f;
// How far from the wanted point a stretched path may end, measured horizontally, before
// nudgeDestination gives up.
constexpr float kNudgeToleranceMetres = 0.05f;
constexpr int kNudgeQueryNodes = 256;
constexpr unsigned char kUpdateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                                       DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

std::string describe(Vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

Vec3 toVec3(const float* v) { return {v[0], v[1], v[2]}; }

float horizontalDistance(const float* a, Vec3 b) { return std::hypot(a[0] - b.x, a[2] - b.z); }

}  // namespace

struct NavCrowd::Impl {
    // This record is the lasting copy of the agent. Detour forgets everything about a removed
    // agent, so what must survive a disable or a warp has to be kept here.
    struct Agent {
        int crowdIndex = -1;  // -1 while disabled
        dtCrowdAgentParams params{};
        Vec3 parkedPosition;  // where a disabled agent stands
        std::optional<Vec3> destination;
    };

    const NavMesh::Impl& mesh;
    dtCrowd* crowd = nullptr;
    dtNavMeshQuery* nudgeQuery = nullptr;
    int maxAgents = 0;
    // Starts at 1 because 0 means no agent, and only ever grows, so an id is not handed out twice.
    int nextId = 1;
    std::unordered_map<int, Agent> agents;

    explicit Impl(const NavMesh::Impl& navMesh) : mesh(navMesh) {}
    ~Impl() {
        // Both Detour free functions accept null, which is what a failed set-up leaves behind.
        dtFreeNavMeshQuery(nudgeQuery);
        dtFreeCrowd(crowd);
    }

    Agent* find(NavAgentId id) {
        auto it = agents.find(id.value);
        return it == agents.end() ? nullptr : &it->second;
    }
    const Agent* find(NavAgentId id) const {
        auto it = agents.find(id.value);
        return it == agents.end() ? nullptr : &it->second;
    }

    // Puts the agent into Detour's crowd at position. Detour accepts a position off the mesh but
    // leaves that agent in its invalid state, where it never moves: such an agent is taken out again.
    int place(Vec3 position, const dtCrowdAgentParams& params) {
        // Detour reads three floats from &position.x, so Vec3 must keep x, y and z next to each
        // other.
        int index = crowd->addAgent(&position.x, &params);
        if (index < 0) return -1;
        if (crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
            crowd->removeAgent(index);
            return -1;
        }
        return index;
    }

    bool nearestOnMesh(Vec3 p, dtPolyRef& ref, Vec3& onMesh, const float* halfExtents) const {
        // Cleared first, so a query that fails reads the same as one that finds nothing.
        ref = 0;
        mesh.query->findNearestPoly(&p.x, halfExtents, &mesh.filter, &ref, &onMesh.x);
        return ref != 0;
    }

    bool nearestDestination(Vec3 destination, dtPolyRef& ref, Vec3& onMesh) const {
        return nearestOnMesh(destination, ref, onMesh, &NavMesh::kDefaultSearchExtents.x);
    }

    // Sends an agent back on its way after it was put into the crowd again.
    bool requestDestination(const Agent& agent) {
        // Having nothing to ask for counts as success. A disabled agent keeps its destination, and
        // setEnabled calls this again once it has a slot.
        if (agent.crowdIndex < 0 || !agent.destination) return true;
        dtPolyRef ref = 0;
        Vec3 target;
        if (!nearestDestination(*agent.destination, ref, target)) return false;
        return crowd->requestMoveTarget(agent.crowdIndex, ref, &target.x);
    }

    // Moves the end of a valid, complete path over the ground to target. False when the ground
    // does not lead there in a straight line (a wall in between): then a full search is needed.
    bool nudgeDestination(int crowdIndex, Vec3 target) {
        dtCrowdAgent* agent = crowd->getEditableAgent(crowdIndex);
        // Stretching needs a finished path that really ends at the old target. A pending request
        // has no such path yet, and a partial one stops short of its target.
        if (agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->partial || agent->corridor.getPathCount() == 0 ||
            horizontalDistance(agent->targetPos, target) > kMaxDestinationNudgeMetres) {
            return false;
        }
        const dtQueryFilter* filter = crowd->getFilter(agent->params.queryFilterType);
        // The corridor's end slides along the surface and stops at walls. If the target is 1 m
        // away and a wall stops it after 0.4 m, the end is 0.6 m short, over the 0.05 m tolerance.
        // The corridor has changed by then, so a false result must be followed by a full request,
        // as setDestination does.
        if (!agent->corridor.moveTargetPosition(&target.x, nudgeQuery, filter)) return false;
        const float* reached = agent->corridor.getTarget();
        if (horizontalDistance(reached, target) > kNudgeToleranceMetres) return false;
        // The agent's target must match the new end of the corridor: Detour compares targetRef
        // with the corridor's last polygon near the end of a path and searches again if they
        // differ.
        agent->targetRef = agent->corridor.getLastPoly();
        dtVcopy(agent->targetPos, reached);
        return true;
    }
};

NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius)
    : impl_(std::make_unique<Impl>(*mesh.impl_)) {
    impl_->maxAgents = maxAgents;
    impl_->crowd = dtAllocCrowd();
    // dtCrowd::init takes a mutable mesh but only reads it, through a query of its own.
    if (maxAgents <= 0 || !impl_->crowd ||
        !impl_->crowd->init(maxAgents, maxAgentRadius, const_cast<dtNavMesh*>(mesh.impl_->mesh))) {
        log::error("nav: cannot set up a crowd of " + std::to_string(maxAgents) + " agents");
        // A null crowd is what ok() tests, so each failed set-up step frees the crowd and clears
        // the pointer.
        dtFreeCrowd(impl_->crowd);
        impl_->crowd = nullptr;
        return;
    }
    impl_->nudgeQuery = dtAllocNavMeshQuery();
    if (!impl_->nudgeQuery || dtStatusFailed(impl_->nudgeQuery->init(mesh.impl_->mesh, kNudgeQueryNodes))) {
        log::error("nav: cannot set up the crowd's path query");
        dtFreeCrowd(impl_->crowd);
        impl_->crowd = nullptr;
        return;
    }
    // Adaptive velocity sampling of 5 directions, 2 rings, 2 refinements: two agents meeting head-on
    // still pick opposite sides, and 30 agents cost about 100 us a step (bench/nav_bench.cpp);
    // a third refinement costs a quarter more for no visible gain.
    dtObstacleAvoidanceParams avoidance = *impl_->crowd->getObstacleAvoidanceParams(0);
    // Only these four values differ from Detour's defaults, which the copy above brings along.
    // They go into slot 0, the one addAgent selects with obstacleAvoidanceType.
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    impl_->crowd->setObstacleAvoidanceParams(0, &avoidance);
}

NavCrowd::~NavCrowd() = default;

bool NavCrowd::ok() const { return impl_->crowd != nullptr; }

NavAgentId NavCrowd::addAgent(Vec3 position, float radius, float height, float speedMetresPerSecond) {
    if (!ok()) return {};
    // Counts records, not occupied Detour slots, so a disabled agent keeps its place. With a
    // maximum of 2 and one of two agents disabled, a third is refused, and setEnabled can still
    // bring the second back.
    if (static_cast<int>(impl_->agents.size()) >= impl_->maxAgents) {
        log::warning("nav: cannot add an agent at " + describe(position) + ": the crowd is full (" +
                     std::to_string(impl_->maxAgents) + " agents)");
        return {};
    }
    Impl::Agent agent;
    dtCrowdAgentParams& params = agent.params;
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = kMaxAccelerationMetresPerSecond2;
    params.maxSpeed = speedMetresPerSecond;
    // Both ranges scale with the agent: a radius of 0.4 m looks 3.2 m around for neighbours and
    // walls, and 12 m ahead when straightening its path.
    params.collisionQueryRange = radius * 8.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.separationWeight = kSeparationWeight;
    params.updateFlags = kUpdateFlags;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    agent.crowdIndex = impl_->place(position, params);
    if (agent.crowdIndex < 0) {
        log::warning("nav: cannot add an agent at " + describe(position) + ": no navigation mesh near it");
        return {};
    }
    NavAgentId id{impl_->nextId++};
    impl_->agents.emplace(id.value, agent);
    return id;
}

bool NavCrowd::removeAgent(NavAgentId id) {
    Impl::Agent* agent = impl_->find(id);
    if (!agent) return false;
    // The slot must be read before the erase, which destroys the record that agent points to.
    if (agent->crowdIndex >= 0) impl_->crowd->removeAgent(agent->crowdIndex);
    impl_->agents.erase(id.value);
    return true;
}

bool NavCrowd::setDestination(NavAgentId id, Vec3 destination) {
    Impl::Agent* agent = impl_->find(id);
    if (!agent) return false;
    dtPolyRef ref = 0;
    Vec3 target;
    // Checked before anything is stored, so a refused destination leaves the previous one in
    // force.
    if (!impl_->nearestDestination(destination, ref, target)) return false;
    // The point as asked for is kept, not the one found on the mesh; requestDestination looks up
    // the nearest walkable point again when it needs one.
    agent->destination = destination;
    if (agent->crowdIndex < 0) return true;
    if (impl_->nudgeDestination(agent->crowdIndex, target)) return true;
    return impl_->crowd->requestMoveTarget(agent->crowdIndex, ref, &target.x);
}

bool NavCrowd::stop(NavAgentId id) {
    Impl::Agent* agent = impl_->find(id);
    if (!agent) return false;
    // Cleared for disabled agents too, or enabling one would send it off to the old destination.
    agent->destination.reset();
    if (agent->crowdIndex >= 0) impl_->crowd->resetMoveTarget(agent->crowdIndex);
    return true;
}

bool NavCrowd::setSpeed(NavAgentId id, float speedMetresPerSecond) {
    Impl::Agent* agent = impl_->find(id);
    if (!agent) return false;
    // Stored in the record as well as in Detour, because place() takes its parameters from the
    // record when the agent is put back.
    agent->params.maxSpeed = speedMetresPerSecond;
    if (agent->crowdIndex >= 0) impl_->crowd->updateAgentParameters(agent->crowdIndex, &agent->params);
    return true;
}

bool NavCrowd::setEnabled(NavAgentId id, bool enabled) {
    Impl::Agent* agent = impl_->find(id);
    if (!agent) return false;
    const bool isEnabled = agent->crowdIndex >= 0;
    if (enabled == isEnabled) return true;
    if (!enabled) {
        // Read before the removal, since the slot no longer belongs to this agent afterwards.
        agent->parkedPosition = toVec3(impl_->crowd->getAgent(agent->crowdIndex)->npos);
        impl_->crowd->removeAgent(agent->crowdIndex);
        agent->crowdIndex = -1;
        return true;
    }
    // The parked position came off the mesh, and the slot was kept free, so this only fails if
    // Detour itself does.
    agent->crowdIndex = impl_->place(agent->parkedPosition, agent->params);
    if (agent->crowdIndex < 0) {
        log::error("nav: cannot put a disabled agent back at " + describe(agent->parkedPosition));
        return false;
    }
    impl_->requestDestination(*agent);
    return true;
}

bool NavCrowd::warp(NavAgentId id, Vec3 position) {
    Impl::Agent* agent = impl_->find(id);
    if (!agent) return false;
    dtPolyRef ref = 0;
    Vec3 onMesh;
    // Searches with the crowd's own extents, the same ones Detour uses when adding an agent,
    // rather than the destination search's extents.
    if (!impl_->nearestOnMesh(position, ref, onMesh, impl_->crowd->getQueryHalfExtents())) {
        log::warning("nav: cannot warp an agent to " + describe(position) + ": no navigation mesh near it");
        return false;
    }
    if (agent->crowdIndex < 0) {
        agent->parkedPosition = onMesh;
        return true;
    }
    // Kept for the way back: if the new place fails, the agent is put back here. If that fails as
    // well, it is left disabled, parked at this position.
    const Vec3 before = toVec3(impl_->crowd->getAgent(agent->crowdIndex)->npos);
    impl_->crowd->removeAgent(agent->crowdIndex);
    agent->crowdIndex = impl_->place(onMesh, agent->params);
    if (agent->crowdIndex < 0) {
        log::error("nav: warping an agent to " + describe(position) + " failed; it stays at " + describe(before));
        agent->crowdIndex = impl_->place(before, agent->params);
        if (agent->crowdIndex < 0) agent->parkedPosition = before;
        return false;
    }
    // The new slot starts without a path, so the remembered destination has to be requested again.
    impl_->requestDestination(*agent);
    return true;
}

bool NavCrowd::contains(NavAgentId id) const { return impl_->find(id) != nullptr; }

std::optional<bool> NavCrowd::enabled(NavAgentId id) const {
    const Impl::Agent* agent = impl_->find(id);
    // Empty means an unknown id, which is different from false, a known agent that is disabled.
    if (!agent) return std::nullopt;
    return agent->crowdIndex >= 0;
}

std::optional<Vec3> NavCrowd::position(NavAgentId id) const {
    const Impl::Agent* agent = impl_->find(id);
    if (!agent) return std::nullopt;
    if (agent->crowdIndex < 0) return agent->parkedPosition;
    return toVec3(impl_->crowd->getAgent(agent->crowdIndex)->npos);
}

std::optional<Vec3> NavCrowd::velocity(NavAgentId id) const {
    const Impl::Agent* agent = impl_->find(id);
    if (!agent) return std::nullopt;
    if (agent->crowdIndex < 0) return Vec3{};
    return toVec3(impl_->crowd->getAgent(agent->crowdIndex)->vel);
}

std::optional<Vec3> NavCrowd::destination(NavAgentId id) const {
    const Impl::Agent* agent = impl_->find(id);
    if (!agent) return std::nullopt;
    return agent->destination;
}

int NavCrowd::agentCount() const { return static_cast<int>(impl_->agents.size()); }
int NavCrowd::maxAgents() const { return impl_->maxAgents; }

void NavCrowd::update(float dtSeconds) {
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones.
    if (!ok() || !(dtSeconds > 0.0f)) return;
    impl_->crowd->update(dtSeconds, nullptr);
}

}  // namespace mc
