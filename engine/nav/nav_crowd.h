#pragma once
// Agents that walk a NavMesh together: each follows a path to its destination, steers around walls
// and around the other agents, and is pushed apart from them when they touch.
#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace mc {

class NavMesh;

// Stays valid until the agent is removed; ids are never reused, so a stale id is refused, not
// taken for another agent.
struct NavAgentId {
    int value = 0;  // 0 is no agent
    bool valid() const { return value != 0; }
    bool operator==(const NavAgentId&) const = default;
};

class NavCrowd {
public:
    // The mesh must outlive the crowd. maxAgentRadius sizes the neighbour search and how far from
    // the mesh a new agent may stand and still be placed on it: 2 radii sideways, 1.5 up or down.
    NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius = 0.6f);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // False when the crowd could not be set up (the log says why); every agent call then fails.
    bool ok() const;

    // Places the agent on the mesh near position. Returns no agent (and logs why) when position
    // is off the mesh or the crowd is full; disabled agents count towards maxAgents.
    NavAgentId addAgent(Vec3 position, float radius, float height, float speedMetresPerSecond);
    bool removeAgent(NavAgentId id);

    // Walks to the walkable point nearest destination. A destination on ground that does not
    // connect is accepted: the agent walks as close as it can get. False when nothing walkable is
    // near destination, or for an unknown agent. A disabled agent sets out once enabled again.
    bool setDestination(NavAgentId id, Vec3 destination);
    // Forgets the destination; the agent slows to a halt and stays in the others' way.
    bool stop(NavAgentId id);
    bool setSpeed(NavAgentId id, float speedMetresPerSecond);

    // A disabled agent leaves the crowd: it stands exactly where it is, nothing pushes it and the
    // others walk as if it were not there. Enabling puts it back and it resumes its destination.
    bool setEnabled(NavAgentId id, bool enabled);
    // Moves the agent at once, keeping its destination and speed. False (and the agent stays
    // where it was) when position is off the mesh.
    bool warp(NavAgentId id, Vec3 position);

    bool contains(NavAgentId id) const;
    std::optional<bool> enabled(NavAgentId id) const;
    std::optional<Vec3> position(NavAgentId id) const;     // feet, on the mesh
    std::optional<Vec3> velocity(NavAgentId id) const;     // zero while disabled
    std::optional<Vec3> destination(NavAgentId id) const;  // empty when it has none

    int agentCount() const;
    int maxAgents() const;

    // Moves every enabled agent by one step of dtSeconds.
    void update(float dtSeconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mc
