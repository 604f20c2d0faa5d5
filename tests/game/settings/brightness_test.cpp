// The brightness preference: stored under its own key, given to the cameras when the scene
// starts, changed a level at a time within its range.
#include "game/settings/Brightness.h"

#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The label starts empty, so any number read from it was put there by the component.
const char* kLevel = R"js({"objects": [
  {"name": "Eye", "components": [{"type": "Camera"}]},
  {"name": "Value", "components": [{"type": "Text", "text": ""}]},
  {"name": "S", "components": [{"type": "Brightness", "cameras": ["Eye"], "valueText": "Value"}]}]})js";

using BrightnessSetting = GameFixture;

// Stored levels are clamped to 0..4, so 9 acts as 4 and -3 as 0, and the label shows the level
// plus one.
TEST_F(BrightnessSetting, TheStoredLevelLiftsTheCamerasDarkWithinTheRange) {
    struct Case {
        int stored;  // -1: nothing stored yet
        int level;
        const char* shown;
    };
    // The case with nothing stored must come first: the store is shared by all cases, and once a
    // later one writes the key it stays there.
    for (Case c : {Case{-1, Brightness::kDefaultLevel, "2"}, Case{0, 0, "1"}, Case{4, 4, "5"}, Case{9, 4, "5"},
                   Case{-3, 0, "1"}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored != -1) store->setInt("bright", c.stored);
        load("Level", kLevel);
        frames(1);
        EXPECT_FLOAT_EQ(component<Camera>("Eye").brightness, Brightness::kLift[static_cast<size_t>(c.level)]);
        EXPECT_EQ(component<Text>("Value").text, c.shown);
    }
}

TEST_F(BrightnessSetting, PlusAndMinusStepWithinTheRangeAndAreStoredAtOnce) {
    store->setInt("bright", 3);
    load("Level", kLevel);
    frames(1);
    Brightness& b = component<Brightness>("S");
    b.BrighterVoid();
    // From 3 the first step reaches 4, and this one must leave it there.
    b.BrighterVoid();  // already the brightest
    frames(1);
    EXPECT_EQ(store->getInt("bright", -1), 4);
    EXPECT_EQ(component<Text>("Value").text, "5");
    EXPECT_FLOAT_EQ(component<Camera>("Eye").brightness, Brightness::kLift[4]);
    // Four steps go from 4 down to 0; the other two check that the lower end holds.
    for (int i = 0; i < 6; ++i) b.DarkerVoid();
    frames(1);
    EXPECT_EQ(store->getInt("bright", -1), 0);
    EXPECT_FLOAT_EQ(component<Camera>("Eye").brightness, 1.0f) << "the scene as lit, not darker";
    load("Level", kLevel);
    frames(1);
    EXPECT_EQ(component<Text>("Value").text, "1") << "kept for the next scene";
}

}  // namespace
}  // namespace mc::test
