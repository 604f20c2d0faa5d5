// The look: shadow maps, materials and the finishing pass, drawn and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace mc {
namespace {

// The base fixture's plainConfig turns lookEffects off; here the default config is used, so the
// effects can act. Brightness is the sum of three 8-bit channels, 0 to 765, and the thresholds
// below are on that scale.
class Look : public RendererTest {
protected:
    // Replaces the base SetUp rather than adding to it, so one window is opened. A skip raised
    // inside open() here also keeps the test body from running.
    void SetUp() override { open(RendererConfig{}, 200, 150); }

    // The pixel (column, row from the top) where a world point shows.
    static std::pair<int, int> project(const CameraView& cam, const Image& img, Vec3 p) {
        // The third row, depth, is left out because a pixel needs x, y and w alone. After the
        // divide, y is flipped as image rows count downwards: in a 200 by 150 image (0, 0) lands
        // on (100, 75) and y = 1 on row 0. The point must lie in front of the camera and inside
        // its view, as nothing here clamps the result.
        Mat4 vp = cam.projection * cam.view;
        float x = vp.at(0, 0) * p.x + vp.at(0, 1) * p.y + vp.at(0, 2) * p.z + vp.at(0, 3);
        float y = vp.at(1, 0) * p.x + vp.at(1, 1) * p.y + vp.at(1, 2) * p.z + vp.at(1, 3);
        float w = vp.at(3, 0) * p.x + vp.at(3, 1) * p.y + vp.at(3, 2) * p.z + vp.at(3, 3);
        return {static_cast<int>((x / w * 0.5f + 0.5f) * static_cast<float>(img.width)),
                static_cast<int>((0.5f - y / w * 0.5f) * static_cast<float>(img.height))};
    }
    static int brightnessAt(const CameraView& cam, const Image& img, Vec3 p) {
        auto [x, y] = project(cam, img, p);
        return pixel(img, x, y).brightness();
    }

    // A floor lit by a spot straight down, with a box hanging between them.
    Image floorUnderSpot(const CameraView& cam, bool shadows, Vec3 boxAt) {
        // The unit cube is scaled to 0.8, so at height 2 its top edge is 1.6 below the light and
        // 0.4 off the axis. The ray past that edge meets the floor at 0.4 * 4 / 1.6 = 1.0: the
        // shadow is a square reaching 1 unit each way from the point under the light.
        Light spot = Light::spot({0, 4, 0}, {0, -1, 0}, {1, 1, 1, 1}, 2.0f, 8.0f, 90.0f);
        spot.castsShadows = shadows;
        spot.shadowId = 1;
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Plane, at({0, 0, 0}, {20, 1, 20}), {0.7f, 0.7f, 0.7f, 1});
        renderer->submitMesh(PrimitiveKind::Box, at(boxAt, {0.8f, 0.8f, 0.8f}), {0.7f, 0.7f, 0.7f, 1});
        renderer->submitLight(spot);
        renderer->endFrame();
        return renderer->readPixels();
    }
};

TEST_F(Look, ACastingLightLeavesTheFloorUnderTheBoxInShadowAndTheRestLit) {
    CameraView cam = camera({0, 3.5f, 6}, {0, 0, 0.5f});
    cam.ambient = {0.02f, 0.02f, 0.02f, 1};
    renderer->setQualityLevel(3);  // four lookups a pixel
    Image lit = floorUnderSpot(cam, false, {0, 2, 0});
    Image shadowed = floorUnderSpot(cam, true, {0, 2, 0});
    EXPECT_EQ(renderer->lastFrame().shadowedLights, 1);
    // The shadow ends 1 unit from the centre, so z = 0.25 is inside it and z = 2.6 well outside.
    // The camera looks in below the box, which therefore hides neither point.
    const Vec3 underBox{0, 0, 0.25f}, open{0, 0, 2.6f};
    EXPECT_LT(brightnessAt(cam, shadowed, underBox) * 3, brightnessAt(cam, lit, underBox));
    EXPECT_NEAR(brightnessAt(cam, shadowed, open), brightnessAt(cam, lit, open), 24);
    // The shadow goes with the box.
    Image moved = floorUnderSpot(cam, true, {1.2f, 2, 0});
    // With the box at x = 1.2 the nearest shadow edge comes from its bottom face, at 0.8 * 4 / 2.4
    // = 1.33, so the point at x = 0 is lit again.
    EXPECT_GT(brightnessAt(cam, moved, underBox) * 2, brightnessAt(cam, lit, underBox));
}

// The default level's shadow edge, seen from close by: the map's texels are many pixels wide
// there, so a hard-edged lookup would jump from dark to lit between two pixels.
TEST_F(Look, TheDefaultLevelsShadowEdgeFadesOverSeveralPixels) {
    // Mesa's softpipe (the sanitizer builds' rasteriser) leaves a filtered compared lookup's edge
    // hard; llvmpipe, which the game runs on, blends it.
    if (window->glRenderer().find("softpipe") != std::string::npos)
        GTEST_SKIP() << "softpipe does not blend compared lookups";
    renderer->setQualityLevel(2);
    // Aimed at x = 1, just where the box's shadow ends on the floor, so the middle row of the
    // image runs across the edge.
    CameraView cam = camera({1.0f, 0.5f, 0.4f}, {1.0f, 0, 0});
    cam.ambient = {0.02f, 0.02f, 0.02f, 1};
    Image img = floorUnderSpot(cam, true, {0, 2, 0});
    ASSERT_EQ(renderer->lastFrame().shadowedLights, 1);
    const int row = img.height / 2;
    int darkest = 1000, brightest = 0, largestStep = 0;
    for (int x = 0; x < img.width; ++x) {
        const int b = pixel(img, x, row).brightness();
        darkest = std::min(darkest, b);
        brightest = std::max(brightest, b);
        if (x > 0) largestStep = std::max(largestStep, std::abs(b - pixel(img, x - 1, row).brightness()));
    }
    ASSERT_GT(brightest - darkest, 150) << "the row should cross the edge of the box's shadow";
    // No step may take a quarter of the whole range. With a range of 200 a step of 49 passes and
    // 50 fails, so the fade needs more than four steps.
    EXPECT_LT(largestStep * 4, brightest - darkest);
}

// A frame draws its meshes in passes by the number of shadowed lights reaching them: one under
// two casting spots, the second of which alone throws a box's shadow, and one that only an
// unshadowed lamp reaches.
TEST_F(Look, MeshesWithNoneOrTwoShadowedLightsAreLitAndShadowedInTheSameFrame) {
    renderer->setQualityLevel(2);
    CameraView cam = camera({0, 6, 7}, {0, 0, 0});
    cam.ambient = {0.02f, 0.02f, 0.02f, 1};
    auto draw = [&](bool box, bool lamp) {
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Plane, at({0, 0, 0}, {8, 1, 8}), {0.7f, 0.7f, 0.7f, 1});
        if (box) renderer->submitMesh(PrimitiveKind::Box, at({2, 2, 0}, {0.8f, 0.8f, 0.8f}), {0.7f, 0.7f, 0.7f, 1});
        renderer->submitMesh(PrimitiveKind::Box, at({-6, 0.5f, 0}), {0.7f, 0.7f, 0.7f, 1});
        for (float x : {-2.0f, 2.0f}) {
            Light spot = Light::spot({x, 4, 0}, {0, -1, 0}, {1, 1, 1, 1}, 1.5f, 6.0f, 70.0f);
            spot.castsShadows = true;
            spot.shadowId = x < 0 ? 1 : 2;
            renderer->submitLight(spot);
        }
        if (lamp) renderer->submitLight(Light::point({-6, 2, 1.5f}, {1, 1, 1, 1}, 1.5f, 3.0f));
        renderer->endFrame();
        return renderer->readPixels();
    };
    // The frame "open" lacks the box and "unlit" lacks the lamp, so each differs from "shadowed"
    // in one thing. The full scene is drawn last, which makes lastFrame() below describe it.
    Image unlit = draw(true, false), open = draw(false, true), shadowed = draw(true, true);
    EXPECT_EQ(renderer->lastFrame().shadowedLights, 2);
    const Vec3 underBox{2, 0, 0.2f}, underOtherSpot{-2, 0, 0.2f}, lampLitBox{-6, 0.5f, 0.5f};
    EXPECT_LT(brightnessAt(cam, shadowed, underBox) * 3, brightnessAt(cam, open, underBox));
    EXPECT_NEAR(brightnessAt(cam, shadowed, underOtherSpot), brightnessAt(cam, open, underOtherSpot), 24);
    EXPECT_GT(brightnessAt(cam, shadowed, lampLitBox), brightnessAt(cam, unlit, lampLitBox) + 40)
        << "the box only the lamp reaches";
}

// The images are thrown away; what counts is the counter after each call. The order matters, as a
// frame is judged against the map left by the ones before it.
TEST_F(Look, AStillLightsMapIsDrawnOnlyWhenSomethingInItsViewMoves) {
    CameraView cam = camera({0, 3.5f, 6}, {0, 0, 0.5f});
    renderer->setQualityLevel(1);
    floorUnderSpot(cam, true, {0, 2, 0});
    EXPECT_EQ(renderer->lastFrame().shadowMapsDrawn, 0) << "the fastest level draws no look";
    renderer->setQualityLevel(2);
    floorUnderSpot(cam, true, {0, 2, 0});
    EXPECT_EQ(renderer->lastFrame().shadowMapsDrawn, 1);
    floorUnderSpot(cam, true, {0, 2, 0});
    EXPECT_EQ(renderer->lastFrame().shadowMapsDrawn, 0);
    floorUnderSpot(cam, true, {0, 2.2f, 0});
    EXPECT_EQ(renderer->lastFrame().shadowMapsDrawn, 1);
    // Moving the camera changes nothing the light sees.
    floorUnderSpot(camera({1, 3.5f, 6}, {0, 0, 0.5f}), true, {0, 2.2f, 0});
    EXPECT_EQ(renderer->lastFrame().shadowMapsDrawn, 0);
}

TEST_F(Look, AMaterialGivesAWallDetailAndKeepsItsTint) {
    struct Stats {
        double mean[3] = {0, 0, 0};
        double spread = 0.0;  // standard deviation of brightness
    };
    auto wall = [&](Material m) {
        renderer->setQualityLevel(2);  // the look; its grain and vignette are on both walls alike
        CameraView cam = camera({0, 0, 3}, {0, 0, 0});
        cam.ambient = {0.9f, 0.9f, 0.9f, 1};  // even light: what varies is the surface
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Box, at({0, 0, 0}, {6, 6, 0.2f}), {0.8f, 0.4f, 0.3f, 1}, false, 0.0f, m);
        renderer->endFrame();
        Image img = renderer->readPixels();
        Stats s;
        double sum = 0.0, sum2 = 0.0;
        int n = 0;
        // The middle half each way, 100 by 75 pixels of a 200 by 150 image, keeps the darkened
        // corners out of the statistics.
        for (int y = img.height / 4; y < img.height * 3 / 4; ++y)
            for (int x = img.width / 4; x < img.width * 3 / 4; ++x) {
                Rgb p = pixel(img, x, y);
                s.mean[0] += p.r;
                s.mean[1] += p.g;
                s.mean[2] += p.b;
                sum += p.brightness();
                sum2 += static_cast<double>(p.brightness()) * p.brightness();
                ++n;
            }
        for (double& c : s.mean) c /= n;
        // Variance is the mean of the squares less the square of the mean: 100 and 104 give 10408
        // - 10404 = 4, a spread of 2. On a flat wall rounding can push this just below zero, and
        // the max keeps the root from becoming NaN.
        s.spread = std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n)));
        return s;
    };
    // Measured first because grain gives even the plain wall some spread, which the materials have
    // to beat.
    const Stats plain = wall(Material::Plain);
    for (Material m : {Material::Concrete, Material::Plaster, Material::Tiles, Material::Wood}) {
        const Stats textured = wall(m);
        const char* name = kMaterialNames[static_cast<size_t>(m)].data();
        EXPECT_GT(textured.spread, plain.spread + 2.0) << name;
        EXPECT_GT(textured.mean[0], textured.mean[1]) << name << " lost the red tint";
        EXPECT_GT(textured.mean[0], textured.mean[2]) << name << " lost the red tint";
        EXPECT_NEAR(textured.mean[0], plain.mean[0], plain.mean[0] * 0.4) << name;
    }
}

TEST_F(Look, TheFinishingPassDarkensTheCornersAndIsOffAtTheLowestQuality) {
    auto cornerAndCentre = [&](int level) {
        renderer->setQualityLevel(level);
        CameraView cam = camera({0, 0, 3}, {0, 0, 0});
        renderer->beginFrame(cam);
        // Emissive and far larger than the view, so no light varies over the image and a darker
        // corner must come from the finishing pass.
        renderer->submitMesh(PrimitiveKind::Box, at({0, 0, 0}, {40, 40, 0.2f}), {0.6f, 0.6f, 0.6f, 1}, true);
        renderer->endFrame();
        Image img = renderer->readPixels();
        return std::pair{pixel(img, 3, 3).brightness(), centre(img).brightness()};
    };
    for (int level : {2, 3}) {
        auto [corner, middle] = cornerAndCentre(level);
        EXPECT_LT(corner, middle * 3 / 4) << "level " << level;
    }
    auto [lowCorner, lowMiddle] = cornerAndCentre(1);
    EXPECT_NEAR(lowCorner, lowMiddle, 6);
}

TEST_F(Look, ThePlainLookDrawsNoShadowMaps) {
    // open() drops the renderer and window from SetUp and builds new ones, so the counters below
    // come from a renderer that never had the look.
    open(plainConfig(), 200, 150);
    CameraView cam = camera({0, 3.5f, 6}, {0, 0, 0.5f});
    floorUnderSpot(cam, true, {0, 2, 0});
    EXPECT_EQ(renderer->lastFrame().shadowedLights, 0);
    EXPECT_EQ(renderer->lastFrame().shadowMapsDrawn, 0);
}

}  // namespace
}  // namespace mc
