/*
 * Checks the one-line text form of input events in both directions: format then parse must give
 * back an equal event, bad lines must be refused, and key names must map back to their keys.
 */
#include "engine/input/input_event.h"

#include <gtest/gtest.h>

#include <vector>

namespace mc {
namespace {

using E = InputEvent;

TEST(InputJournal, EveryKindOfEventSurvivesTheTextRoundTrip) {
    // Several values test the limits of the text: the finger id 1234567890123 does not fit in 32
    // bits, -1 is negative, and -0.333333343 needs all nine digits to come back as the same float.
    const std::vector<InputEvent> events = {
        E::keyDown(Key::W),
        E::keyUp(Key::F11),
        E::keyDown(Key::Digit7),
        E::keyDown(Key::LeftShift),
        E::mouseMove({640.25f, 359.5f}, {-3.0f, 0.1f}),
        E::mouseDown(MouseButton::Right, {1, 2}),
        E::mouseUp(MouseButton::Middle, {3, 4}),
        E::mouseWheel({0.0f, -1.5f}),
        E::fingerDown(-1, {10, 20}),
        E::fingerMove(1234567890123LL, {11.125f, 21}),
        E::fingerUp(2, {0, 0}),
        E::gamepadAxis(GamepadAxis::LeftY, -0.333333343f),
        E::gamepadAxis(GamepadAxis::RightTrigger, 1.0f),
        E::gamepadDown(GamepadButton::DpadLeft),
        E::gamepadUp(GamepadButton::Start),
        E::resized(1920, 1080),
        E::focus(false),
        E::focus(true),
        E::quit(),
    };
    for (const InputEvent& e : events) {
        std::string line = formatInputEvent(e);
        InputEvent back;
        back.type = InputEventType::KeyDown;
        ASSERT_TRUE(parseInputEvent(line, back)) << line;
        EXPECT_EQ(back, e) << line;
    }
}

TEST(InputJournal, MalformedLinesAreRejectedAndLeaveTheEventAlone) {
    // The lines cover missing, extra and non-numeric arguments, unknown names, a zero width and an
    // unknown event.
    const char* bad[] = {"",
                         "key_down",
                         "key_down NoSuchKey",
                         "key_down W extra",
                         "mouse_move 1 2 3",
                         "mouse_move 1 2 3 x",
                         "mouse_down Thumb 1 2",
                         "finger_down abc 1 2",
                         "pad_axis Z 0.5",
                         "resize 0 600",
                         "resize 800",
                         "quit now",
                         "focus_out 1",
                         "teleport 1 2"};
    for (const char* line : bad) {
        // G appears in none of the bad lines, so a parser that stored part of its result before
        // failing would be caught; "key_down W extra" would leave W behind.
        InputEvent e = E::keyDown(Key::G);
        EXPECT_FALSE(parseInputEvent(line, e)) << "'" << line << "'";
        EXPECT_EQ(e, E::keyDown(Key::G)) << "'" << line << "'";
    }
}

TEST(InputJournal, KeyNamesAreStable) {
    // Starts at 1 to pass over the value 0 and runs up to Count, so a newly added key is checked
    // without touching this test.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        Key key = static_cast<Key>(k);
        EXPECT_EQ(keyFromName(keyName(key)), key) << keyName(key);
    }
    // The loop would still pass if a key were renamed, so these lines pin the spelling itself.
    EXPECT_EQ(keyName(Key::Space), "Space");
    EXPECT_EQ(keyName(Key::Digit0), "Digit0");
    // Names are case sensitive: W is a key, w is not.
    EXPECT_EQ(keyFromName("w"), Key::Unknown);
}

}  // namespace
}  // namespace mc
