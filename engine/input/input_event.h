#pragma once
// One stream of events per frame from every device. The platform turns library events into these,
// a journal can record and replay them, and headless runs make them up; nothing downstream sees
// where an event came from.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace mc {

// Keys by physical position (a QWERTY "W" is the key above "S" on any layout), so movement keys
// stay in place on AZERTY or Turkish-F keyboards.
enum class Key : std::uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Up,
    Down,
    Left,
    Right,
    Space,
    Escape,
    Enter,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class MouseButton : std::uint8_t { Left, Middle, Right, Count };

enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class GamepadButton : std::uint8_t {
    South,
    East,
    West,
    North,  // A B X Y on an Xbox layout
    Back,
    Start,
    Guide,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class InputEventType : std::uint8_t {
    KeyDown,
    KeyUp,
    MouseMove,
    MouseButtonDown,
    MouseButtonUp,
    MouseWheel,
    FingerDown,
    FingerMove,
    FingerUp,
    GamepadAxisMove,
    GamepadButtonDown,
    GamepadButtonUp,
    WindowResized,
    // The window gained or lost the keyboard focus (the player switched away and back).
    FocusGained,
    FocusLost,
    QuitRequested,
};

// A flat value so a frame's events can be copied, compared and written to a journal as they are.
// Only the fields of the event's type carry meaning; the rest stay zero.
struct InputEvent {
    InputEventType type = InputEventType::QuitRequested;
    Key key = Key::Unknown;
    MouseButton mouseButton = MouseButton::Left;
    GamepadAxis axis = GamepadAxis::LeftX;
    GamepadButton gamepadButton = GamepadButton::South;
    std::int64_t fingerId = 0;
    Vec2 position;              // window pixels, origin top-left, y down (mouse and fingers)
    Vec2 delta;                 // mouse relative motion in pixels (also valid under pointer lock); wheel steps
    float value = 0.0f;         // gamepad axis, -1..1 for sticks (y down is positive), 0..1 for triggers
    int width = 0, height = 0;  // WindowResized: drawable size in pixels

    bool operator==(const InputEvent&) const = default;

    static InputEvent keyDown(Key k) {
        InputEvent e;
        e.type = InputEventType::KeyDown;
        e.key = k;
        return e;
    }
    static InputEvent keyUp(Key k) {
        InputEvent e;
        e.type = InputEventType::KeyUp;
        e.key = k;
        return e;
    }
    static InputEvent mouseMove(Vec2 pos, Vec2 rel) {
        InputEvent e;
        e.type = InputEventType::MouseMove;
        e.position = pos;
        e.delta = rel;
        return e;
    }
    static InputEvent mouseDown(MouseButton b, Vec2 pos) {
        InputEvent e;
        e.type = InputEventType::MouseButtonDown;
        e.mouseButton = b;
        e.position = pos;
        return e;
    }
    static InputEvent mouseUp(MouseButton b, Vec2 pos) {
        InputEvent e;
        e.type = InputEventType::MouseButtonUp;
        e.mouseButton = b;
        e.position = pos;
        return e;
    }
    static InputEvent mouseWheel(Vec2 steps) {
        InputEvent e;
        e.type = InputEventType::MouseWheel;
        e.delta = steps;
        return e;
    }
    static InputEvent fingerDown(std::int64_t id, Vec2 pos) {
        InputEvent e;
        e.type = InputEventType::FingerDown;
        e.fingerId = id;
        e.position = pos;
        return e;
    }
    static InputEvent fingerMove(std::int64_t id, Vec2 pos) {
        InputEvent e;
        e.type = InputEventType::FingerMove;
        e.fingerId = id;
        e.position = pos;
        return e;
    }
    static InputEvent fingerUp(std::int64_t id, Vec2 pos) {
        InputEvent e;
        e.type = InputEventType::FingerUp;
        e.fingerId = id;
        e.position = pos;
        return e;
    }
    static InputEvent gamepadAxis(GamepadAxis a, float v) {
        InputEvent e;
        e.type = InputEventType::GamepadAxisMove;
        e.axis = a;
        e.value = v;
        return e;
    }
    static InputEvent gamepadDown(GamepadButton b) {
        InputEvent e;
        e.type = InputEventType::GamepadButtonDown;
        e.gamepadButton = b;
        return e;
    }
    static InputEvent gamepadUp(GamepadButton b) {
        InputEvent e;
        e.type = InputEventType::GamepadButtonUp;
        e.gamepadButton = b;
        return e;
    }
    static InputEvent resized(int w, int h) {
        InputEvent e;
        e.type = InputEventType::WindowResized;
        e.width = w;
        e.height = h;
        return e;
    }
    static InputEvent focus(bool gained) {
        InputEvent e;
        e.type = gained ? InputEventType::FocusGained : InputEventType::FocusLost;
        return e;
    }
    static InputEvent quit() { return InputEvent{}; }
};

// Stable names for journals and logs ("W", "Space", "F11", "Digit3").
std::string_view keyName(Key key);
Key keyFromName(std::string_view name);
// Gamepad buttons by position ("South" is A on an Xbox pad); false for an unknown name.
std::string_view gamepadButtonName(GamepadButton b);
bool gamepadButtonFromName(std::string_view name, GamepadButton& out);
// What a key cap says, for hints on screen: "E", "TAB", "SPACE", "1", "ESC".
std::string keyLabel(Key key);
// What a gamepad's button says, on the common layout: "A", "Y", "LB", "START", "L3".
std::string gamepadButtonLabel(GamepadButton b);

// One line per event, and back: the journal format a recorded run is replayed from.
// parseInputEvent returns false (and leaves `out` alone) on a line it does not understand.
std::string formatInputEvent(const InputEvent& e);
bool parseInputEvent(std::string_view line, InputEvent& out);

}  // namespace mc
