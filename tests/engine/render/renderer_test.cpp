#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "render_fixture.h"

namespace mc {
namespace {

struct BoxCase {
    const char* name;
    bool emissive;
    Color ambient;
    bool occlusion;
    int qualityLevel;
};

class RedBox : public RendererTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(RedBox, FillsTheCentreAndLeavesTheClearColourAround) {
    const BoxCase& c = GetParam();
    renderer->setQualityLevel(c.qualityLevel);
    renderer->setAmbientOcclusion(c.occlusion);
    CameraView cam = camera({0, 0, 3}, {0, 0, 0});
    cam.ambient = c.ambient;
    renderer->beginFrame(cam);
    renderer->submitMesh(PrimitiveKind::Box, at({0, 0, 0}), {1, 0, 0, 1}, c.emissive);
    renderer->endFrame();
    Image img = renderer->readPixels();
    ASSERT_EQ(img.width, window->pixelWidth());
    ASSERT_EQ(img.height, window->pixelHeight());
    Rgb mid = centre(img);
    EXPECT_GE(mid.r, 245);
    EXPECT_LE(mid.g, 8);
    EXPECT_LE(mid.b, 8);
    Rgb corner = pixel(img, 2, 2);
    EXPECT_LE(corner.r, 2);
    EXPECT_NEAR(corner.b, 64, 2);
    EXPECT_EQ(renderer->lastFrame().meshes, 1);
    EXPECT_EQ(renderer->lastFrame().ambientOcclusion, c.occlusion);
}

INSTANTIATE_TEST_SUITE_P(Render, RedBox,
                         ::testing::Values(BoxCase{"Emissive", true, {0, 0, 0, 1}, false, 2},
                                           BoxCase{"LitByFullAmbient", false, {1, 1, 1, 1}, false, 2},
                                           BoxCase{"WithOcclusion", true, {0, 0, 0, 1}, true, 2},
                                           BoxCase{"LowQualityScaledUp", false, {1, 1, 1, 1}, true, 1},
                                           BoxCase{"HighQuality", false, {1, 1, 1, 1}, true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class Lighting : public RendererTest {
protected:
    // A grey floor seen from above at an angle; returns the centre pixel's brightness.
    int floorBrightness(const std::vector<Light>& lights) {
        renderer->setAmbientOcclusion(false);
        renderer->beginFrame(camera({0, 3, 3}, {0, 0, 0}));
        renderer->submitMesh(PrimitiveKind::Plane, at({0, 0, 0}, {20, 1, 20}), {0.6f, 0.6f, 0.6f, 1});
        for (const Light& l : lights) renderer->submitLight(l);
        renderer->endFrame();
        return centre(renderer->readPixels()).brightness();
    }
};

TEST_F(Lighting, BrightnessLiftsTheDarkAndLeavesFullColoursFull) {
    auto draw = [&](float brightness) {
        renderer->setAmbientOcclusion(false);
        CameraView cam = camera({0, 0, 3}, {0, 0, 0});
        cam.ambient = {0.1f, 0.1f, 0.1f, 1};
        cam.brightness = brightness;
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Box, at({-0.6f, 0, 0}, {1, 1, 1}), {0.5f, 0.5f, 0.5f, 1});
        renderer->submitMesh(PrimitiveKind::Box, at({0.6f, 0, 0}, {1, 1, 1}), {1, 1, 1, 1}, true);
        renderer->endFrame();
        return renderer->readPixels();
    };
    Image asLit = draw(1.0f), lifted = draw(2.0f);
    int y = asLit.height / 2, dark = asLit.width / 2 - asLit.width / 10, full = asLit.width / 2 + asLit.width / 10;
    int before = pixel(asLit, dark, y).brightness(), after = pixel(lifted, dark, y).brightness();
    EXPECT_LT(before, 60) << "half grey in a tenth of light";
    EXPECT_GT(after, before * 2) << "lifted";
    EXPECT_GE(pixel(lifted, full, y).brightness(), 250) << "white stays white";
}

TEST_F(Lighting, ARimLightsASphereEdgesInTheDarkAndLeavesItsFaceAsItWas) {
    // A dark sphere with no light and no ambient: only the rim may show it.
    auto draw = [&](float rim) {
        renderer->setAmbientOcclusion(false);
        CameraView cam = camera({0, 0, 3}, {0, 0, 0});
        cam.ambient = {0, 0, 0, 1};
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Sphere, at({0, 0, 0}, {1.6f, 1.6f, 1.6f}), {0.3f, 0.35f, 0.3f, 1}, false,
                             rim);
        renderer->endFrame();
        return renderer->readPixels();
    };
    Image plain = draw(0.0f);
    Image rimmed = draw(0.3f);
    Image capped = draw(Renderer::kMaxRim);
    Image overdone = draw(5.0f);
    int cx = plain.width / 2, cy = plain.height / 2;
    int background = pixel(rimmed, 2, 2).brightness();
    // Walk right from the centre to the sphere's outline; the surface just inside it turns away.
    int edgeX = cx;
    while (edgeX + 1 < plain.width && std::abs(pixel(rimmed, edgeX + 1, cy).brightness() - background) > 2) ++edgeX;
    edgeX -= 2;
    ASSERT_GT(edgeX, cx + 20) << "the sphere spans the middle of the view";
    EXPECT_GT(pixel(rimmed, edgeX, cy).brightness(), pixel(plain, edgeX, cy).brightness() + 10);
    EXPECT_LE(pixel(rimmed, cx, cy).brightness(), pixel(plain, cx, cy).brightness() + 2)
        << "the face toward the view stays dark";
    EXPECT_EQ(pixel(overdone, edgeX, cy).brightness(), pixel(capped, edgeX, cy).brightness())
        << "the strength is capped";
}

TEST_F(Lighting, LightsBrightenOnlyWhatTheyReach) {
    const int dark = floorBrightness({});
    EXPECT_GT(dark, 0);
    EXPECT_LT(dark, 3 * 60);
    const Color white{1, 1, 1, 1};
    struct Case {
        const char* name;
        Light light;
        bool brighter;
    };
    const Case cases[] = {
        {"point above", Light::point({0, 1.5f, 0}, white, 1.5f, 6.0f), true},
        {"point out of range", Light::point({0, 8, 0}, white, 5.0f, 6.0f), false},
        {"point below the floor", Light::point({0, -1, 0}, white, 5.0f, 6.0f), false},
        {"spot aimed at the floor", Light::spot({0, 2, 0}, {0, -1, 0}, white, 2.0f, 6.0f, 40.0f), true},
        {"spot aimed away", Light::spot({0, 2, 0}, {0, 1, 0}, white, 2.0f, 6.0f, 40.0f), false},
        {"spot aimed beside", Light::spot({3, 2, 0}, {0, -1, 0}, white, 2.0f, 6.0f, 30.0f), false},
    };
    for (const Case& c : cases) {
        int lit = floorBrightness({c.light});
        if (c.brighter)
            EXPECT_GT(lit, dark + 60) << c.name << ": " << lit << " vs " << dark;
        else
            EXPECT_NEAR(lit, dark, 3) << c.name;
    }
    // Coloured light tints the floor.
    renderer->setAmbientOcclusion(false);
    renderer->beginFrame(camera({0, 3, 3}, {0, 0, 0}));
    renderer->submitMesh(PrimitiveKind::Plane, at({0, 0, 0}, {20, 1, 20}), {0.6f, 0.6f, 0.6f, 1});
    renderer->submitLight(Light::point({0, 1.5f, 0}, {0, 1, 0, 1}, 2.0f, 6.0f));
    renderer->endFrame();
    Rgb tinted = centre(renderer->readPixels());
    EXPECT_GT(tinted.g, tinted.r + 50);
}

TEST_F(Lighting, SixteenLightsAddUpAndTheLimitKeepsTheNearest) {
    // Sixteen dim lights spread round the centre light it more than one of them does.
    std::vector<Light> ring;
    for (int i = 0; i < 16; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / 16.0f;
        ring.push_back(Light::point({std::cos(a), 1.0f, std::sin(a)}, {1, 1, 1, 1}, 0.08f, 4.0f));
    }
    int one = floorBrightness({ring[0]});
    int all = floorBrightness(ring);
    EXPECT_GT(all, one + 100) << one << " vs " << all;
    EXPECT_EQ(renderer->lastFrame().lightsUsed, 16);

    // Level 1 keeps 8: far lights first in the list (in view, beyond the floor's middle) must not push
    // out the one that matters.
    renderer->setQualityLevel(1);
    std::vector<Light> lights;
    for (int i = 0; i < 19; ++i)
        lights.push_back(Light::point({-9.0f + static_cast<float>(i), 0.5f, -8.0f}, {1, 1, 1, 1}, 1.0f, 3.0f));
    lights.push_back(Light::point({0, 1.5f, 0}, {1, 0, 0, 1}, 3.0f, 6.0f));
    floorBrightness(lights);
    EXPECT_EQ(renderer->lastFrame().lightsSubmitted, 20);
    EXPECT_EQ(renderer->lastFrame().lightsUsed, 8);
    Rgb red = centre(renderer->readPixels());
    EXPECT_GT(red.r, red.g + 60);
}

// A light whose reach lies wholly outside the view (behind the camera here) is left out of the
// frame's lights before the limit and the choice of shadowed lights: the picture is the same as
// without it.
TEST_F(Lighting, LightsWhollyOutOfSightAreLeftOutBeforeTheLimit) {
    const Light inView = Light::point({0, 1.5f, 0}, {1, 0, 0, 1}, 3.0f, 6.0f);
    const Light behind = Light::point({0, 3, 12}, {0, 1, 0, 1}, 3.0f, 4.0f);  // the camera stands at z 3
    const int alone = floorBrightness({inView});
    EXPECT_EQ(floorBrightness({behind, inView}), alone);
    EXPECT_EQ(renderer->lastFrame().lightsSubmitted, 2);
    EXPECT_EQ(renderer->lastFrame().culledLights, 1);
    EXPECT_EQ(renderer->lastFrame().lightsUsed, 1);
}

TEST_F(Lighting, SmallLightsLightTheirSpotAnywhereOnScreen) {
    // Each light reaches a small patch of floor; the pixel under it must be lit wherever it is on
    // screen, and the pixels far from it must not.
    renderer->setAmbientOcclusion(false);
    const Vec3 eye{0, 6, 0.001f};
    CameraView cam = camera(eye, {0, 0, 0});
    const Mat4 viewProj = cam.projection * cam.view;
    auto toPixel = [&](Vec3 p) {
        Vec3 clip = viewProj.transformPoint(p);
        float w = viewProj.at(3, 0) * p.x + viewProj.at(3, 1) * p.y + viewProj.at(3, 2) * p.z + viewProj.at(3, 3);
        return std::pair<int, int>{static_cast<int>((clip.x / w * 0.5f + 0.5f) * renderer->width()),
                                   static_cast<int>((0.5f - clip.y / w * 0.5f) * renderer->height())};
    };
    auto render = [&](const Light* light) {
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Plane, at({0, 0, 0}, {40, 1, 40}), {0.6f, 0.6f, 0.6f, 1});
        if (light) renderer->submitLight(*light);
        renderer->endFrame();
        return renderer->readPixels();
    };
    const Image dark = render(nullptr);
    for (Vec3 spot : {Vec3{0, 0, 0}, Vec3{-4.2f, 0, 0}, Vec3{4.2f, 0, 0}, Vec3{0, 0, -3.0f}, Vec3{0, 0, 3.0f},
                      Vec3{-4.0f, 0, 2.8f}, Vec3{4.0f, 0, -2.8f}}) {
        Light l = Light::point(spot + Vec3{0, 0.5f, 0}, {1, 1, 1, 1}, 2.0f, 1.2f);
        Image lit = render(&l);
        auto [x, y] = toPixel(spot);
        ASSERT_TRUE(x >= 0 && x < lit.width && y >= 0 && y < lit.height) << spot.x << "," << spot.z;
        SCOPED_TRACE(testing::Message() << "light over " << spot.x << "," << spot.z << " at pixel " << x << "," << y);
        EXPECT_GT(pixel(lit, x, y).brightness(), pixel(dark, x, y).brightness() + 60);
        auto [ox, oy] = toPixel(Vec3{-spot.x, 0, -spot.z} + Vec3{spot.x == 0 ? 2.0f : 0.0f, 0, 0});
        EXPECT_EQ(pixel(lit, ox, oy).brightness(), pixel(dark, ox, oy).brightness());
    }
}

TEST_F(Lighting, EachMeshTakesTheLightsThatReachItsTurnedAndStretchedBounds) {
    // A long wall turned a quarter round y, seen end on from the camera's side: its far end lies
    // under a small light. Bounds taken before the turn would miss the light.
    renderer->setAmbientOcclusion(false);
    auto wallBrightness = [&](bool withLight) {
        renderer->beginFrame(camera({0, 3, 3}, {0, 0, 0}));
        Mat4 wall = Mat4::trs({0, 0, -4}, Quat::axisAngle({0, 1, 0}, 0.5f * kPi), {12, 1, 1});
        renderer->submitMesh(PrimitiveKind::Plane, wall, {0.6f, 0.6f, 0.6f, 1});
        if (withLight) renderer->submitLight(Light::point({0, 0.5f, 0}, {1, 1, 1, 1}, 2.0f, 1.2f));
        renderer->endFrame();
        return centre(renderer->readPixels()).brightness();
    };
    const int lit = wallBrightness(true);
    EXPECT_EQ(renderer->lastFrame().meshLights, 1);
    EXPECT_GT(lit, wallBrightness(false) + 60);
}

TEST_F(Lighting, ASpotIsLeftOffTheMeshesWhollyOutsideItsCone) {
    // A spot at the origin shining along +z with a 40-degree cone, and one box in its range at a
    // time: whether the box takes the spot, and how bright the box's face toward the camera is.
    renderer->setAmbientOcclusion(false);
    struct Case {
        const char* where;
        Vec3 box;
        int meshLights;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 4}, 1},
        {"behind", {0, 0, -4}, 0},
        {"beside", {4, 0, 1}, 0},
        {"across the cone's edge", {1.9f, 0, 4}, 1},
    };
    for (const Case& c : cases) {
        renderer->beginFrame(camera({0, 6, 0.01f}, {0, 0, 0}));
        renderer->submitMesh(PrimitiveKind::Box, at(c.box), {0.6f, 0.6f, 0.6f, 1});
        renderer->submitLight(Light::spot({0, 0, 0}, {0, 0, 1}, {1, 1, 1, 1}, 2.0f, 8.0f, 40.0f));
        renderer->endFrame();
        EXPECT_EQ(renderer->lastFrame().meshLights, c.meshLights) << c.where;
    }
}

TEST_F(Lighting, AMeshWithMoreLightsThanItMayTakeKeepsTheStrongest) {
    // Level 1 lets four lights onto one mesh: four faint ones listed first must not push out the
    // bright red one over the middle of the floor.
    renderer->setQualityLevel(1);
    renderer->setAmbientOcclusion(false);
    renderer->beginFrame(camera({0, 3, 3}, {0, 0, 0}));
    renderer->submitMesh(PrimitiveKind::Plane, at({0, 0, 0}, {6, 1, 6}), {0.6f, 0.6f, 0.6f, 1});
    for (int i = 0; i < 4; ++i)
        renderer->submitLight(Light::point({-3.0f + static_cast<float>(i), 1, -3}, {1, 1, 1, 1}, 0.3f, 6.0f));
    renderer->submitLight(Light::point({0, 1.5f, 0}, {1, 0, 0, 1}, 3.0f, 6.0f));
    renderer->endFrame();
    EXPECT_EQ(renderer->lastFrame().meshes, 1);
    EXPECT_EQ(renderer->lastFrame().meshLights, 4);
    Rgb red = centre(renderer->readPixels());
    EXPECT_GT(red.r, red.g + 60);
}

TEST_F(Lighting, ALargeFloorTakesItsLightsPieceByPiece) {
    // Six small lamps over a 40 m floor at level 1, which lets four onto one mesh: each lamp must
    // still light the floor under it, so the floor cannot share one list over its whole length.
    renderer->setQualityLevel(1);
    renderer->setAmbientOcclusion(false);
    CameraView cam = camera({0, 25, 0.001f}, {0, 0, 0});  // the floor fills the view from side to side
    const Mat4 viewProj = cam.projection * cam.view;
    auto pixelUnder = [&](const Image& img, Vec3 p) {
        Vec3 clip = viewProj.transformPoint(p);
        float w = viewProj.at(3, 0) * p.x + viewProj.at(3, 1) * p.y + viewProj.at(3, 2) * p.z + viewProj.at(3, 3);
        return pixel(img, static_cast<int>((clip.x / w * 0.5f + 0.5f) * img.width),
                     static_cast<int>((0.5f - clip.y / w * 0.5f) * img.height))
            .brightness();
    };
    const Vec3 spots[] = {{-15, 0, -10}, {0, 0, -10}, {15, 0, -10}, {-15, 0, 10}, {0, 0, 10}, {15, 0, 10}};
    auto render = [&](bool lit) {
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Box, at({0, -0.5f, 0}, {40, 1, 40}), {0.6f, 0.6f, 0.6f, 1});
        if (lit)
            for (Vec3 spot : spots) renderer->submitLight(Light::point(spot + Vec3{0, 1, 0}, {1, 1, 1, 1}, 2.0f, 3.0f));
        renderer->endFrame();
        return renderer->readPixels();
    };
    const Image dark = render(false);
    const Image lit = render(true);
    EXPECT_GT(renderer->lastFrame().meshes, 1);
    for (Vec3 spot : spots) {
        SCOPED_TRACE(testing::Message() << "lamp over " << spot.x << "," << spot.z);
        EXPECT_GT(pixelUnder(lit, spot), pixelUnder(dark, spot) + 60);
    }
    // Pieces tile the floor: no seam of the clear colour between them.
    for (int x = 0; x < lit.width; ++x) EXPECT_NE(pixel(lit, x, lit.height / 2).b, 64) << "column " << x;
}

TEST_F(RendererTest, MeshesWhollyOutOfSightAreCulledAndThoseAcrossTheEdgeDrawn) {
    renderer->setAmbientOcclusion(false);
    // 60 degrees high at 4:3, three metres out: the left edge of the view is 2.31 m to the side.
    renderer->beginFrame(camera({0, 0, 3}, {0, 0, 0}));
    const Color red{1, 0, 0, 1};
    renderer->submitMesh(PrimitiveKind::Box, at({0, 0, 0}), red, true);
    renderer->submitMesh(PrimitiveKind::Box, at({0, 0, 8}), red, true);                 // behind the camera
    renderer->submitMesh(PrimitiveKind::Sphere, at({-20, 0, 0}), red, true);            // far to the side
    renderer->submitMesh(PrimitiveKind::Box, at({-2.9f, 0, 0}, {2, 2, 2}), red, true);  // centre off screen
    renderer->endFrame();
    EXPECT_EQ(renderer->lastFrame().meshes, 2);
    EXPECT_EQ(renderer->lastFrame().culledMeshes, 2);
    Image img = renderer->readPixels();
    EXPECT_GE(pixel(img, 1, img.height / 2).r, 245) << "the box across the left edge is missing";
    EXPECT_GE(centre(img).r, 245);
}

TEST_F(RendererTest, FogHidesDistantThingsAndSparesNearOnes) {
    renderer->setAmbientOcclusion(false);
    struct Case {
        FogMode mode;
        float boxDistance;
        bool hidden;
    };
    const Case cases[] = {{FogMode::None, 30.0f, false},
                          {FogMode::Linear, 30.0f, true},
                          {FogMode::Linear, 2.0f, false},
                          {FogMode::Exponential, 30.0f, true},
                          {FogMode::ExponentialSquared, 30.0f, true},
                          {FogMode::ExponentialSquared, 2.0f, false}};
    for (const Case& c : cases) {
        CameraView cam = camera({0, 0, 0}, {0, 0, -1});
        cam.fog.mode = c.mode;
        cam.fog.color = {0.5f, 0.5f, 0.5f, 1};
        cam.fog.startDistance = 5.0f;
        cam.fog.endDistance = 20.0f;
        cam.fog.density = 0.2f;
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Box, at({0, 0, -c.boxDistance}, {4, 4, 1}), {1, 0, 0, 1}, true);
        renderer->endFrame();
        Rgb mid = centre(renderer->readPixels());
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " at " << c.boxDistance << " m");
        if (c.hidden) {
            EXPECT_NEAR(mid.r, 128, 4);
            EXPECT_NEAR(mid.g, 128, 4);
        } else {
            EXPECT_GT(mid.r, 200);
            EXPECT_LT(mid.g, 60);
        }
    }
}

TEST_F(RendererTest, AmbientOcclusionDarkensTheCornerNotTheOpenFloor) {
    // A wall standing on a floor, seen from the front and above: the floor right at the wall's
    // foot is a crease, the floor near the camera is open.
    auto frame = [&](bool occlusion) {
        renderer->setAmbientOcclusion(occlusion);
        CameraView cam = camera({0, 1.5f, 3.0f}, {0, 0.2f, 0});
        cam.ambient = {0.8f, 0.8f, 0.8f, 1};
        renderer->beginFrame(cam);
        renderer->submitMesh(PrimitiveKind::Plane, at({0, 0, 0}, {20, 1, 20}), {0.8f, 0.8f, 0.8f, 1});
        renderer->submitMesh(PrimitiveKind::Box, at({0, 1.0f, -0.5f}, {6, 2, 1}), {0.8f, 0.8f, 0.8f, 1});
        renderer->endFrame();
        return renderer->readPixels();
    };
    Image plain = frame(false);
    Image shaded = frame(true);
    // Where the wall meets the floor: find the wall's bottom edge in the centre column.
    const int x = plain.width / 2;
    const Mat4 viewProj = camera({0, 1.5f, 3.0f}, {0, 0.2f, 0}).projection * camera({0, 1.5f, 3.0f}, {0, 0.2f, 0}).view;
    auto screenY = [&](Vec3 p) {
        Vec3 clip = viewProj.transformPoint(p);
        float w = viewProj.at(3, 0) * p.x + viewProj.at(3, 1) * p.y + viewProj.at(3, 2) * p.z + viewProj.at(3, 3);
        Vec3 ndc = clip / w;
        return static_cast<int>((1.0f - (ndc.y * 0.5f + 0.5f)) * static_cast<float>(plain.height));
    };
    int creaseY = screenY({0, 0.04f, 0.0f}) + 1;  // just in front of the wall, on the floor
    int openY = screenY({0, 0, 1.0f});            // a metre in front of the wall
    ASSERT_GT(openY, creaseY);
    ASSERT_LT(openY, plain.height);
    int creasePlain = pixel(plain, x, creaseY).brightness(), creaseShaded = pixel(shaded, x, creaseY).brightness();
    int openPlain = pixel(plain, x, openY).brightness(), openShaded = pixel(shaded, x, openY).brightness();
    EXPECT_LT(creaseShaded, creasePlain - 40) << "crease " << creaseShaded << " vs " << creasePlain;
    EXPECT_NEAR(openShaded, openPlain, 25) << "open floor";
}

TEST_F(RendererTest, UiIsDrawnOnTopInCallOrder) {
    renderer->beginFrame(camera({0, 0, 3}, {0, 0, 0}));
    renderer->submitMesh(PrimitiveKind::Box, at({0, 0, 0}), {1, 0, 0, 1}, true);
    renderer->drawRect({70, 50, 20, 20}, {0, 1, 0, 1});
    renderer->drawRect({80, 60, 20, 20}, {0, 0, 1, 0.5f});  // half-transparent, over the green
    renderer->drawRoundedRect({10, 10, 40, 40}, 12.0f, {1, 1, 1, 1});
    renderer->endFrame();
    Image img = renderer->readPixels();
    Rgb green = pixel(img, 72, 52);
    EXPECT_EQ(green.g, 255);
    EXPECT_EQ(green.r, 0);
    Rgb mixed = pixel(img, 85, 65);  // blue at half over green
    EXPECT_NEAR(mixed.g, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
    Rgb overBox = pixel(img, 95, 75);  // blue at half over the red box
    EXPECT_NEAR(overBox.r, 128, 3);
    EXPECT_NEAR(overBox.b, 128, 3);
    EXPECT_EQ(pixel(img, 30, 30).brightness(), 3 * 255);  // rounded rect's middle
    EXPECT_EQ(pixel(img, 11, 11).brightness(), 64);       // its cut-off corner shows the clear colour
    EXPECT_EQ(pixel(img, 30, 11).brightness(), 3 * 255);  // its straight top edge does not
}

TEST_F(RendererTest, FollowsTheWindowSizeAndSavesScreenshots) {
    ASSERT_TRUE(window->setResolution(200, 100, false));
    window->pollEvents();
    renderer->resize(window->pixelWidth(), window->pixelHeight());
    renderer->beginFrame(camera({0, 0, 3}, {0, 0, 0}));
    renderer->submitMesh(PrimitiveKind::Sphere, at({0, 0, 0}), {1, 1, 0, 1}, true);
    renderer->endFrame();
    Image img = renderer->readPixels();
    EXPECT_EQ(img.width, 200);
    EXPECT_EQ(img.height, 100);
    EXPECT_GT(centre(img).brightness(), 500);

    std::string path = testing::TempDir() + "/mc_render_shot.png";
    ASSERT_TRUE(renderer->saveScreenshotPng(path));
    std::ifstream f(path, std::ios::binary);
    unsigned char head[24] = {};
    f.read(reinterpret_cast<char*>(head), sizeof head);
    ASSERT_TRUE(f);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], 200);
    EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], 100);
    std::remove(path.c_str());
}

// The render scale draws the 3D view into part of its targets and stretches it over the window:
// the box stands where it stood at full scale, nothing beyond the drawn part (the first frame's
// empty texels, a larger earlier frame) shows at the edges, the UI keeps its exact pixels, and the
// scale may change from any frame to the next.
TEST_F(RendererTest, ARenderScaleStretchesTheViewOverTheWindowAndLeavesTheUiSharp) {
    auto draw = [&](float scale) {
        renderer->setRenderScale(scale);
        renderer->beginFrame(camera({0, 0, 3}, {0, 0, 0}));
        renderer->submitMesh(PrimitiveKind::Box, at({0, 0, 0}), {1, 0, 0, 1}, true);
        renderer->drawRect({20, 10, 1, 30}, {1, 1, 1, 1});
        renderer->endFrame();
        return renderer->readPixels();
    };
    // The first and last red columns of the middle row.
    auto redSpan = [](const Image& img) {
        int first = -1, last = -1;
        for (int x = 0; x < img.width; ++x)
            if (pixel(img, x, img.height / 2).r > 128) {
                if (first < 0) first = x;
                last = x;
            }
        return std::pair{first, last};
    };
    std::vector<std::pair<float, Image>> frames;
    frames.emplace_back(0.5f, draw(0.5f));  // the first frame the renderer draws
    const auto [fullFirst, fullLast] = redSpan(draw(1.0f));
    ASSERT_GT(fullFirst, 0);
    for (float scale : {0.75f, 0.6f, 1.0f, 0.5f}) frames.emplace_back(scale, draw(scale));
    for (const auto& [scale, img] : frames) {
        SCOPED_TRACE(scale);
        const auto [first, last] = redSpan(img);
        EXPECT_NEAR(first, fullFirst, 2);
        EXPECT_NEAR(last, fullLast, 2);
        for (auto [x, y] : {std::pair{1, 1}, {img.width - 2, 1}, {1, img.height - 2}, {img.width - 2, img.height - 2}})
            EXPECT_NEAR(pixel(img, x, y).b, 64, 3) << x << "," << y;
        EXPECT_EQ(pixel(img, 20, 20).brightness(), 3 * 255);  // the one-pixel UI line, whole
        EXPECT_NEAR(pixel(img, 21, 20).b, 64, 3);             // and nothing beside it
    }
    EXPECT_FLOAT_EQ(renderer->renderScale(), 0.5f);
    renderer->setRenderScale(0.2f);  // below the floor: half the window
    EXPECT_FLOAT_EQ(renderer->renderScale(), 0.5f);
    renderer->setRenderScale(0.0f);  // back to the quality level's
    EXPECT_FLOAT_EQ(renderer->renderScale(), renderer->quality().renderScale);
}

}  // namespace
}  // namespace mc
