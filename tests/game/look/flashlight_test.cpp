/*
 * Runs the flashlight in a small rig whose ambient light each test picks, since the light starts
 * on or off by the darkness of the scene unless a choice is stored. Input goes through the global
 * frameInput, one frame per press, and the results are read from the component, its light source,
 * the button image and the store. The last test moves the body by hand and measures how far the
 * beam swings.
 */
#include "game/look/Flashlight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "support/game_fixture.h"

namespace mc {
namespace {

// A camera with the flashlight a little to its left, as the player rig carries it.
std::string rig(float ambient) {
    // One value serves for red, green and blue, so the ambient light is a grey of that strength.
    const std::string a = std::to_string(ambient);
    return R"({"objects": [
      {"name": "Body", "children": [
        {"name": "Camera", "components": [{"type": "Camera", "ambient": [)" +
           a + ", " + a + ", " + a + R"(, 1]}],
         "children": [
          {"name": "Flashlight", "position": [-0.2, -0.1, 0.1], "components": [
            {"type": "LightSource", "kind": "spot", "castShadows": true},
            {"type": "Flashlight", "beam": "Body/Camera/Flashlight", "view": "Body/Camera",
             "buttonImage": "Button"}]}]}]},
      {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"}]}
    ]})";
}

class FlashlightTest : public test::GameFixture {
protected:
    Flashlight& flashlight() { return component<Flashlight>("Body/Camera/Flashlight"); }
    LightSource& beam() { return component<LightSource>("Body/Camera/Flashlight"); }
    // The release is fed after the frame, so that frame sees the key down and a later press of the
    // same key counts as a new one.
    void press(Key k) {
        frameInput().update({InputEvent::keyDown(k)});
        frames(1);
        frameInput().update({InputEvent::keyUp(k)});
    }
    void pressPad(GamepadButton b) {
        frameInput().update({InputEvent::gamepadDown(b)});
        frames(1);
        frameInput().update({InputEvent::gamepadUp(b)});
    }
    // Time scale and input are global. Resetting them here also covers a test that stops early
    // while paused, which would otherwise freeze the tests after it.
    void TearDown() override {
        Time::timeScale = 1.0f;
        frameInput().update({});
        test::GameFixture::TearDown();
    }
};

TEST_F(FlashlightTest, StartsOnInDarkScenesUnlessThePlayerChoseOtherwise) {
    struct Case {
        const char* name;
        float ambient;
        int stored;  // -1: never chosen
        bool on;
    };
    const Case cases[] = {
        {"dark, never chosen", 0.05f, -1, true},   {"lit, never chosen", 0.4f, -1, false},
        {"dark, chosen off", 0.05f, 0, false},     {"lit, chosen on", 0.4f, 1, true},
        {"dark, a damaged value", 0.05f, 7, true},
    };
    for (const Case& c : cases) {
        // Clears what the case before stored, so that -1 really means the key is absent.
        store->deleteAll();
        if (c.stored >= 0) store->setInt(kFlashlightKey, c.stored);
        load(std::string("Scene ") + c.name, rig(c.ambient));
        frames(2);
        EXPECT_EQ(flashlight().on, c.on) << c.name;
        EXPECT_EQ(beam().enabled(), c.on) << c.name;
        // The damaged 7 must stay in the store as well: it is neither corrected nor replaced.
        EXPECT_EQ(store->getInt(kFlashlightKey, -1), c.stored) << c.name << ": starting stores nothing";
    }
}

TEST_F(FlashlightTest, FTheGamepadAndTheButtonSwitchItAndTheChoiceIsKept) {
    load("Dark", rig(0.05f));
    frames(2);
    ASSERT_TRUE(flashlight().on);
    const Color onColour = component<UiImage>("Button").color;
    press(Key::F);
    EXPECT_FALSE(flashlight().on);
    EXPECT_FALSE(beam().enabled());
    EXPECT_EQ(store->getInt(kFlashlightKey, -1), 0);
    EXPECT_NE(component<UiImage>("Button").color.a, onColour.a) << "the button shows the light is off";
    // The light goes on, off, on, off through this test, so each way of switching it has to change
    // the state left by the one before.
    pressPad(GamepadButton::North);
    EXPECT_TRUE(flashlight().on);
    EXPECT_EQ(store->getInt(kFlashlightKey, -1), 1);
    flashlight().FlashlightVoid();
    EXPECT_FALSE(flashlight().on);
    // Paused, the key does nothing; the next scene starts as the player left it.
    Time::timeScale = 0.0f;
    press(Key::F);
    EXPECT_FALSE(flashlight().on);
    Time::timeScale = 1.0f;
    // A dark scene without a stored choice would start with the light on, so staying off shows
    // that the stored 0 was used.
    load("Dark again", rig(0.05f));
    frames(2);
    EXPECT_FALSE(flashlight().on);
}

TEST_F(FlashlightTest, TheBeamSwaysWhileWalkingAndBarelyWhileStanding) {
    load("Dark", rig(0.05f));
    frames(2);
    GameObject& body = *scene().find("Body");
    auto swing = [&](float metresPerSecond) {
        float widest = 0.0f;
        for (int i = 0; i < 120; ++i) {
            // At 3 metres per second this is 0.05 per frame; 120 frames make two seconds of
            // walking.
            body.transform.localPosition.z += metresPerSecond / 60.0f;
            frames(1);
            // The absolute value treats a swing to the left like one to the right.
            widest =
                std::max(widest, std::abs(scene().find("Body/Camera/Flashlight")->transform.localEulerDegrees().y));
        }
        return widest;
    };
    // Standing is measured first, so no sway left over from walking can widen it.
    const float standing = swing(0.0f);
    const float walking = swing(3.0f);
    EXPECT_LT(standing, 0.5f);
    EXPECT_GT(walking, 1.0f);
    EXPECT_LT(walking, 3.0f);
}

}  // namespace
}  // namespace mc
