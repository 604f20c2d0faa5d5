// The touch controls and their relays: the stick's direction and knob, the look field following
// a finger or the mouse, a lifted finger, MobileInput and the keyboard, LookAxisCH and its controller.
#include <gtest/gtest.h>

#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"
#include "game/player/LookAxisCH.h"
#include "game/player/MobileInput.h"
#include "game/player/SimpleFpsController.h"
#include "player_fixture.h"

namespace mc::test {
namespace {

// A 300 x 200 stick centred at (200, 500) of a 1280 x 720 canvas (the headless view), and a look
// field over the right half.
const std::string kControls = R"(,
  {"name": "Controls", "components": [{"type": "Canvas"}], "children": [
    {"name": "Stick", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [200, 500], "size": [300, 200]},
       {"type": "Image"}, {"type": "JoyStick"}],
     "children": [{"name": "Knob", "components": [{"type": "RectTransform", "size": [60, 60]}, {"type": "Image"}]}]},
    {"name": "Look", "components": [
       {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1]}, {"type": "Image"},
       {"type": "FixedTouchField2"}]}]})";

class Controls : public PlayerFixture {
protected:
    void loadRig() {
        load("Play", bodyScene(0.0f, 0.0f, kControls));
        // The relay sits on the body in the rig; here it is added to the loaded body.
        auto& relayOnBody = scene().find("Body")->addComponent<MobileInput>();
        relayOnBody.joyStick = &component<JoyStick>("Controls/Stick");
        relayOnBody.TouchField = &component<FixedTouchField2>("Controls/Look");
        frames(2);
    }
    JoyStick& stick() { return component<JoyStick>("Controls/Stick"); }
    FixedTouchField2& look() { return component<FixedTouchField2>("Controls/Look"); }
    Vec2 knob() { return component<RectTransform>("Controls/Stick/Knob").position; }
};

struct StickCase {
    Vec2 press;      // window pixels
    Vec2 direction;  // expected InputDirection
};

TEST_F(Controls, TheStickMapsTheBackgroundToPlusMinusOneAndKeepsWithinTheCircle) {
    loadRig();
    const StickCase cases[] = {
        {{200.0f, 500.0f}, {0.0f, 0.0f}},                // the centre
        {{350.0f, 500.0f}, {1.0f, 0.0f}},                // the right edge
        {{200.0f, 400.0f}, {0.0f, 1.0f}},                // the top edge is forward
        {{125.0f, 550.0f}, {-0.5f, -0.5f}},              // inside: as it is
        {{500.0f, 500.0f}, {1.0f, 0.0f}},                // beyond the edge: length 1
        {{350.0f, 400.0f}, {0.70710678f, 0.70710678f}},  // the corner: scaled to length 1
        {{200.0f + 1e-4f, 500.0f}, {0.0f, 0.0f}},        // shorter than 0.00001: zero
    };
    for (const StickCase& c : cases) {
        stick().onPointerDown(3, c.press);
        Vec3 d = stick().InputDirection;
        EXPECT_NEAR(d.x, c.direction.x, 1e-5f) << c.press.x << "," << c.press.y;
        EXPECT_NEAR(d.y, c.direction.y, 1e-5f) << c.press.x << "," << c.press.y;
        EXPECT_EQ(d.z, 0.0f);
        // The knob a third of the way out, in reference units (y down on screen).
        EXPECT_NEAR(knob().x, c.direction.x * 100.0f, 1e-3f);
        EXPECT_NEAR(knob().y, -c.direction.y * 200.0f / 3.0f, 1e-3f);
    }
    stick().onPointerDrag(3, {200.0f, 300.0f}, {});
    EXPECT_NEAR(stick().InputDirection.y, 1.0f, 1e-5f);
    stick().onPointerUp(3, {200.0f, 300.0f});
    EXPECT_EQ(stick().InputDirection, Vec3{});
    EXPECT_EQ(knob(), Vec2{});
}

TEST_F(Controls, TheLookFieldFollowsItsFingerOrTheMouseAndStopsTheFrameAfterRelease) {
    loadRig();
    CharacterControl& body = component<CharacterControl>("Body");
    // The field follows the touch of its finger.
    input({InputEvent::fingerDown(0, {900.0f, 300.0f})});
    look().onPointerDown(0, {900.0f, 300.0f});
    input({InputEvent::fingerMove(0, {910.0f, 290.0f})});
    frames(1);
    EXPECT_EQ(look().TouchDist, (Vec2{10.0f, 10.0f}));  // right and up
    input({});
    frames(1);
    EXPECT_EQ(look().TouchDist, Vec2{});  // the finger held still
    // The body updates before the field in this scene, so it turned a frame later: 10 px x 2.
    float yawAfterDrag = scene().find("Body")->transform.localEulerDegrees().y;
    EXPECT_NEAR(yawAfterDrag, 20.0f, 1e-3f);

    // Lifted: zero from the next frame, and the body stops turning.
    look().onPointerUp(0, {910.0f, 290.0f});
    input({InputEvent::fingerUp(0, {910.0f, 290.0f})});
    frames(1);
    EXPECT_EQ(look().TouchDist, Vec2{});
    EXPECT_EQ(body.LookAxis, Vec2{});
    frames(3);
    EXPECT_NEAR(scene().find("Body")->transform.localEulerDegrees().y, yawAfterDrag, 1e-3f);

    // The mouse (id -1) is no finger: the field follows the mouse.
    input({InputEvent::mouseMove({700.0f, 400.0f}, {})});
    look().onPointerDown(-1, {700.0f, 400.0f});
    input({InputEvent::mouseMove({695.0f, 420.0f}, {-5.0f, 20.0f})});
    frames(1);
    EXPECT_EQ(look().TouchDist, (Vec2{-5.0f, -20.0f}));
    look().onPointerUp(-1, {695.0f, 420.0f});
}

// The field finds its finger by id wherever it stands in the touch list: the stick's finger
// lifting closes the list up, and touch screens give ids that are no index at all.
TEST_F(Controls, TheLookFieldFindsItsFingerByIdWhenAnotherFingerLifts) {
    loadRig();
    struct Case {
        std::int64_t stickFinger, lookFinger;
    };
    for (Case c : {Case{0, 1}, Case{7, 5000000}}) {
        input({InputEvent::fingerDown(c.stickFinger, {200.0f, 500.0f}),
               InputEvent::fingerDown(c.lookFinger, {900.0f, 300.0f})});
        look().onPointerDown(static_cast<int>(c.lookFinger), {900.0f, 300.0f});
        input({InputEvent::fingerUp(c.stickFinger, {200.0f, 500.0f}),
               InputEvent::fingerMove(c.lookFinger, {910.0f, 290.0f})});
        frames(1);
        EXPECT_EQ(look().TouchDist, (Vec2{10.0f, 10.0f})) << "look finger " << c.lookFinger;
        input({});  // the lifted finger leaves the list
        frames(1);
        EXPECT_EQ(look().TouchDist, Vec2{}) << "look finger " << c.lookFinger;
        input({InputEvent::fingerMove(c.lookFinger, {905.0f, 300.0f})});
        frames(1);
        EXPECT_EQ(look().TouchDist, (Vec2{-5.0f, -10.0f})) << "look finger " << c.lookFinger;
        look().onPointerUp(static_cast<int>(c.lookFinger), {905.0f, 300.0f});
        input({InputEvent::fingerUp(c.lookFinger, {905.0f, 300.0f})});
        frames(1);
        EXPECT_EQ(look().TouchDist, Vec2{});
        input({});
    }

    // A second finger on the field takes it over; the first one lifting does not stop it.
    input({InputEvent::fingerDown(0, {900.0f, 300.0f}), InputEvent::fingerDown(1, {1000.0f, 300.0f})});
    look().onPointerDown(0, {900.0f, 300.0f});
    look().onPointerDown(1, {1000.0f, 300.0f});
    look().onPointerUp(0, {900.0f, 300.0f});
    input({InputEvent::fingerUp(0, {900.0f, 300.0f}), InputEvent::fingerMove(1, {1004.0f, 300.0f})});
    frames(1);
    EXPECT_TRUE(look().Pressed);
    EXPECT_EQ(look().TouchDist, (Vec2{4.0f, 0.0f}));
}

TEST_F(Controls, TheRelayAddsKeysToTheStickWithinTheUnitCircle) {
    loadRig();
    CharacterControl& body = component<CharacterControl>("Body");
    stick().onPointerDown(1, {275.0f, 500.0f});  // half right
    frames(1);
    EXPECT_NEAR(body.RunAxis.x, 0.5f, 1e-5f);
    EXPECT_NEAR(body.RunAxis.y, 0.0f, 1e-5f);
    input({InputEvent::keyDown(Key::W)});
    frames(1);
    Vec2 both{0.5f, 1.0f};
    both = both * (1.0f / both.length());
    EXPECT_NEAR(body.RunAxis.x, both.x, 1e-5f);
    EXPECT_NEAR(body.RunAxis.y, both.y, 1e-5f);
    stick().onPointerUp(1, {275.0f, 500.0f});
    input({InputEvent::keyDown(Key::Left)});
    frames(1);
    EXPECT_NEAR(body.RunAxis.x, -0.70710678f, 1e-5f);
    EXPECT_NEAR(body.RunAxis.y, 0.70710678f, 1e-5f);
    input({InputEvent::keyUp(Key::W), InputEvent::keyUp(Key::Left)});
    frames(1);
    EXPECT_EQ(body.RunAxis, Vec2{});
}

TEST_F(Controls, LookAxisChTurnsTheSampleControllerByTheDragTimesItsSensitivities) {
    // The look field first, so the relay reads this frame's drag.
    load("Play", std::string(R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]})") +
                     kControls + R"(,
  {"name": "Player", "components": [{"type": "CharacterController"},
     {"type": "LookAxisCH", "LookAxis": "Controls/Look"},
     {"type": "SimpleFpsController", "horizontalSensitivity": 1.5, "verticalSensitivity": 0.5, "verticalClamp": 80,
      "cameraObject": "Player/Eye"}],
   "children": [{"name": "Eye", "position": [0, 1.6, 0]}]}]})");
    frames(2);
    auto& controller = component<SimpleFpsController>("Player");
    input({InputEvent::mouseMove({800.0f, 300.0f}, {})});
    look().onPointerDown(-1, {800.0f, 300.0f});
    input({InputEvent::mouseMove({810.0f, 280.0f}, {10.0f, -20.0f})});
    frames(1);
    EXPECT_EQ(controller.lookInput, (Vec2{10.0f, 20.0f}));
    EXPECT_NEAR(controller.yawDegrees(), 15.0f, 1e-4f);
    EXPECT_NEAR(controller.pitchDegrees(), 10.0f, 1e-4f);
    EXPECT_GT(scene().find("Player/Eye")->transform.forward().y, 0.17f);  // looking up
    look().onPointerUp(-1, {810.0f, 280.0f});
    frames(1);
    EXPECT_EQ(controller.lookInput, Vec2{});
}

}  // namespace
}  // namespace mc::test
