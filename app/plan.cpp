/*
 * Draws a scene from above into a PNG and tests on a navigation mesh whether the story's trigger
 * zones can be walked to from the player's spawn points. readColliders turns the scene's objects
 * into solids, zones and mutants, and both readPlan and checkReachability rest on it. Each of
 * those two bakes its mesh before applying a spawn row, because a row may change the scene.
 * runPlan drives the whole: with no state given it runs the check and then loads the scene afresh,
 * after which it reads the plan and paints it layer by layer through PlanImage.
 */
#include "app/plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/game_app.h"
#include "engine/content/scene_file.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_components.h"
#include "engine/render/png_writer.h"
#include "game/enemies/Zombie.h"
#include "game/levels/spawn_placement.h"
#include "game/levels/story_catalogue.h"

namespace mc {
namespace {

// The tags a level script or a lighting script reacts to; other triggers (pickups, water,
// mutants, blasts) are drawn but are not goals of the story.
bool isStoryTag(const std::string& tag) {
    static const char* prefixes[] = {"Door", "Z", "Light", "Lilght"};
    static const char* exact[] = {"DoorC", "DoorO", "IronDoor", "Gun", "Click", "Fire", "grenade", "s20"};
    for (const char* e : exact)
        if (tag == e) return true;
    for (const char* p : prefixes) {
        size_t n = std::char_traits<char>::length(p);
        // A prefix counts only with a digit right after it: "Z1" and "Door2" match, "Zombie" and a
        // bare "Door" do not. That is why "DoorC" and "DoorO" need the exact list.
        if (tag.size() > n && tag.compare(0, n, p) == 0 && std::isdigit(static_cast<unsigned char>(tag[n])))
            return true;
    }
    return false;
}

// The corners of a collider's footprint, seen from above.
std::vector<Vec3> footprint(const GameObject& o, Vec3 center, Vec3 half) {
    // The corners go through the full transform, so a turned box keeps its slanted outline. They
    // come out in ring order, which PlanImage::fill needs, as it joins each corner to the next.
    Mat4 world = o.transform.localToWorld();
    std::vector<Vec3> corners;
    for (Vec3 c : {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{1, 0, 1}, Vec3{-1, 0, 1}})
        corners.push_back(world.transformPoint({center.x + c.x * half.x, center.y, center.z + c.z * half.z}));
    return corners;
}

// Reduces a collider to a local centre and half extents. A sphere or capsule becomes the box
// around it, the capsule taken as upright. For other kinds it returns false and leaves `half`
// untouched, so check the result before using it.
bool colliderShape(const ColliderComponent& c, Vec3& center, Vec3& half) {
    center = c.center;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c))
        half = box->size * 0.5f;
    else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c))
        half = {sphere->radius, sphere->radius, sphere->radius};
    else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c))
        half = {capsule->radius, capsule->height / 2, capsule->radius};
    else
        return false;
    return true;
}

// Keeps the first object with a CharacterController, or returns null if there is none. The walk
// goes on after a hit, hence the test on `found`.
GameObject* playerBody(Scene& scene) {
    GameObject* found = nullptr;
    scene.forEachObject([&](GameObject& o) {
        if (!found && o.getComponent<CharacterController>()) found = &o;
    });
    return found;
}

// The pointers belong to the scene's objects and are good only while those live.
std::vector<SpawnPlacement*> spawnComponents(Scene& scene) {
    std::vector<SpawnPlacement*> out;
    scene.forEachObject([&](GameObject& o) {
        for (auto& c : o.components())
            if (auto* s = dynamic_cast<SpawnPlacement*>(c.get())) out.push_back(s);
    });
    return out;
}

// The spawn row of `state`, if the scene's spawn component has one.
std::optional<SpawnRow> spawnRowOf(Scene& scene, int state) {
    // The first match wins. Rows are compared with visitOf(state), not with the state itself.
    for (SpawnPlacement* s : spawnComponents(scene))
        for (SpawnRow& row : s->allRows())
            if (row.state == visitOf(state)) return row;
    return std::nullopt;
}

// Applies the spawn row of `state` (its adjustments) and returns its position, if there is one.
std::optional<Vec3> applyState(Scene& scene, int state) {
    std::optional<SpawnRow> row = spawnRowOf(scene, state);
    if (!row) return std::nullopt;
    // `adjust` may be empty. When set it acts on the scene, so callers must read whatever they
    // need as built beforehand.
    if (row->adjust) row->adjust();
    return row->position;
}

// Every trigger zone of the level (a mutant's own zones, the player's and blasts left out), and
// every solid box that is not on a moving body.
void readColliders(Scene& scene, PlanContent& plan) {
    static const char* notLevel[] = {"Finish",     "ZombieAttack", "zombie",   "zombiealt",
                                     "ZombieHead", "Player",       "resurrect"};
    scene.forEachObject([&](GameObject& o) {
        if (o.getComponent<Zombie>()) plan.mutants.push_back({o.transform.position(), o.activeInHierarchy()});
        for (auto& c : o.components()) {
            auto* collider = dynamic_cast<ColliderComponent*>(c.get());
            Vec3 center, half;
            if (!collider || !colliderShape(*collider, center, half)) continue;
            if (!collider->isTrigger) {
                // Only active boxes without a rigidbody count as solids. The height stored is the
                // full one: half.y 1.5 at a y scale of 2 gives 6.
                if (o.activeInHierarchy() && !collider->attachedRigidbody() && dynamic_cast<BoxCollider*>(collider))
                    plan.solids.push_back(
                        {footprint(o, center, half), 2.0f * half.y * std::fabs(o.transform.lossyScale().y)});
                continue;
            }
            if (std::any_of(std::begin(notLevel), std::end(notLevel), [&](const char* t) { return o.tag == t; }))
                continue;
            // Zones are stored as boxes along the world axes, so a turned trigger gets a larger
            // one: a 2 x 2 m square turned by 45 degrees has half extents of about 1.41 on x and
            // z.
            std::vector<Vec3> corners = footprint(o, center, half);
            Vec3 lo = corners[0], hi = corners[0];
            for (Vec3 p : corners) {
                lo = {std::min(lo.x, p.x), 0, std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
            }
            Vec3 mid = o.transform.localToWorld().transformPoint(center);
            // Inactive zones are kept with their flag, since checkReachability compares it between
            // states and runPlan draws them grey.
            plan.zones.push_back(
                {o.tag,
                 o.path(),
                 mid,
                 {(hi.x - lo.x) / 2, half.y * std::fabs(o.transform.lossyScale().y), (hi.z - lo.z) / 2},
                 o.activeInHierarchy()});
        }
    });
}

}  // namespace

// Collects the starting state of each catalogue transition set in this scene, in catalogue order.
// A state that starts two such transitions would be listed twice.
std::vector<int> statesPlayedIn(const std::string& sceneName) {
    std::vector<int> states;
    for (const StoryTransition& t : storyTransitions())
        if (sceneName == t.scene) states.push_back(t.from);
    return states;
}

PlanContent readPlan(Scene& scene, const std::string& sceneName, int state) {
    PlanContent plan;
    // The mesh is baked as the scene loads, before any story state adjusts it.
    NavBuildResult built = NavMesh::build(NavSystem::staticBoxes(scene), NavBuildSettings{});
    if (built.mesh)
        plan.navTriangles = built.mesh->surfaceTriangles();
    else
        plan.navError = built.error;

    // Read before any row is applied; this is the fallback position for a state without a spawn
    // row.
    GameObject* body = playerBody(scene);
    Vec3 asBuilt = body ? body->transform.position() : Vec3{};
    std::vector<int> states = state ? std::vector<int>{state} : statesPlayedIn(sceneName);
    for (int s : states) {
        std::optional<Vec3> at;
        // A single requested state is applied, so the colliders read after the loop are as that
        // state leaves them. With state 0 the rows are only looked up, since applying several in
        // turn would mix their adjustments.
        if (state)
            at = applyState(scene, s);
        else if (std::optional<SpawnRow> row = spawnRowOf(scene, s))
            at = row->position;
        plan.spawns.push_back({s, at ? *at : asBuilt});
    }
    // Reached only with state 0 and a scene that no transition uses. The plan still gets one
    // spawn, which runPlan labels START.
    if (states.empty()) plan.spawns.push_back({0, asBuilt});
    readColliders(scene, plan);
    return plan;
}

// One mesh, baked before any adjustment, serves every state. The scene is left as the last state's
// adjustments made it, so a caller that wants it as built has to load it again.
std::vector<Unreachable> checkReachability(Scene& scene, const std::string& sceneName) {
    std::vector<Unreachable> out;
    NavBuildResult built = NavMesh::build(NavSystem::staticBoxes(scene), NavBuildSettings{});
    std::vector<int> states = statesPlayedIn(sceneName);
    if (!built.mesh) {
        // Without a mesh no zone can be tested, so a single entry stands for the failure, under
        // the first state played here or 0 if there is none.
        out.push_back({states.empty() ? 0 : states.front(), "the navigation mesh", built.error});
        return out;
    }
    GameObject* body = playerBody(scene);
    Vec3 asBuilt = body ? body->transform.position() : Vec3{};
    // Each state starts from the scene as built: what one state's adjustments switch is switched
    // back before the next.
    std::vector<std::pair<GameObject*, bool>> builtActive;
    // Records each object's own flag, not activeInHierarchy: a child under a switched-off parent
    // would otherwise be restored as switched off itself.
    scene.forEachObject([&](GameObject& o) { builtActive.push_back({&o, o.activeSelf()}); });
    PlanContent asLoaded;
    readColliders(scene, asLoaded);
    std::map<std::string, bool> before;
    for (const PlanZone& z : asLoaded.zones) before[z.path] = z.active;
    for (int state : states) {
        // Zones as built, then as this state leaves them: a zone the state's adjustments switch
        // off is not needed in it; one still off is switched on later by the story.
        for (auto [o, active] : builtActive)
            if (o->activeSelf() != active) o->setActive(active);
        PlanContent inState;
        std::optional<Vec3> row = applyState(scene, state);
        Vec3 spawn = row ? *row : asBuilt;
        readColliders(scene, inState);
        for (const PlanZone& z : inState.zones) {
            if (!isStoryTag(z.tag)) continue;
            // Skips a zone only if it was on as built and is off now. One that was off and still
            // is gets tested, as does one this state switches on. A path absent from `before`
            // reads as false, so its zone is tested too.
            if (before[z.path] && !z.active) continue;
            // Small or low triggers are widened so that the search has some room around their
            // centre: half extents of 0.25, 0.5, 0.25 become 0.6, 2.0, 0.6, and a half height of 3
            // becomes 4.
            Vec3 reach{std::max(z.halfExtents.x, 0.6f), std::max(z.halfExtents.y, 1.0f) + 1.0f,
                       std::max(z.halfExtents.z, 0.6f)};
            NavPath path = built.mesh->findPath(spawn, z.center, reach);
            if (path.status != NavPathStatus::Found)
                out.push_back({state, z.tag + " (" + z.path + ")", navPathStatusName(path.status)});
        }
    }
    return out;
}

namespace {

// A 3 x 5 pixel font for the plan's labels: digits, capitals (small letters draw as capitals) and
// a few signs; each glyph is five rows of three bits.
const std::map<char, const char*>& glyphs() {
    // Built on the first call and shared afterwards. Character r * 3 + c of a glyph is row r,
    // column c, so '1' begins with the rows 010 and 110.
    static const std::map<char, const char*> g = {
        {'0', "111101101101111"}, {'1', "010110010010111"}, {'2', "111001111100111"}, {'3', "111001111001111"},
        {'4', "101101111001001"}, {'5', "111100111001111"}, {'6', "111100111101111"}, {'7', "111001010010010"},
        {'8', "111101111101111"}, {'9', "111101111001111"}, {'A', "010101111101101"}, {'B', "110101110101110"},
        {'C', "011100100100011"}, {'D', "110101101101110"}, {'E', "111100110100111"}, {'F', "111100110100100"},
        {'G', "011100101101011"}, {'H', "101101111101101"}, {'I', "111010010010111"}, {'J', "001001001101010"},
        {'K', "101101110101101"}, {'L', "100100100100111"}, {'M', "101111111101101"}, {'N', "110101101101101"},
        {'O', "010101101101010"}, {'P', "110101110100100"}, {'Q', "010101101110011"}, {'R', "110101110101101"},
        {'S', "011100010001110"}, {'T', "111010010010010"}, {'U', "101101101101111"}, {'V', "101101101101010"},
        {'W', "101101111111101"}, {'X', "101101010101101"}, {'Y', "101101010010010"}, {'Z', "111001010100111"},
        {'-', "000000111000000"}, {'.', "000000000000010"}, {'/', "001001010100100"}, {'_', "000000000000111"},
        {':', "000010000010000"}, {'(', "010100100100010"}, {')', "010001001001010"}, {' ', "000000000000000"},
    };
    return g;
}

// A canvas with its mapping from world x/z to pixels: `lo` and `hi` are the world bounds, `scale`
// is pixels per metre. Shapes may run past the image, because all drawing ends in `put`, which
// clips. runPlan fills the members by position, so their order matters.
struct PlanImage {
    Image image;
    Vec3 lo, hi;
    float scale;

    void put(int x, int y, uint32_t rgb, float alpha = 1.0f) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
        uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        for (int i = 0; i < 3; ++i) {
            float c = static_cast<float>((rgb >> (16 - 8 * i)) & 0xff);
            // Blends over what is there and cuts off the fraction: 160 at alpha 0.85 over 16 gives
            // 138. At alpha 1 the old colour is replaced.
            p[i] = static_cast<uint8_t>(p[i] * (1.0f - alpha) + c * alpha);
        }
        p[3] = 255;
    }
    float px(float x) const { return (x - lo.x) * scale; }
    // Larger z is higher on the picture while rows count downwards, hence the subtraction: with
    // hi.z 10 and scale 20, z 4 lands on row 120.
    float py(float z) const { return (hi.z - z) * scale; }

    // Fills a convex polygon (in world x/z) by testing each pixel of its box against every edge.
    void fill(const std::vector<Vec3>& poly, uint32_t rgb, float alpha) {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (Vec3 p : poly) {
            minX = std::min(minX, px(p.x)), maxX = std::max(maxX, px(p.x));
            minY = std::min(minY, py(p.z)), maxY = std::max(maxY, py(p.z));
        }
        for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y)
            for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX); ++x) {
                // These note on which sides of the edges the pixel's centre lies. Inside a convex
                // polygon the signs agree, whichever way the corners run, so a pixel is left out
                // only when both occurred. A centre exactly on an edge counts as positive.
                bool pos = false, neg = false;
                for (size_t i = 0; i < poly.size(); ++i) {
                    Vec3 a = poly[i], b = poly[(i + 1) % poly.size()];
                    float cross =
                        (px(b.x) - px(a.x)) * (y + 0.5f - py(a.z)) - (py(b.z) - py(a.z)) * (x + 0.5f - px(a.x));
                    (cross >= 0 ? pos : neg) = true;
                }
                if (!(pos && neg)) put(x, y, rgb, alpha);
            }
    }
    void line(float x0, float y0, float x1, float y1, uint32_t rgb) {
        // The + 1 keeps `steps` above zero, so a line of no length still avoids a division by zero
        // and puts its point. From (0, 0) to (10, 4) it takes 11 steps, each under a pixel on
        // either axis, which leaves no gaps.
        int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int i = 0; i <= steps; ++i) {
            float t = static_cast<float>(i) / steps;
            put(static_cast<int>(x0 + (x1 - x0) * t), static_cast<int>(y0 + (y1 - y0) * t), rgb);
        }
    }
    void rect(Vec3 center, Vec3 half, uint32_t rgb) {
        float x0 = px(center.x - half.x), x1 = px(center.x + half.x), y0 = py(center.z + half.z),
              y1 = py(center.z - half.z);
        line(x0, y0, x1, y0, rgb), line(x1, y0, x1, y1, rgb), line(x1, y1, x0, y1, rgb), line(x0, y1, x0, y0, rgb);
    }
    void text(int x, int y, const std::string& s, uint32_t rgb, int size = 2) {
        for (char ch : s) {
            // The inner cast matters: toupper is undefined for negative values other than EOF,
            // which a plain char may hold. A character without a glyph draws the same pattern as
            // '0'.
            auto it = glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
            const char* bits = it == glyphs().end() ? "111101101101111" : it->second;
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 3; ++c)
                    if (bits[r * 3 + c] == '1')
                        for (int dy = 0; dy < size; ++dy)
                            for (int dx = 0; dx < size; ++dx) put(x + c * size + dx, y + r * size + dy, rgb);
            // Three columns and an empty one: at size 2 a character advances 8 pixels and stands
            // 10 high.
            x += 4 * size;
        }
    }
};

uint32_t zoneColor(const std::string& tag) {
    // The order matters: "Light1" and "Z1" also satisfy isStoryTag and would come out yellow if
    // that test ran first.
    if (tag.rfind("Light", 0) == 0 || tag.rfind("Lilght", 0) == 0) return 0xb070ff;
    if (tag.size() == 2 && tag[0] == 'Z') return 0xff8030;
    if (isStoryTag(tag)) return 0xffe040;
    return 0x70a0ff;
}

}  // namespace

int runPlan(const std::string& contentRoot, const std::string& sceneName, const std::string& pngFile, int state) {
    registerAllComponents();
    SceneManager scenes;
    std::string error;
    if (!scenes.loadCatalogue(contentRoot + "/scenes/catalogue.json", error)) {
        std::fprintf(stderr, "mutantcity: %s\n", error.c_str());
        return 2;
    }
    auto entry = scenes.catalogue().find(sceneName);
    if (entry == scenes.catalogue().end()) {
        std::fprintf(stderr, "mutantcity: no scene \"%s\" in the catalogue\n", sceneName.c_str());
        return 2;
    }
    std::unique_ptr<Scene> scene =
        loadSceneFile(sceneName, entry->second, ContentPaths{contentRoot + "/prefabs"}, error);
    if (!scene) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // For a single state the check is skipped, so the unreachable count printed at the end is then
    // zero because nothing was tested.
    std::vector<Unreachable> unreachable = state ? std::vector<Unreachable>{} : checkReachability(*scene, sceneName);
    if (!state)
        scene = loadSceneFile(sceneName, entry->second, ContentPaths{contentRoot + "/prefabs"},
                              error);  // undo the states' adjustments
    PlanContent plan = readPlan(*scene, sceneName, state);

    // The bounds start inverted, so the first point sets both corners. If they are still inverted
    // after the loops, there was nothing to enclose.
    Vec3 lo{1e9f, 0, 1e9f}, hi{-1e9f, 0, -1e9f};
    auto grow = [&](Vec3 p) {
        lo = {std::min(lo.x, p.x), 0, std::min(lo.z, p.z)}, hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
    };
    for (auto& solid : plan.solids)
        for (Vec3 p : solid.corners) grow(p);
    for (auto& s : plan.spawns) grow(s.position);
    for (auto& z : plan.zones) grow(z.center);
    if (lo.x > hi.x) lo = hi = {};
    lo = lo - Vec3{3, 0, 3}, hi = hi + Vec3{3, 0, 3};
    float extent = std::max(hi.x - lo.x, hi.z - lo.z);
    // The longer side aims at 2000 pixels, within 2 to 40 pixels per metre: 100 m gives 20, while
    // 10 m would give 200 and is held at 40. The margin added above keeps `extent` at 6 or more,
    // so the division cannot meet zero.
    PlanImage canvas{{}, lo, hi, std::clamp(2000.0f / extent, 2.0f, 40.0f)};
    canvas.image.width = static_cast<int>((hi.x - lo.x) * canvas.scale) + 1;
    // The extra rows form a strip below the map for the legend.
    canvas.image.height = static_cast<int>((hi.z - lo.z) * canvas.scale) + 40;
    canvas.image.rgba.assign(static_cast<size_t>(canvas.image.width) * canvas.image.height * 4, 0);
    // Painting the background through `put` also sets the alpha byte, which `assign` left at 0.
    for (int y = 0; y < canvas.image.height; ++y)
        for (int x = 0; x < canvas.image.width; ++x) canvas.put(x, y, 0x101218);

    // A metre grid every 10 m, so distances can be read off.
    for (float x = std::ceil(lo.x / 10) * 10; x < hi.x; x += 10)
        canvas.line(canvas.px(x), 0, canvas.px(x), canvas.py(lo.z), 0x1c2028);
    // Like the x loop, this starts at the first multiple of 10 inside the bounds: a lower bound of
    // -23 gives -20.
    for (float z = std::ceil(lo.z / 10) * 10; z < hi.z; z += 10)
        canvas.line(0, canvas.py(z), canvas.px(hi.x), canvas.py(z), 0x1c2028);
    // Floors dark under the walkable mesh, walls and furniture bright over it.
    for (auto& solid : plan.solids)
        if (solid.height < 0.5f) canvas.fill(solid.corners, 0x34343a, 0.9f);
    // Comparing i + 2 with the size also holds for an empty list, where size() - 2 would wrap
    // around.
    for (size_t i = 0; i + 2 < plan.navTriangles.size(); i += 3)
        canvas.fill({plan.navTriangles[i], plan.navTriangles[i + 1], plan.navTriangles[i + 2]}, 0x1f8f80, 0.45f);
    // The same 0.5 limit as in the floor pass, from the other side, so each solid falls into
    // exactly one of the two. Change both together.
    for (auto& solid : plan.solids)
        if (solid.height >= 0.5f) canvas.fill(solid.corners, 0xa0a0a8, 0.85f);
    for (auto& z : plan.zones) {
        uint32_t color = zoneColor(z.tag);
        canvas.rect(z.center, z.halfExtents, z.active ? color : 0x606060);
        canvas.text(static_cast<int>(canvas.px(z.center.x - z.halfExtents.x)) + 2,
                    static_cast<int>(canvas.py(z.center.z + z.halfExtents.z)) + 2, z.tag, z.active ? color : 0x909090);
    }
    for (auto& [at, active] : plan.mutants) {
        // Mutants get a marker of fixed world size, two nested squares of 0.8 m and 0.4 m,
        // whatever their colliders measure.
        Vec3 half{0.4f, 0, 0.4f};
        canvas.rect(at, half, active ? 0xff3030 : 0xa02020);
        canvas.rect(at, half * 0.5f, active ? 0xff3030 : 0xa02020);
    }
    for (auto& s : plan.spawns) {
        // The cross is sized in pixels, so it stays readable at the smallest scale.
        float x = canvas.px(s.position.x), y = canvas.py(s.position.z);
        canvas.line(x - 8, y - 8, x + 8, y + 8, 0xffffff), canvas.line(x - 8, y + 8, x + 8, y - 8, 0xffffff);
        char name[16];
        if (s.state)
            std::snprintf(name, sizeof name, "S%d", s.state);
        else
            std::snprintf(name, sizeof name, "START");
        canvas.text(static_cast<int>(x) + 10, static_cast<int>(y) - 5, name, 0xffffff);
    }
    // The colour names repeat what zoneColor and the passes above use, and have to change with
    // them.
    std::string legend = sceneName + (state ? "  STATE " + std::to_string(state) : "") +
                         "  GREY SOLID  TEAL NAV  YELLOW USE  ORANGE AMBUSH  PURPLE LIGHT  RED MUTANT  10 M GRID";
    canvas.text(6, canvas.image.height - 24, legend, 0xe0e0e0);
    // A missing mesh or an unreachable zone is only reported: the picture is still written and the
    // return value stays 0.
    if (!plan.navError.empty()) std::fprintf(stderr, "plan: no navigation mesh: %s\n", plan.navError.c_str());
    for (auto& u : unreachable)
        std::fprintf(stderr, "plan: state %d: zone %s cannot be reached from the spawn point: %s\n", u.state,
                     u.zone.c_str(), u.why.c_str());
    if (!writePngFile(pngFile, canvas.image)) return 2;
    std::printf("plan of \"%s\" written to %s (%dx%d, %zu solids, %zu zones, %zu mutants, %zu unreachable)\n",
                sceneName.c_str(), pngFile.c_str(), canvas.image.width, canvas.image.height, plan.solids.size(),
                plan.zones.size(), plan.mutants.size(), unreachable.size());
    return 0;
}

}  // namespace mc
