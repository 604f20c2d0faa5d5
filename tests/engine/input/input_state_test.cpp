/*
 * Feeds scripted lists of input events to an InputState, one update() call per frame, and checks
 * what it reports afterwards. Two kinds of answer are told apart throughout: state that lasts
 * until an event changes it, such as held keys, stick values, the mouse position and the window
 * size, and facts that belong to a single frame, such as press and release edges, mouse motion and
 * the resize flag. An update with an empty list is therefore a meaningful step, since it must
 * clear the second kind and leave the first alone.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

namespace mc {
namespace {

using E = InputEvent;

// Frames of events, and what the key W reads after each frame.
struct KeyEdgeCase {
    // Becomes the suffix of the generated test's name, so it must be unique within the suite and
    // hold only letters, digits and underscores.
    const char* name;
    // One inner list per update() call, its events in the order they arrive. An empty list is a
    // frame in which nothing happened.
    std::vector<std::vector<InputEvent>> frames;
    struct Expect {
        bool down, pressed, released;
    };
    // Runs parallel to frames: expect[f] is read right after frames[f] has been applied.
    std::vector<Expect> expect;
};

class KeyEdges : public ::testing::TestWithParam<KeyEdgeCase> {};

TEST_P(KeyEdges, FollowTheEventStream) {
    const KeyEdgeCase& c = GetParam();
    InputState state;
    // Fatal on purpose, because the loop below indexes expect with the frame numbers of frames.
    ASSERT_EQ(c.frames.size(), c.expect.size());
    for (size_t f = 0; f < c.frames.size(); ++f) {
        state.update(c.frames[f]);
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(state.isDown(Key::W), c.expect[f].down);
        EXPECT_EQ(state.pressedThisFrame(Key::W), c.expect[f].pressed);
        EXPECT_EQ(state.releasedThisFrame(Key::W), c.expect[f].released);
        // Another key never picks up W's edges.
        EXPECT_FALSE(state.isDown(Key::S) || state.pressedThisFrame(Key::S) || state.releasedThisFrame(Key::S));
    }
}

// The cases separate the level from the edges. A tap inside one frame ends with the key up, yet
// both edges must show, or a quick press would be lost. Up then down of a held key likewise sets
// both edges while the key still reads as down.
INSTANTIATE_TEST_SUITE_P(
    Input, KeyEdges,
    ::testing::Values(KeyEdgeCase{"HoldThenRelease",
                                  {{E::keyDown(Key::W)}, {}, {}, {E::keyUp(Key::W)}, {}},
                                  {{true, true, false},
                                   {true, false, false},
                                   {true, false, false},
                                   {false, false, true},
                                   {false, false, false}}},
                      KeyEdgeCase{"TapWithinOneFrame",
                                  {{E::keyDown(Key::W), E::keyUp(Key::W)}, {}},
                                  {{false, true, true}, {false, false, false}}},
                      KeyEdgeCase{"RepeatedDownIsNoNewEdge",
                                  {{E::keyDown(Key::W)}, {E::keyDown(Key::W), E::keyDown(Key::W)}, {E::keyUp(Key::W)}},
                                  {{true, true, false}, {true, false, false}, {false, false, true}}},
                      KeyEdgeCase{"UpWithoutDownIsNoRelease", {{E::keyUp(Key::W)}}, {{false, false, false}}},
                      KeyEdgeCase{"ReleaseAndPressAgainInOneFrame",
                                  {{E::keyDown(Key::W)}, {E::keyUp(Key::W), E::keyDown(Key::W)}, {}},
                                  {{true, true, false}, {true, true, true}, {true, false, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputState, MouseAccumulatesMotionAndWheelPerFrame) {
    InputState state;
    // The deltas add up over the frame: 3 + 4 = 7 and -1 - 2 = -3. The position is simply the last
    // one reported, here by the button event at (15, 18), and the step from (14, 18) to there adds
    // nothing to the delta.
    state.update({E::mouseMove({10, 20}, {3, -1}), E::mouseMove({14, 18}, {4, -2}), E::mouseWheel({0, 1}),
                  E::mouseWheel({0, 2}), E::mouseDown(MouseButton::Right, {15, 18})});
    EXPECT_EQ(state.mousePosition(), (Vec2{15, 18}));
    EXPECT_EQ(state.mouseDelta(), (Vec2{7, -3}));
    EXPECT_EQ(state.wheelDelta(), (Vec2{0, 3}));
    EXPECT_TRUE(state.pressedThisFrame(MouseButton::Right));
    EXPECT_FALSE(state.isDown(MouseButton::Left));

    // An empty frame zeroes motion, wheel and the press edge, but the position and the held button
    // stay.
    state.update({});
    EXPECT_EQ(state.mouseDelta(), (Vec2{}));
    EXPECT_EQ(state.wheelDelta(), (Vec2{}));
    EXPECT_EQ(state.mousePosition(), (Vec2{15, 18}));
    EXPECT_TRUE(state.isDown(MouseButton::Right));
    EXPECT_FALSE(state.pressedThisFrame(MouseButton::Right));
}

TEST(InputState, TouchesKeepTheirIdsThroughTheirLives) {
    InputState state;
    // Finger 7 lands before finger 3, so the order checked below is that of arrival, not of the
    // ids.
    state.update({E::fingerDown(7, {100, 200}), E::fingerDown(3, {500, 300})});
    ASSERT_EQ(state.touches().size(), 2u);
    EXPECT_EQ(state.touches()[0].fingerId, 7);
    EXPECT_EQ(state.touches()[1].fingerId, 3);
    EXPECT_EQ(state.touch(7)->phase, TouchPhase::Began);

    // Finger 3 moves twice in one frame, finger 7 lifts.
    state.update({E::fingerMove(3, {510, 300}), E::fingerMove(3, {520, 290}), E::fingerUp(7, {101, 201})});
    // Delta spans the whole frame, not the last move: from (500, 300) to (520, 290) is (20, -10).
    // The start position must not move along with it.
    EXPECT_EQ(state.touch(3)->phase, TouchPhase::Moved);
    EXPECT_EQ(state.touch(3)->delta, (Vec2{20, -10}));
    EXPECT_EQ(state.touch(3)->startPosition, (Vec2{500, 300}));
    // A lifted finger stays listed for the frame of its lift, with the position of the up event,
    // so that callers can react to it. The next update drops it.
    EXPECT_EQ(state.touch(7)->phase, TouchPhase::Ended);
    EXPECT_EQ(state.touch(7)->position, (Vec2{101, 201}));

    state.update({});
    EXPECT_FALSE(state.touch(7).has_value());
    ASSERT_EQ(state.touches().size(), 1u);
    EXPECT_EQ(state.touch(3)->phase, TouchPhase::Stationary);
    EXPECT_EQ(state.touch(3)->delta, (Vec2{}));

    // Moves and ups of a finger that is not down change nothing.
    state.update({E::fingerMove(9, {1, 1}), E::fingerUp(9, {1, 1})});
    EXPECT_EQ(state.touches().size(), 1u);
}

TEST(InputState, AFingerThatLiftsAndTapsAgainInOneFrameShowsBothTouches) {
    InputState state;
    state.update({E::fingerDown(1, {10, 10})});
    // One id stands for two touches in this frame. The ended one keeps its place at the front with
    // its own position, while a lookup by id must return the new one. The new touch still reads as
    // Began although it has already moved, because the landing happened in this frame.
    state.update({E::fingerUp(1, {10, 10}), E::fingerDown(1, {80, 80}), E::fingerMove(1, {90, 80})});
    ASSERT_EQ(state.touches().size(), 2u);
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state.touches()[0].position, (Vec2{10, 10}));
    EXPECT_EQ(state.touch(1)->phase, TouchPhase::Began);
    EXPECT_EQ(state.touch(1)->position, (Vec2{90, 80}));
    // Only the ended touch goes away; the live one under the same id keeps its last position.
    state.update({});
    ASSERT_EQ(state.touches().size(), 1u);
    EXPECT_EQ(state.touch(1)->position, (Vec2{90, 80}));
}

struct StickCase {
    Vec2 raw;
    Vec2 expected;
};

TEST(InputState, StickDeadZoneIsRadialAndRescaled) {
    // The expected values follow from a dead zone of radius 0.2 applied to the vector's length.
    // For (0.1, 0.9) the length is 0.9055, which rescales to (0.9055 - 0.2) / 0.8 = 0.8819.
    // Dividing by the old length gives a factor of 0.9739 for both axes, hence (0.0974, 0.8765).
    const StickCase cases[] = {
        {{0.1f, 0.1f}, {0.0f, 0.0f}},              // inside the radius (length 0.14)
        {{0.14f, 0.14f}, {0.0f, 0.0f}},            // length 0.198 on the diagonal
        {{0.3f, 0.0f}, {0.125f, 0.0f}},            // just past the edge starts near zero, not at 0.3
        {{0.1f, 0.9f}, {0.0973921f, 0.876529f}},   // direction is kept: x is not zeroed on its own
        {{0.2f, 0.0f}, {0.0f, 0.0f}},              // on the edge
        {{0.6f, 0.0f}, {0.5f, 0.0f}},              // (0.6-0.2)/0.8
        {{0.0f, -1.0f}, {0.0f, -1.0f}},            // full deflection stays full
        {{1.0f, 1.0f}, {0.7071068f, 0.7071068f}},  // corners are clamped to the unit circle
    };
    InputState state;
    for (const StickCase& c : cases) {
        // Both axes are sent every time because the state is shared by all cases, and an axis left
        // out would keep the value of the case before.
        state.update({E::gamepadAxis(GamepadAxis::LeftX, c.raw.x), E::gamepadAxis(GamepadAxis::LeftY, c.raw.y)});
        SCOPED_TRACE(testing::Message() << "raw " << c.raw.x << "," << c.raw.y);
        EXPECT_NEAR(state.leftStick().x, c.expected.x, 1e-5f);
        EXPECT_NEAR(state.leftStick().y, c.expected.y, 1e-5f);
        EXPECT_EQ(state.rightStick(), (Vec2{}));
    }
    // Values persist between frames until the axis moves again.
    state.update({});
    EXPECT_NEAR(state.leftStick().x, 0.7071068f, 1e-5f);

    // The trigger shows the same numbers as a stick on one axis: 0.1 reads as exactly 0, and 0.6
    // becomes (0.6 - 0.2) / 0.8 = 0.5.
    state.update({E::gamepadAxis(GamepadAxis::RightTrigger, 0.1f)});
    EXPECT_EQ(state.rightTrigger(), 0.0f);
    state.update({E::gamepadAxis(GamepadAxis::RightTrigger, 0.6f)});
    EXPECT_NEAR(state.rightTrigger(), 0.5f, 1e-5f);
}

TEST(InputState, GamepadButtonsWindowAndQuit) {
    InputState state;
    state.update({E::gamepadDown(GamepadButton::South), E::resized(800, 600)});
    EXPECT_TRUE(state.pressedThisFrame(GamepadButton::South));
    EXPECT_TRUE(state.resizedThisFrame());
    EXPECT_EQ(state.windowWidth(), 800);
    EXPECT_FALSE(state.quitRequested());

    state.update({E::gamepadUp(GamepadButton::South), E::quit()});
    EXPECT_TRUE(state.releasedThisFrame(GamepadButton::South));
    EXPECT_FALSE(state.isDown(GamepadButton::South));
    // The resize flag lasts for one frame, whereas the window size and the quit request stay set.
    EXPECT_FALSE(state.resizedThisFrame());
    EXPECT_EQ(state.windowHeight(), 600);
    EXPECT_TRUE(state.quitRequested());
    state.update({});
    EXPECT_TRUE(state.quitRequested());
}

}  // namespace
}  // namespace mc
