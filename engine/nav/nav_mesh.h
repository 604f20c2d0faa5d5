#pragma once
// A navigation mesh baked from a scene's static boxes, and the path queries the game asks of it.
// Lengths are in metres, angles in degrees. The mesh is a single tile; it never changes after build.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_geometry.h"

namespace mc {

// The agent the mesh is baked for, and the voxel grid it is baked on. The defaults suit the
// player-sized mutant: anything smaller than a cell or a climb step is lost in the bake.
struct NavBuildSettings {
    float agentRadius = 0.4f;  // walkable area keeps this far from walls, a cell further from drops
    float agentHeight = 1.8f;  // a ceiling needs two cell heights more than this; equal is too low
    float agentClimb = 0.4f;   // highest step walked up or down
    float maxSlopeDegrees = 45.0f;
    float cellSize = 0.2f;                // horizontal voxel size
    float cellHeight = 0.1f;              // vertical voxel size
    float maxEdgeLength = 12.0f;          // longest border edge of a polygon
    float maxSimplificationError = 1.3f;  // in cells: how far a border may stray from the voxels
    int minRegionCells = 8;               // islands smaller than this many cells squared are dropped
    int mergeRegionCells = 20;            // regions smaller than this many cells squared merge into neighbours
    float detailSampleCells = 6.0f;       // height detail sampled every this many cells
    float detailMaxErrorCells = 1.0f;     // in cell heights
};

enum class NavPathStatus {
    Found,
    StartOffMesh,  // nothing walkable within the search extents of the start
    EndOffMesh,    // nothing walkable within the search extents of the end
    Unreachable,   // both are on the mesh, but on parts that do not connect
};

const char* navPathStatusName(NavPathStatus status);

struct NavPath {
    NavPathStatus status = NavPathStatus::Unreachable;
    // The corners to walk through, start and end included, both snapped onto the mesh.
    // Empty unless status is Found.
    std::vector<Vec3> corners;
};

struct NavRaycastHit {
    bool hit = false;       // false: the whole segment stays on walkable ground
    float fraction = 1.0f;  // of the way from start to end where the ground ends
    Vec3 point;             // on the ground where the walk ends (end itself, at ground height, when nothing is hit)
    Vec3 normal;            // of the edge that was hit, horizontal
};

class NavMesh;

struct NavBuildResult {
    std::unique_ptr<NavMesh> mesh;  // set only on success
    std::string error;              // what went wrong, when mesh is empty
    int badBox = -1;                // the index of the box to blame, when one is
    float cellSize = 0.0f;          // the horizontal cell size used (coarser than asked for a large scene)
    float buildMilliseconds = 0.0f;
};

class NavMesh {
public:
    // How far around a query point the mesh is searched for the nearest walkable spot: about
    // an agent's reach sideways, and from its feet up to its waist and down a step.
    static constexpr Vec3 kDefaultSearchExtents{1.0f, 2.0f, 1.0f};

    // Bakes the boxes. Fails with a reason (and an error line in the log) on empty geometry,
    // nonsensical settings, or geometry with nothing walkable; logs the build time on success.
    // Geometry is checked before anything is allocated: a box beyond kMaxWorldExtent from the
    // origin (or not finite) is refused, and a scene whose grid would pass kMaxGridCells is baked
    // at a coarser cell size, up to kMaxCoarsening times the one asked for, or else refused;
    // badBox then names the box that lies farthest out.
    static constexpr float kMaxWorldExtent = 50000.0f;        // metres from the origin
    static constexpr double kMaxGridCells = 2048.0 * 2048.0;  // horizontal cells of one bake
    static constexpr float kMaxCoarsening = 4.0f;
    static constexpr int kMaxHeightCells = 8000;  // vertical cells a span can count
    static NavBuildResult build(const std::vector<NavBox>& boxes, const NavBuildSettings& settings);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    NavPath findPath(Vec3 start, Vec3 end, Vec3 searchExtents = kDefaultSearchExtents) const;
    // The closest point on walkable ground within the box of halfExtents around p.
    std::optional<Vec3> nearestPoint(Vec3 p, Vec3 halfExtents = kDefaultSearchExtents) const;
    // Walks a straight line along the ground from start (snapped onto the mesh) towards end,
    // seen from above; reports where it leaves walkable ground. Empty when start is off the mesh.
    std::optional<NavRaycastHit> raycast(Vec3 start, Vec3 end, Vec3 searchExtents = kDefaultSearchExtents) const;

    // The walkable surface as triangles, three corners each, wound with their normals up: for
    // a debug view of the mesh and for checking a level's layout.
    std::vector<Vec3> surfaceTriangles() const;

    int polygonCount() const;
    const NavBuildSettings& settings() const;

private:
    friend class NavCrowd;
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace mc
