// Skinned meshes on the GPU against the same skinning done here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/art/body_mesh.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace mc {
namespace {

// White all over, so every covered pixel reads bright against the clear colour.
SkinnedMeshData skinnedFrom(const BodyMesh& body) {
    SkinnedMeshData out;
    out.boneCount = static_cast<int>(kBoneCount);
    out.indices = body.indices;
    out.boundsMin = body.boundsMin;
    out.boundsMax = body.boundsMax;
    // The indices were copied over unchanged, so the vertices must go in one for one and in the
    // body's own order.
    for (const BodyVertex& v : body.vertices)
        out.vertices.push_back({v.position, v.normal, Color{}, v.bones, v.weights, Material::Plain});
    return out;
}

// Draws a body through the renderer and works out the same outline on the CPU, so the two can be
// compared as masks of one flag per pixel, indexed y * w + x.
class Skinned : public RendererTest {
protected:
    void SetUp() override { open(plainConfig(), 240, 320); }

    // Which pixels the skinned triangles cover, rasterised here at pixel centres (rows from the top).
    static std::vector<bool> cpuCoverage(const SkinnedMeshData& m, const Mat4* skin, const Mat4& model,
                                         const Mat4& viewProj, int w, int h) {
        std::vector<bool> covered(static_cast<size_t>(w) * h, false);
        std::vector<Vec3> screen;
        for (const SkinnedVertex& v : m.vertices) {
            // Skinning comes first, in the body's own space, and the model matrix then places the
            // bent vertex in the world. Swapping the two would turn the limbs about the wrong
            // points.
            Vec3 p = model.transformPoint(skinVertex(v, skin));
            // Only x, y and w of the clip position are worked out: the mask is an outline, so
            // depth does not matter. Nothing is clipped, so every vertex must lie in front of the
            // camera.
            float x = viewProj.at(0, 0) * p.x + viewProj.at(0, 1) * p.y + viewProj.at(0, 2) * p.z + viewProj.at(0, 3);
            float y = viewProj.at(1, 0) * p.x + viewProj.at(1, 1) * p.y + viewProj.at(1, 2) * p.z + viewProj.at(1, 3);
            float cw = viewProj.at(3, 0) * p.x + viewProj.at(3, 1) * p.y + viewProj.at(3, 2) * p.z + viewProj.at(3, 3);
            // Maps -1..1 to pixels and flips y so that row 0 is the top. With w 240 and h 320, a
            // point at (0.5, 0.5) lands on (180, 80).
            screen.push_back({(x / cw * 0.5f + 0.5f) * w, (0.5f - y / cw * 0.5f) * h, 0.0f});
        }
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            Vec3 a = screen[m.indices[i]], b = screen[m.indices[i + 1]], c = screen[m.indices[i + 2]];
            // Twice the signed area. Corners (0,0), (0,10), (10,0) run counter-clockwise on screen
            // and give 0 * 0 - 10 * 10 = -100, a front face. A triangle squashed to a line gives 0
            // and is skipped too.
            float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (area >= 0.0f) continue;  // facing away (counter-clockwise turns clockwise with rows down)
            // The box is clamped to the image, so no write falls outside the mask. A triangle
            // wholly off screen gets an empty range: with its right end at -5, x0 is 0 and x1 is
            // -5.
            int x0 = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x})));
            int x1 = std::min(w - 1, static_cast<int>(std::max({a.x, b.x, c.x})));
            int y0 = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y})));
            int y1 = std::min(h - 1, static_cast<int>(std::max({a.y, b.y, c.y})));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    float px = x + 0.5f, py = y + 0.5f;
                    // Doubled areas of the triangles the pixel centre makes with two of the edges;
                    // the third is what remains of the whole. Front faces have negative area, so
                    // inside means that none is positive. Zero counts as covered, which leaves no
                    // gaps along shared edges.
                    float w0 = (b.x - px) * (c.y - py) - (b.y - py) * (c.x - px);
                    float w1 = (c.x - px) * (a.y - py) - (c.y - py) * (a.x - px);
                    float w2 = area - w0 - w1;
                    if (w0 <= 0.0f && w1 <= 0.0f && w2 <= 0.0f) covered[static_cast<size_t>(y) * w + x] = true;
                }
        }
        return covered;
    }

    // Pixels of one mask with no pixel of the other within one pixel of them.
    static int strays(const std::vector<bool>& a, const std::vector<bool>& b, int w, int h) {
        // This looks one way only: pixels of b far from a go unnoticed, so callers run it both
        // ways round.
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!a[static_cast<size_t>(y) * w + x]) continue;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        // The range tests must stand before the lookup, since neighbours of border
                        // pixels can lie outside the mask.
                        near = nx >= 0 && ny >= 0 && nx < w && ny < h && b[static_cast<size_t>(ny) * w + nx];
                    }
                n += !near;
            }
        return n;
    }
};

TEST_F(Skinned, TheGpuBendsABodyWhereTheCpuDoesWithinAPixel) {
    BodyDescription d;
    d.vary = 0.0f;
    const BodyMesh body = generateBody(d, 1u, 0.03f);
    const SkinnedMeshData mesh = skinnedFrom(body);
    const int id = renderer->uploadSkinnedMesh(mesh);
    ASSERT_GE(id, 0);

    // An arm raised and bent, the head turned, the trunk leaning: most bones and blends move.
    SkeletonPose pose;
    pose.rotation[static_cast<size_t>(Bone::UpperArmL)] = Quat::axisAngle({0, 0, 1}, 70.0f * kDegToRad);
    pose.rotation[static_cast<size_t>(Bone::LowerArmL)] = Quat::axisAngle({1, 0, 0}, -80.0f * kDegToRad);
    pose.rotation[static_cast<size_t>(Bone::Head)] = Quat::axisAngle({0, 1, 0}, 40.0f * kDegToRad);
    pose.rotation[static_cast<size_t>(Bone::Spine)] = Quat::axisAngle({0, 0, 1}, -15.0f * kDegToRad);
    pose.rotation[static_cast<size_t>(Bone::UpperLegR)] = Quat::axisAngle({1, 0, 0}, -40.0f * kDegToRad);
    pose.hipsOffset = {0.0f, -0.05f, 0.0f};
    // The same matrices go to the renderer and to cpuCoverage, so a difference in outline comes
    // from how they are applied.
    const auto skin = skinningMatrices(body.skeleton, pose);
    const auto rest = skinningMatrices(body.skeleton, SkeletonPose{});
    const Mat4 model = Mat4::trs({0.3f, 0.0f, -0.5f}, Quat::axisAngle({0, 1, 0}, 0.4f), {1, 1, 1});

    CameraView cam = camera({0.0f, 1.0f, 2.6f}, {0.2f, 0.95f, -0.5f});
    // No light is submitted, so full ambient alone keeps the body bright whichever way its surface
    // faces.
    cam.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    renderer->beginFrame(cam);
    renderer->submitSkinned(id, model, skin.data(), {1.0f, 1.0f, 1.0f, 1.0f});
    renderer->endFrame();
    const Image img = renderer->readPixels();
    EXPECT_EQ(renderer->lastFrame().meshes, 1);

    const int w = img.width, h = img.height;
    std::vector<bool> gpu(static_cast<size_t>(w) * h);
    int gpuCount = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb p = pixel(img, x, y);
            // The clear colour has blue but no red, so red alone tells the body from the
            // background.
            gpu[static_cast<size_t>(y) * w + x] = p.r > 40;
            gpuCount += p.r > 40;
        }
    const Mat4 viewProj = cam.projection * cam.view;
    const std::vector<bool> cpu = cpuCoverage(mesh, skin.data(), model, viewProj, w, h);
    const std::vector<bool> unposed = cpuCoverage(mesh, rest.data(), model, viewProj, w, h);
    // With the variable set, writes a picture whose green channel is the CPU mask while red still
    // shows what the GPU drew, so mismatches stand out by colour.
    if (const char* dump = std::getenv("MC_SKINNED_DUMP")) {
        Image both = img;
        for (size_t i = 0; i < cpu.size(); ++i) both.rgba[i * 4 + 1] = cpu[i] ? 255 : 0;
        writePngFile(dump, both);
    }
    // An empty picture would pass the next check, having no pixels to stray. At 240 by 320 this
    // asks for more than 3840.
    EXPECT_GT(gpuCount, w * h / 20);
    EXPECT_EQ(strays(gpu, cpu, w, h), 0);
    EXPECT_EQ(strays(cpu, gpu, w, h), 0);
    // The pose shows: the rest pose's outline is far from what was drawn.
    EXPECT_GT(strays(unposed, gpu, w, h) + strays(gpu, unposed, w, h), 300);
}

// With the look the body goes through the depth pass and the shadow maps too: it is shaded where
// it stands and darkens the floor where a shadowed light throws its shadow.
TEST_F(Skinned, WithTheLookABodyIsDrawnAndCastsItsShadow) {
    // Replaces the plain renderer that SetUp opened, so the mesh has to be uploaded after this.
    open(RendererConfig{}, 200, 150);
    BodyDescription d;
    d.vary = 0.0f;
    const BodyMesh body = generateBody(d, 1u, 0.03f);
    const int id = renderer->uploadSkinnedMesh(skinnedFrom(body));
    ASSERT_GE(id, 0);
    const auto rest = skinningMatrices(body.skeleton, SkeletonPose{});
    CameraView cam = camera({0.0f, 3.0f, 5.0f}, {-0.6f, 0.6f, 0.0f});
    // Kept low so that the spot gives most of the floor's light; strong ambient would fill the
    // shadow and spoil the halving check below.
    cam.ambient = {0.05f, 0.05f, 0.05f, 1.0f};
    auto frame = [&](bool withBody) {
        Light spot = Light::spot({2.0f, 3.0f, 0.0f}, {-1.0f, -0.9f, 0.0f}, {1, 1, 1, 1}, 2.0f, 12.0f, 100.0f);
        spot.castsShadows = true;
        spot.shadowId = 1;
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Plane, at({0, 0, 0}, {20, 1, 20}), {0.7f, 0.7f, 0.7f, 1});
        if (withBody) renderer->submitSkinned(id, Mat4{}, rest.data(), {0.9f, 0.9f, 0.9f, 1.0f});
        renderer->submitLight(spot);
        renderer->endFrame();
        return renderer->readPixels();
    };
    const Image without = frame(false);
    const Image with = frame(true);
    // Speaks of the last frame drawn, the one with the body.
    EXPECT_EQ(renderer->lastFrame().shadowedLights, 1);
    // Projects a world point and reads the pixel there. There is no range check, so the point must
    // be in view.
    auto brightness = [&](const Image& img, Vec3 p) {
        const Mat4 vp = cam.projection * cam.view;
        float x = vp.at(0, 0) * p.x + vp.at(0, 1) * p.y + vp.at(0, 2) * p.z + vp.at(0, 3);
        float y = vp.at(1, 0) * p.x + vp.at(1, 1) * p.y + vp.at(1, 2) * p.z + vp.at(1, 3);
        float w = vp.at(3, 0) * p.x + vp.at(3, 1) * p.y + vp.at(3, 2) * p.z + vp.at(3, 3);
        return pixel(img, static_cast<int>((x / w * 0.5f + 0.5f) * img.width),
                     static_cast<int>((0.5f - y / w * 0.5f) * img.height))
            .brightness();
    };
    // The chest faces the camera and the light; its shadow falls on the floor away from the light.
    const Vec3 chest = body.skeleton.jointOf(Bone::Chest) + Vec3{0.0f, 0.0f, 0.15f};
    // The ray from the light at (2, 3, 0) to the first point crosses x = 0 at height 3 - 3 * 2 /
    // 3.5, about 1.29, through the trunk. The ray to the second passes about 0.69 to the side.
    const Vec3 chestShadow{-1.5f, 0.0f, 0.0f}, openFloor{-1.5f, 0.0f, 1.2f};
    // Either sign will do: the body may come out brighter or darker than the floor behind it.
    EXPECT_GT(std::abs(brightness(with, chest) - brightness(without, chest)), 30);
    EXPECT_LT(brightness(with, chestShadow) * 2, brightness(without, chestShadow));
    EXPECT_NEAR(brightness(with, openFloor), brightness(without, openFloor), 24);
}

TEST_F(Skinned, AMeshNamingABoneItLacksIsRefused) {
    SkinnedMeshData m;
    m.boneCount = 2;
    m.vertices.resize(3);
    // Two bones allow indices 0 and 1, so 2 is the first one out of range.
    m.vertices[1].bones = {0, 2, 0, 0};
    m.indices = {0, 1, 2};
    EXPECT_EQ(renderer->uploadSkinnedMesh(m), -1);
    // Only the bad index changes, which shows that it alone caused the refusal.
    m.vertices[1].bones = {0, 1, 0, 0};
    EXPECT_GE(renderer->uploadSkinnedMesh(m), 0);
}

}  // namespace
}  // namespace mc
