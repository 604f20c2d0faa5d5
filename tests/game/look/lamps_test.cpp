/*
 * Checks the light level a flicker pattern gives over time, then the lamp components in a running
 * scene. The first test calls flickerLevel directly, with no scene, and judges a minute of samples
 * by their range and dimmed share. The two lamp scenes are stepped frame by frame while the test
 * tracks the extremes of intensity, glow or position, since one frame says little about a changing
 * lamp. The last test runs just the scene loader, to see which names it accepts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/content/scene_file.h"
#include "engine/render/material_textures.h"
#include "game/look/LightFlicker.h"
#include "game/look/LightSway.h"
#include "support/game_fixture.h"

namespace mc {
namespace {

// Over a minute of a pattern: the share of time it is dimmed, and its lowest and highest level.
struct Profile {
    // The extremes start the wrong way round, lowest at 1 and highest at 0, so the first sample
    // between those limits sets both.
    float dimShare = 0.0f, lowest = 1.0f, highest = 0.0f;
};
// The seed is added to the time in seconds, so it only shifts where in the pattern the minute
// begins.
Profile profile(const std::string& pattern, float depth, float seed = 0.0f) {
    Profile p;
    int dim = 0;
    const int steps = 60 * 60;
    for (int i = 0; i < steps; ++i) {
        float level = flickerLevel(pattern, i / 60.0 + seed, depth);
        p.lowest = std::min(p.lowest, level);
        p.highest = std::max(p.highest, level);
        dim += level < 0.95f;
    }
    p.dimShare = static_cast<float>(dim) / steps;
    return p;
}

TEST(Flicker, EachPatternDimsAsItsLampWould) {
    struct Case {
        const char* pattern;
        float minDim, maxDim;  // share of the time below full
    };
    // A broken tube is mostly on; a dying bulb mostly sags; a candle-like glow never goes out.
    const Case cases[] = {{"tube", 0.05f, 0.3f}, {"dying", 0.6f, 1.0f}, {"candle", 0.3f, 1.0f}};
    for (const Case& c : cases) {
        Profile p = profile(c.pattern, 0.8f);
        EXPECT_GE(p.dimShare, c.minDim) << c.pattern;
        EXPECT_LE(p.dimShare, c.maxDim) << c.pattern;
        // Depth is the largest share of the light that may be lost: 0.8 leaves at least 1 - 0.8 =
        // 0.2, and 1e-4 allows for float rounding.
        EXPECT_GE(p.lowest, 0.2f - 1e-4f) << c.pattern << " dims past its depth";
        EXPECT_LE(p.highest, 1.0f) << c.pattern;
    }
    EXPECT_LT(profile("candle", 0.8f).lowest, 1.0f);
    EXPECT_GT(profile("candle", 0.8f).lowest, 0.6f);
    EXPECT_EQ(profile("steady", 0.8f).dimShare, 0.0f) << "an unknown pattern stays lit";
    EXPECT_EQ(profile("tube", 0.0f).dimShare, 0.0f) << "no depth, no flicker";
    // Two tubes with different seeds do not blink together.
    int apart = 0;
    for (int i = 0; i < 3600; ++i)
        apart += flickerLevel("tube", i / 60.0, 0.8f) != flickerLevel("tube", i / 60.0 + 17.3, 0.8f);
    // More than 60 of the 3600 samples must differ, which is over a second of disagreement within
    // the minute.
    EXPECT_GT(apart, 60);
}

class LampTest : public test::GameFixture {};

TEST_F(LampTest, AFlickeringLampDimsItsLightAndItsGlowFromTheirOwnValues) {
    load("Lamp", R"({"objects": [
      {"name": "Lamp", "components": [
        {"type": "LightSource", "intensity": 2.0},
        {"type": "LightFlicker", "light": "Lamp", "glow": "Lamp/Tube", "pattern": "tube", "depth": 0.9}],
       "children": [{"name": "Tube", "components": [{"type": "MeshRenderer", "color": [1, 1, 1, 1], "emissive": true}]}]}
    ]})");
    float lowest = 2.0f, highest = 0.0f, lowestGlow = 1.0f;
    // Ten seconds at 60 frames a second. The tube has to reach both full light and its floor in
    // that time for the checks below to hold.
    for (int i = 0; i < 600; ++i) {
        frames(1);
        float v = component<LightSource>("Lamp").intensity;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        lowestGlow = std::min(lowestGlow, component<MeshRenderer>("Lamp/Tube").color.r);
    }
    EXPECT_FLOAT_EQ(highest, 2.0f) << "the flicker starts from the scene's intensity, not from its own last value";
    // 2.0 x (1 - 0.9) = 0.2: the floor is a share of the intensity set in the scene.
    EXPECT_NEAR(lowest, 0.2f, 1e-4f);
    EXPECT_LT(lowestGlow, 0.5f);
    // A glow scaled just like the light would bottom out at 1 x (1 - 0.9) = 0.1, so staying above
    // that means the glow loses less than the light does.
    EXPECT_GT(lowestGlow, 0.1f) << "a tube's glow never goes wholly black";
}

TEST_F(LampTest, AHangingLampSwingsAboutItsHookAndComesBack) {
    load("Lamp", R"({"objects": [
      {"name": "Lamp", "position": [1, 2, 3], "components": [
        {"type": "LightSource"}, {"type": "LightSway", "amplitudeDegrees": 10, "periodSeconds": 2, "cordMetres": 0.5}]}
    ]})");
    // The scene position is the lamp at rest, and the hook is one cord length above it: 2 + 0.5 =
    // 2.5.
    const Vec3 hook{1.0f, 2.5f, 3.0f};
    float widest = 0.0f;
    // Four seconds, which is two full swings of the 2 second period.
    for (int i = 0; i < 240; ++i) {
        frames(1);
        Vec3 p = scene().find("Lamp")->transform.localPosition;
        EXPECT_NEAR(distance(p, hook), 0.5f, 1e-3f) << "the cord keeps its length";
        widest = std::max(widest, std::hypot(p.x - 1.0f, p.z - 3.0f));
    }
    // Ten degrees on half a metre of cord: about nine centimetres out.
    EXPECT_GT(widest, 0.07f);
    EXPECT_LT(widest, 0.1f);
}

}  // namespace
}  // namespace mc

namespace mc {
namespace {

TEST_F(LampTest, AnUnknownMaterialOrPatternIsAContentErrorNamingTheField) {
    struct Case {
        const char* component;
        const char* expected;
        const char* listed;  // one of the known values the message offers
    };
    const Case cases[] = {
        {R"({"type": "MeshRenderer", "material": "brick"})",
         "component 'MeshRenderer', field 'material': \"brick\" is not one of", "concrete"},
        {R"({"type": "LightFlicker", "pattern": "strobe"})",
         "component 'LightFlicker', field 'pattern': \"strobe\" is not one of", "candle"},
    };
    for (const Case& c : cases) {
        // The added brackets close the component list, the object, the object list and the root in
        // turn, so each case must be one complete JSON object.
        const std::string file = sceneText.write(
            std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}", "bad.json");
        std::string error;
        EXPECT_FALSE(loadSceneFile("Bad", file, ContentPaths{}, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find(c.listed), std::string::npos) << error;
    }
    // Every name the renderer knows is accepted.
    for (std::string_view name : kMaterialNames) {
        const std::string file = sceneText.write(
            std::string(R"({"objects": [{"name": "Thing", "components": [{"type": "MeshRenderer", "material": ")") +
                std::string(name) + R"("}]}]})",
            "good.json");
        std::string error;
        EXPECT_TRUE(loadSceneFile("Good", file, ContentPaths{}, error)) << name << ": " << error;
    }
}

}  // namespace
}  // namespace mc
