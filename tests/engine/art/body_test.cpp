/*
 * Checks the body generator from three sides: the JSON descriptions it reads, the skinned meshes
 * it builds from them and the cache that keeps built meshes. The mesh tests load the descriptions
 * in content/bodies, generate bodies with fixed seeds and measure the result through two helpers,
 * one for enclosed volume and one for the vertex nearest a point. The parser test feeds in small
 * broken descriptions and looks for the offending word in the error. The cache test compares the
 * addresses of the meshes it is handed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/art/body_cache.h"
#include "engine/art/body_mesh.h"

namespace mc {
namespace {

// Keys each description by its file name without the extension, which is why the tests can ask for
// "son" or "police_mutant". A description that is refused fails the running test and is left out
// of the map, so a later at() with its name throws.
std::map<std::string, BodyDescription> contentBodies() {
    std::map<std::string, BodyDescription> out;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(MC_SOURCE_ROOT) / "content/bodies")) {
        std::ifstream in(entry.path());
        std::string error;
        auto d = bodyDescriptionFromJson(nlohmann::json::parse(in), error);
        EXPECT_TRUE(d) << entry.path() << ": " << error;
        if (d) out[entry.path().stem().string()] = *d;
    }
    return out;
}

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. Corners
// (1,0,0), (0,1,0), (0,0,1) give 1/6, and swapping two of them gives -1/6. The sum is the enclosed
// volume only for a closed mesh, and it is positive when the triangles wind outward.
double signedVolume(const BodyMesh& m) {
    double v = 0.0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
             c = m.vertices[m.indices[i + 2]].position;
        v += dot(a, cross(b, c)) / 6.0;
    }
    return v;
}

// A linear scan in which the lowest index wins a tie. An empty mesh also gives 0, which is then no
// valid index, so callers need a mesh with vertices.
size_t nearestVertex(const BodyMesh& m, Vec3 p) {
    size_t best = 0;
    for (size_t i = 1; i < m.vertices.size(); ++i)
        if (distance(m.vertices[i].position, p) < distance(m.vertices[best].position, p)) best = i;
    return best;
}

// Every body in content is one closed, outward-facing skin standing on the floor, inside its
// bounds, tall as described, bound to the bones it lies on.
TEST(BodyMesh, ContentBodiesAreClosedBoundAndStanding) {
    auto bodies = contentBodies();
    // Without a minimum count, an empty directory would let the loop below pass without checking
    // anything.
    ASSERT_GE(bodies.size(), 5u);
    for (const auto& [name, d] : bodies) {
        SCOPED_TRACE(name);
        const BodyMesh m = generateBody(d, 7u);
        ASSERT_GT(m.indices.size(), 3000u);
        ASSERT_EQ(m.indices.size() % 3, 0u);

        // Closed: every edge one triangle runs along is run back along by another.
        std::map<std::pair<uint32_t, uint32_t>, int> edges;
        for (size_t i = 0; i < m.indices.size(); i += 3)
            for (int e = 0; e < 3; ++e) {
                uint32_t a = m.indices[i + e], b = m.indices[i + (e + 1) % 3];
                ASSERT_NE(a, b);
                // Triangle (0,1,2) adds 1 to edge 0-1 and takes 1 from 1-0; a neighbour running
                // 1-0 does the reverse, and both return to 0. An edge with equal ends would cancel
                // itself, hence the check before this.
                ++edges[{a, b}];
                --edges[{b, a}];
            }
        for (const auto& [edge, balance] : edges) ASSERT_EQ(balance, 0) << edge.first << "-" << edge.second;

        // Outward: the enclosed volume is positive and a person's (about 65 litres at 1.75 m).
        const float h = d.proportions.height;
        // Volume grows with the cube of height, so a body 0.875 m tall has its volume multiplied
        // by 8 before it is held to the same limits of 35 to 130 litres.
        const double scaled = signedVolume(m) * std::pow(1.75 / h, 3.0);
        EXPECT_GT(scaled, 0.035);
        EXPECT_LT(scaled, 0.13);

        float top = -1e9f, bottom = 1e9f;
        // A vote over the trunk's vertices, one up or one down each: folds may point inward as
        // long as most normals point out.
        int normalsOut = 0;
        for (const BodyVertex& v : m.vertices) {
            for (float c : {v.position.x, v.position.y, v.position.z}) ASSERT_TRUE(std::isfinite(c));
            EXPECT_TRUE(v.position.x >= m.boundsMin.x && v.position.x <= m.boundsMax.x &&
                        v.position.y >= m.boundsMin.y && v.position.y <= m.boundsMax.y &&
                        v.position.z >= m.boundsMin.z && v.position.z <= m.boundsMax.z);
            top = std::max(top, v.position.y);
            bottom = std::min(bottom, v.position.y);
            EXPECT_NEAR(v.normal.length(), 1.0f, 1e-3f);
            // Normals point away from the body's axis on the trunk.
            if (v.bones[0] == static_cast<uint8_t>(Bone::Spine))
                normalsOut += dot(v.normal, Vec3{v.position.x, 0.0f, v.position.z}) > 0.0f ? 1 : -1;

            float sum = 0.0f;
            for (int i = 0; i < kBodyWeightsPerVertex; ++i) {
                ASSERT_LT(v.bones[i], kBoneCount);
                ASSERT_GE(v.weights[i], 0.0f);
                // Weights run from strongest to weakest, so bones[0] is the bone that moves a
                // vertex most. The checks on bones[0] in these tests rely on that order.
                if (i > 0) ASSERT_LE(v.weights[i], v.weights[i - 1]);
                sum += v.weights[i];
            }
            ASSERT_NEAR(sum, 1.0f, 1e-5f);
        }
        EXPECT_GT(normalsOut, 0);
        EXPECT_NEAR(top, h, 0.08f * h);
        EXPECT_NEAR(bottom, 0.0f, 0.015f);

        // The extremities follow their own bones.
        const Skeleton& s = m.skeleton;
        // The probe points lie a little beyond the body, so that the nearest vertex is one at the
        // very end of the limb or head.
        EXPECT_EQ(m.vertices[nearestVertex(m, {0.0f, top + 0.1f, 0.0f})].bones[0], static_cast<uint8_t>(Bone::Head));
        EXPECT_EQ(m.vertices[nearestVertex(m, s.tipOf(Bone::FootR) + Vec3{0.0f, 0.0f, 0.1f})].bones[0],
                  static_cast<uint8_t>(Bone::FootR));
        // A body without its left arm has no left hand to find.
        if (d.damage.arm != MissingArm::Left)
            EXPECT_EQ(m.vertices[nearestVertex(m, s.tipOf(Bone::HandL) * 1.1f)].bones[0],
                      static_cast<uint8_t>(Bone::HandL));
    }
}

TEST(BodyMesh, SeedsVaryABodyAndTheSameSeedRepeatsIt) {
    const auto bodies = contentBodies();
    const BodyDescription& d = bodies.at("civilian_mutant");
    const BodyMesh a = generateBody(d, 1u), again = generateBody(d, 1u), b = generateBody(d, 2u);
    ASSERT_EQ(a.vertices.size(), again.vertices.size());
    // The sizes are compared first because this loop indexes both meshes by the first one's count.
    for (size_t i = 0; i < a.vertices.size(); ++i) ASSERT_EQ(a.vertices[i].position, again.vertices[i].position);
    EXPECT_NE(a.skeleton.jointOf(Bone::Head), b.skeleton.jointOf(Bone::Head));
    EXPECT_NE(a.vertices.size(), b.vertices.size());
    EXPECT_NE(a.vertices[nearestVertex(a, a.skeleton.jointOf(Bone::Chest))].color,
              b.vertices[nearestVertex(b, b.skeleton.jointOf(Bone::Chest))].color);

    // A description that must not vary does not.
    const BodyDescription& son = bodies.at("son");
    EXPECT_EQ(generateBody(son, 1u).vertices.size(), generateBody(son, 2u).vertices.size());
}

// Regions follow the clothes and the damage: a cap is cloth over the head, a missing arm leaves
// no flesh on the forearm and hand, an opened chest shows bone.
TEST(BodyMesh, ClothesAndDamageChooseRegions) {
    const auto bodies = contentBodies();
    // A region that no vertex has is absent from the map, and reading it with [] then gives 0, as
    // the check for bone on the son expects.
    auto regions = [](const BodyMesh& m) {
        std::map<BodyRegion, int> n;
        for (const auto& v : m.vertices) ++n[v.region];
        return n;
    };
    const BodyMesh police = generateBody(bodies.at("police_mutant"), 3u);
    const Vec3 crown{0.0f, police.boundsMax.y + 0.1f, 0.0f};
    EXPECT_EQ(police.vertices[nearestVertex(police, crown)].region, BodyRegion::Cloth);
    const Vec3 hand = police.skeleton.tipOf(Bone::HandR);
    EXPECT_EQ(police.vertices[nearestVertex(police, hand)].region, BodyRegion::Skin);

    const BodyMesh wounded = generateBody(bodies.at("wounded_mutant"), 3u);
    auto r = regions(wounded);
    EXPECT_GT(r[BodyRegion::Bone], 20);
    EXPECT_GT(r[BodyRegion::Blood], 50);
    // Only the strongest bone of each vertex is looked at here.
    for (const auto& v : wounded.vertices) {
        ASSERT_NE(v.bones[0], static_cast<uint8_t>(Bone::HandL));
        ASSERT_NE(v.bones[0], static_cast<uint8_t>(Bone::LowerArmL));
    }
    const BodyMesh son = generateBody(bodies.at("son"), 3u);
    EXPECT_LT(son.boundsMax.y, 1.4f);
    EXPECT_EQ(regions(son)[BodyRegion::Bone], 0);
    for (BodyRegion reg : {BodyRegion::Skin, BodyRegion::Cloth, BodyRegion::Hair}) EXPECT_GT(regions(son)[reg], 50);
    for (BodyRegion reg : {BodyRegion::Skin, BodyRegion::Cloth, BodyRegion::Hair, BodyRegion::Blood, BodyRegion::Bone})
        EXPECT_TRUE(regionMaterialName(reg) == "skin" || regionMaterialName(reg) == "cloth" ||
                    regionMaterialName(reg) == "plaster");
}

TEST(BodyDescription, BadFieldsAreNamed) {
    // Each case pairs a description with a word its error must contain: the field's name, its
    // dotted path when nested, or the unknown value itself, as with "cape".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"height": 5})", "height"},
        {R"({"skin": [1, 0]})", "skin"},
        {R"({"clothes": [{"kind": "cape"}]})", "cape"},
        {R"({"clothes": [{"color": [1, 1, 1]}]})", "kind"},
        {R"({"damage": {"arm": "both"}})", "damage.arm"},
        {R"({"damage": {"ribs": 1}})", "ribs"},
        {R"([1])", "object"},
    };
    for (const auto& [text, field] : cases) {
        std::string error;
        EXPECT_FALSE(bodyDescriptionFromJson(nlohmann::json::parse(text), error)) << text;
        EXPECT_NE(error.find(field), std::string::npos) << text << ": " << error;
    }
}

// The three calls share a name and a description, so only the seed separates them: 5 twice gives
// one mesh, 6 gives another, and the cache ends with two entries.
TEST(BodyCache, BuildsEachBodyOnce) {
    BodyCache cache;
    BodyDescription d;
    auto a = cache.get("plain", d, 5u);
    auto b = cache.get("plain", d, 5u);
    auto c = cache.get("plain", d, 6u);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
}  // namespace mc
