#pragma once
// Floor plans: a scene seen from above, for laying out a level and for checking it. The plan shows
// the solid colliders, the navigation mesh baked from them, every trigger zone with its tag, the
// spawn point of each story state, the mutants, and the interact zones.
//
// The reachability check asks the same question of the navigation mesh that a player asks of the
// level: from the spawn point of each story state the scene is played in, can every zone the
// story needs be walked to?
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace mc {

class Scene;

struct PlanZone {
    std::string tag;
    std::string path;  // of the zone's object
    Vec3 center;
    Vec3 halfExtents;  // of its footprint's bounding box (world axes)
    bool active = true;
};

struct PlanSpawn {
    int state = 0;  // 0: where the scene itself puts the player
    Vec3 position;
};

// What a plan and its check read from a built scene.
struct PlanContent {
    struct Solid {
        std::vector<Vec3> corners;  // of its footprint, in order
        float height = 0.0f;        // a floor slab is thin, a wall is tall
    };
    std::vector<Solid> solids;
    std::vector<PlanZone> zones;  // trigger zones with a level tag
    std::vector<PlanSpawn> spawns;
    std::vector<std::pair<Vec3, bool>> mutants;  // position, active now
    std::vector<Vec3> navTriangles;              // three corners each
    std::string navError;                        // why there is no mesh, when there is none
};

// Reads the scene as it would be in `state` (0: every state's spawn, as built). The story states
// come from the story catalogue: those in which `sceneName` is played.
PlanContent readPlan(Scene& scene, const std::string& sceneName, int state);

struct Unreachable {
    int state;
    std::string zone;  // "tag (path)"
    std::string why;
};

// For each spawn point of the plan, each zone whose tag is in the level vocabulary and which the
// story uses must have a path on the navigation mesh.
std::vector<Unreachable> checkReachability(Scene& scene, const std::string& sceneName);

// The story states in which a scene is played, in order.
std::vector<int> statesPlayedIn(const std::string& sceneName);

// Draws the plan into a PNG. Returns 0, or prints what went wrong and returns 2.
int runPlan(const std::string& contentRoot, const std::string& sceneName, const std::string& pngFile, int state);

}  // namespace mc
