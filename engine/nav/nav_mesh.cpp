/*
 * Bakes boxes into a Detour navigation mesh with Recast and answers path, nearest-point and
 * raycast queries on it. NavMesh::build checks the settings and the geometry, fits the grid to its
 * budget, runs the Recast stages in a fixed order, each reading what earlier ones produced, and
 * packs the result as a single Detour tile. Failures go through failure(), which logs the reason
 * and returns a result without a mesh. The queries first snap their start to the mesh within a
 * search box. They share one dtNavMeshQuery whose search nodes findPath overwrites, so path
 * searches on one mesh must not run at the same time.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_impl.h"

namespace mc {
namespace {

// Room above the highest surface, so that a floor at the very top of the geometry is not clipped.
constexpr float kHeadroomAboveGeometry = 2.0f;
// Nodes a path search may open. When they run out Detour returns a partial route, which findPath
// reports as Unreachable. The raycast's list of visited polygons is sized from this too: 2048 / 8
// = 256.
constexpr int kMaxQueryNodes = 2048;
constexpr int kMaxPathPolygons = 2048;
constexpr int kMaxPathCorners = 256;

// Recast reports why a stage failed only through its context's log.
class RecastErrors : public rcContext {
public:
    // The base class switches logging and timers on together; only the logging is wanted here.
    RecastErrors() : rcContext(true) { enableTimer(false); }
    const std::string& text() const { return text_; }

protected:
    // Warnings are kept as well as errors, and messages are joined, so the text can name several
    // causes.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_PROGRESS) return;
        if (!text_.empty()) text_ += "; ";
        text_.append(message, static_cast<size_t>(length));
    }

private:
    std::string text_;
};

// One deleter serves all these Recast types: overload resolution picks the matching free function.
// Each early return in build thereby releases the stages finished so far.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Returns the reason for refusing, or an empty string when the settings pass. The float tests are
// negated on purpose: a comparison with NaN is false, so !(NaN > 0) refuses it, where NaN <= 0
// would let it through.
std::string checkSettings(const NavBuildSettings& s) {
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) return "cell size and cell height must be positive";
    // Bounded, so that every count of cells made from them fits an int.
    if (!(s.cellSize >= 0.01f && s.cellSize <= 10.0f) || !(s.cellHeight >= 0.01f && s.cellHeight <= 10.0f))
        return "cell size and cell height must be from 0.01 to 10 m";
    // recastConfig squares the two region sizes; the limit of 1000 gives 1,000,000 cells, which
    // fits an int.
    if (s.minRegionCells < 0 || s.minRegionCells > 1000 || s.mergeRegionCells < 0 || s.mergeRegionCells > 1000 ||
        !(s.detailSampleCells >= 0.0f && s.detailSampleCells <= 1000.0f) ||
        !(s.detailMaxErrorCells >= 0.0f && s.detailMaxErrorCells <= 1000.0f) ||
        !(s.maxSimplificationError >= 0.0f && s.maxSimplificationError <= 1000.0f))
        return "region and detail settings must be from 0 to 1000 cells";
    // With the smallest cell of 0.01 m, 100 m is 10,000 cells and 10 km is 1,000,000, so the
    // conversions to int in recastConfig stay in range.
    if (!(s.agentRadius <= 100.0f) || !(s.agentHeight <= 100.0f) || !(s.agentClimb <= 100.0f) ||
        !(s.maxEdgeLength >= 0.0f && s.maxEdgeLength <= 1e4f))
        return "agent sizes must be 100 m or less and edges 10 km or less";
    if (!(s.agentRadius >= 0.0f) || !(s.agentClimb >= 0.0f)) return "agent radius and climb must not be negative";
    // After rounding up this gives 3 cells, the lowest walkableHeight Recast works with.
    if (!(s.agentHeight >= 3.0f * s.cellHeight)) return "agent height must be at least three cell heights";
    if (!(s.maxSlopeDegrees >= 0.0f && s.maxSlopeDegrees < 90.0f)) return "max slope must be in [0, 90) degrees";
    return {};
}

// Converts metres to whole cells, rounding against the agent so that it is never led where it does
// not fit. With cells 0.25 m high, a height of 1.8 m is 7.2 and becomes 8, and a climb of 0.4 m is
// 1.6 and becomes 1. With cells 0.3 m wide, a radius of 0.4 m is 1.33 and becomes 2.
rcConfig recastConfig(const NavBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlopeDegrees;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxSimplificationError;
    cfg.minRegionArea = s.minRegionCells * s.minRegionCells;
    cfg.mergeRegionArea = s.mergeRegionCells * s.mergeRegionCells;
    // Detour's own limit per polygon; a mesh with larger polygons could not be packed into a tile.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // A distance of 0 tells Recast to take no extra height samples inside polygons.
    cfg.detailSampleDist = s.detailSampleCells < 0.9f ? 0.0f : s.cellSize * s.detailSampleCells;
    cfg.detailSampleMaxError = s.cellHeight * s.detailMaxErrorCells;
    return cfg;
}

// Every refused build ends here, so the log and the returned error carry the same reason. A badBox
// of -1 means that no single box is to blame.
NavBuildResult failure(std::string reason, int badBox = -1) {
    log::error("nav: cannot build the navigation mesh: " + reason);
    NavBuildResult result;
    result.error = std::move(reason);
    result.badBox = badBox;
    return result;
}

// The box whose corners reach farthest from the middle of all box centres: the one that makes a
// scene too large.
int farthestBox(const NavTriangles& geometry, size_t boxCount) {
    // The middle is the mean of all corners, summed in doubles. The caller has already refused an
    // empty list, so corners is not zero.
    double mx = 0, my = 0, mz = 0;
    const std::vector<float>& v = geometry.vertices;
    size_t corners = v.size() / 3;
    for (size_t i = 0; i < corners; ++i) mx += v[i * 3], my += v[i * 3 + 1], mz += v[i * 3 + 2];
    mx /= corners, my /= corners, mz /= corners;
    int worst = 0;
    double worstDistance = -1.0;
    for (size_t i = 0; i < corners; ++i) {
        // The sum of the three axis offsets is enough to rank corners. triangulateBoxes writes
        // eight corners per box in input order, so corner 17 belongs to box 17 / 8 = 2. On a tie
        // the earlier box wins.
        double d = std::fabs(v[i * 3] - mx) + std::fabs(v[i * 3 + 1] - my) + std::fabs(v[i * 3 + 2] - mz);
        if (d > worstDistance) worstDistance = d, worst = static_cast<int>(i / 8);
    }
    return std::min(worst, static_cast<int>(boxCount) - 1);
}

std::string metres(double m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f m", m);
    return text;
}

// One context serves the whole build, so the text may also hold warnings from stages before the
// one named.
std::string recastFailure(const char* stage, const RecastErrors& errors) {
    std::string reason = std::string(stage) + " failed";
    if (!errors.text().empty()) reason += " (" + errors.text() + ")";
    return reason;
}

// Detour and Recast read three floats from this pointer, so Vec3 must keep x, y and z next to each
// other.
const float* floats(const Vec3& v) { return &v.x; }

}  // namespace

const char* navPathStatusName(NavPathStatus status) {
    switch (status) {
        case NavPathStatus::Found:
            return "found";
        case NavPathStatus::StartOffMesh:
            return "start is off the navigation mesh";
        case NavPathStatus::EndOffMesh:
            return "end is off the navigation mesh";
        case NavPathStatus::Unreachable:
            return "end cannot be reached from start";
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new status is not handled above.
    return "unknown";
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

NavBuildResult NavMesh::build(const std::vector<NavBox>& boxes, const NavBuildSettings& settings) {
    const auto startTime = std::chrono::steady_clock::now();
    if (boxes.empty()) return failure("no geometry (no static boxes in the scene)");
    if (std::string bad = checkSettings(settings); !bad.empty()) return failure(bad);

    const NavTriangles geometry = triangulateBoxes(boxes);
    const int vertexCount = geometry.vertexCount();
    const int triangleCount = geometry.triangleCount();
    // Must run before the bounds are taken, since one infinite or NaN corner would spoil the grid
    // size. Each box fills 24 floats (8 corners of 3), so float 50 belongs to box 50 / 24 = 2.
    for (int i = 0; i < vertexCount * 3; ++i) {
        float c = geometry.vertices[static_cast<size_t>(i)];
        if (!std::isfinite(c) || std::fabs(c) > kMaxWorldExtent) {
            int box = i / 24;
            return failure("box " + std::to_string(box) + " reaches beyond " + metres(kMaxWorldExtent) +
                               " from the origin (or is not a finite size)",
                           box);
        }
    }
    // The grid is sized here, in doubles, before Recast converts anything to int or allocates.
    NavBuildSettings used = settings;
    float bmin[3], bmax[3];
    rcCalcBounds(geometry.vertices.data(), vertexCount, bmin, bmax);
    bmax[1] += kHeadroomAboveGeometry;
    const double sizeX = double(bmax[0]) - bmin[0], sizeZ = double(bmax[2]) - bmin[2],
                 sizeY = double(bmax[1]) - bmin[1];
    // The added 1 per side allows for a partly filled last cell. A scene of 100 by 50 m with 0.25
    // m cells counts as 401 * 201 = 80,601.
    double cells = (sizeX / used.cellSize + 1.0) * (sizeZ / used.cellSize + 1.0);
    if (cells > kMaxGridCells) {
        // A large but sane scene: coarser cells, as few as the budget allows.
        float coarser = static_cast<float>(used.cellSize * std::sqrt(cells / kMaxGridCells) * 1.01);
        // The count falls with the square of the cell size, hence the root, and the extra 1%
        // leaves room for the added cell per side. At four times the budget the cells grow 2.02
        // times and the count drops to about 98% of it. Past the coarsening limit the build names
        // the farthest box instead.
        if (coarser > settings.cellSize * kMaxCoarsening) {
            return failure(
                "the geometry spans " + metres(sizeX) + " by " + metres(sizeZ) + ", more than one bake can hold",
                farthestBox(geometry, boxes.size()));
        }
        used.cellSize = coarser;
        log::warning("nav: the geometry spans " + metres(sizeX) + " by " + metres(sizeZ) + "; baked with cells of " +
                     std::to_string(coarser) + " m instead of " + std::to_string(settings.cellSize) + " m");
    }
    // sizeY includes the headroom added above. Height is not coarsened: too many levels end the
    // build.
    if (sizeY / used.cellHeight > kMaxHeightCells) {
        return failure("the geometry is " + metres(sizeY) + " high, more than one bake can hold",
                       farthestBox(geometry, boxes.size()));
    }
    // Built from used, not settings, so that a coarser cell also changes the radius and edge
    // length counted in cells.
    rcConfig cfg = recastConfig(used);
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Polygon vertices are stored as 16-bit cell coordinates.
    if (cfg.width >= 0xffff || cfg.height >= 0xffff) return failure("geometry too large for the cell size");

    RecastErrors ctx;
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return failure(recastFailure("creating the height field", ctx));
    }
    // Starts at zero, Recast's unwalkable area, because the marking below only writes to triangles
    // flat enough to walk on.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(), vertexCount,
                            geometry.indices.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), vertexCount, geometry.indices.data(), areas.data(),
                              triangleCount, *solid, cfg.walkableClimb)) {
        return failure(recastFailure("rasterising the boxes", ctx));
    }
    // The order matters. The first filter makes low obstacles such as kerbs walkable again and
    // would undo the ledge filter if it ran later; the last removes floors without enough
    // clearance above them.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
        return failure(recastFailure("compacting the height field", ctx));
    }
    // The compact form replaces the solid one in all later stages, so its memory is given back
    // before they allocate. The compact field itself is needed until the height detail is built.
    solid.reset();
    // Pulls the walkable area back from walls and drops by the agent radius, after which a path
    // can treat the agent as a point. It has to come before the regions, which are cut from what
    // is left.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) {
        return failure(recastFailure("eroding by the agent radius", ctx));
    }
    if (!rcBuildDistanceField(&ctx, *compact)) return failure(recastFailure("building the distance field", ctx));
    // The border size is 0 because the whole scene is one tile with no neighbours to match.
    if (!rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return failure(recastFailure("building regions", ctx));
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return failure(recastFailure("tracing contours", ctx));
    }
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) {
        return failure(recastFailure("building polygons", ctx));
    }
    // Caught here because Recast counts an empty mesh as success, and packing it would fail
    // without a useful reason.
    if (polys->npolys == 0) {
        return failure("nothing walkable: no upward surface of " + std::to_string(boxes.size()) +
                       " boxes is flat, wide and open enough for the agent");
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        return failure(recastFailure("building the height detail", ctx));
    }
    // Recast leaves the flags at zero, and a Detour filter passes a polygon only if they share a
    // flag bit. Without this loop the queries would find no ground at all.
    for (int i = 0; i < polys->npolys; ++i) {
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->flags[i] = kWalkableFlag;
    }

    // The parameters only point into polys and detail. Both must stay alive until
    // dtCreateNavMeshData has copied them into data.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in metres, unlike the cell counts in cfg, so they come straight from the
    // settings.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return failure("packing the Detour tile failed");

    auto impl = std::make_unique<Impl>();
    // Keeps the settings as baked, so settings() reports the coarser cell size if one was chosen.
    impl->settings = used;
    impl->polygonCount = polys->npolys;
    impl->mesh = dtAllocNavMesh();
    if (!impl->mesh) {
        dtFree(data);
        return failure("out of memory for the Detour mesh");
    }
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds, and only then.
    dtStatus status = impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA);
    if (dtStatusFailed(status)) {
        dtFree(data);
        return failure("Detour refused the tile (status " + std::to_string(status) + ")");
    }
    impl->query = dtAllocNavMeshQuery();
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh, kMaxQueryNodes))) {
        return failure("initialising the Detour query failed");
    }

    NavBuildResult result;
    result.cellSize = used.cellSize;
    result.buildMilliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - startTime).count();
    char line[160];
    std::snprintf(line, sizeof line, "nav: built navigation mesh from %zu boxes in %.1f ms (%d polygons)", boxes.size(),
                  result.buildMilliseconds, impl->polygonCount);
    log::info(line);
    result.mesh.reset(new NavMesh(std::move(impl)));
    return result;
}

NavPath NavMesh::findPath(Vec3 start, Vec3 end, Vec3 searchExtents) const {
    const dtNavMeshQuery& query = *impl_->query;
    NavPath path;
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 startOnMesh, endOnMesh;
    query.findNearestPoly(floats(start), floats(searchExtents), &impl_->filter, &startRef, &startOnMesh.x);
    // A zero reference, not the status, tells that nothing walkable lies within the search box.
    if (startRef == 0) {
        path.status = NavPathStatus::StartOffMesh;
        return path;
    }
    query.findNearestPoly(floats(end), floats(searchExtents), &impl_->filter, &endRef, &endOnMesh.x);
    if (endRef == 0) {
        path.status = NavPathStatus::EndOffMesh;
        return path;
    }

    std::vector<dtPolyRef> polys(kMaxPathPolygons);
    int polyCount = 0;
    dtStatus status = query.findPath(startRef, endRef, floats(startOnMesh), floats(endOnMesh), &impl_->filter,
                                     polys.data(), &polyCount, kMaxPathPolygons);
    // Detour answers an unreachable end with a partial path to the closest polygon it could reach.
    if (dtStatusFailed(status) || polyCount == 0 || polys[polyCount - 1] != endRef) {
        path.status = NavPathStatus::Unreachable;
        return path;
    }

    std::vector<float> corners(kMaxPathCorners * 3);
    int cornerCount = 0;
    // Pulls the route tight through the polygons, leaving corners only where it bends, plus both
    // ends. A clear line across flat ground gives two corners.
    status = query.findStraightPath(floats(startOnMesh), floats(endOnMesh), polys.data(), polyCount, corners.data(),
                                    nullptr, nullptr, &cornerCount, kMaxPathCorners);
    if (dtStatusFailed(status) || cornerCount == 0) {
        log::warning("nav: straightening a path failed (status " + std::to_string(status) + ")");
        path.status = NavPathStatus::Unreachable;
        return path;
    }
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    }
    // A path longer than the corner buffer is cut short; walking to its last corner and asking again goes on.
    path.status = NavPathStatus::Found;
    return path;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 p, Vec3 halfExtents) const {
    dtPolyRef ref = 0;
    Vec3 nearest;
    dtStatus status = impl_->query->findNearestPoly(floats(p), floats(halfExtents), &impl_->filter, &ref, &nearest.x);
    // Detour reports success even when the search box is empty, so the reference has to be checked
    // too.
    if (dtStatusFailed(status) || ref == 0) return std::nullopt;
    return nearest;
}

std::optional<NavRaycastHit> NavMesh::raycast(Vec3 start, Vec3 end, Vec3 searchExtents) const {
    const dtNavMeshQuery& query = *impl_->query;
    dtPolyRef startRef = 0;
    Vec3 from;
    query.findNearestPoly(floats(start), floats(searchExtents), &impl_->filter, &startRef, &from.x);
    // An empty result means that the start is off the mesh or the query failed. A free line is a
    // normal result with hit false and fraction 1.
    if (startRef == 0) return std::nullopt;

    float t = 0.0f;
    Vec3 normal;
    dtPolyRef visited[kMaxQueryNodes / 8];
    int visitedCount = 0;
    dtStatus status = query.raycast(startRef, floats(from), floats(end), &impl_->filter, &t, &normal.x, visited,
                                    &visitedCount, static_cast<int>(std::size(visited)));
    if (dtStatusFailed(status)) return std::nullopt;
    NavRaycastHit hit;
    // Detour marks "no wall before end" with FLT_MAX.
    hit.hit = t <= 1.0f;
    hit.fraction = hit.hit ? t : 1.0f;
    // Detour casts in the horizontal plane, so the end's height is replaced by the start's. From x
    // = 0 to x = 10 with t = 0.3, the point is at x = 3.
    Vec3 target{end.x, from.y, end.z};
    hit.point = lerp(from, target, hit.fraction);
    float groundHeight = 0.0f;
    // The last polygon visited is the one under the point. It supplies the ground height there; if
    // it cannot, the point keeps the start's height.
    if (visitedCount > 0 &&
        dtStatusSucceed(query.getPolyHeight(visited[visitedCount - 1], floats(hit.point), &groundHeight))) {
        hit.point.y = groundHeight;
    }
    hit.normal = hit.hit ? normal : Vec3{};
    return hit;
}

// Returns three corners per triangle, with shared corners repeated. It walks the height detail
// rather than the flat polygons, so the triangles follow slopes and steps more closely.
std::vector<Vec3> NavMesh::surfaceTriangles() const {
    std::vector<Vec3> corners;
    const dtNavMesh& mesh = *impl_->mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Unused tile slots have no header.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // These are links between two points and have no surface or detail triangles.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int i = 0; i < detail.triCount; ++i) {
                // Four bytes per triangle: three corner indices and one byte of edge flags, which
                // is not read here.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + i) * 4];
                for (int k = 0; k < 3; ++k) {
                    // Indices below vertCount name the polygon's own corners, and higher ones its
                    // extra detail vertices. In a polygon of 5 corners, index 6 is detail vertex
                    // vertBase + 1.
                    const float* v = tri[k] < poly.vertCount
                                         ? &tile->verts[poly.verts[tri[k]] * 3]
                                         : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
                    corners.push_back({v[0], v[1], v[2]});
                }
            }
        }
    }
    return corners;
}

int NavMesh::polygonCount() const { return impl_->polygonCount; }
const NavBuildSettings& NavMesh::settings() const { return impl_->settings; }

}  // namespace mc
