/*
 * Turns input events into single lines of text and back, and gives keys and gamepad buttons their
 * names and on-screen labels. Name tables indexed by enum value serve both directions: writing
 * looks a name up by position, reading searches for it. formatInputEvent writes a verb followed by
 * the fields that matter for the event's type, and parseInputEvent takes the same verbs and field
 * order, so the two must change together. The label functions are separate and play no part in the
 * text form. Nothing is kept between calls.
 */
#include "engine/input/input_event.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace mc {

namespace {

// Entries stand in the order of Key, because the enum value is the index: Key::A is 1 and finds
// "A", Key::Digit0 is 27 and finds "Digit0". A key added to the enum needs its name at the same
// place here, or every later key answers to the wrong name. The names are also written to
// journals, so renaming one makes existing recordings unreadable, and none may contain a space
// because the parser splits on whitespace.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Unknown",  "A",         "B",       "C",        "D",      "E",         "F",         "G",
    "H",        "I",         "J",       "K",        "L",      "M",         "N",         "O",
    "P",        "Q",         "R",       "S",        "T",      "U",         "V",         "W",
    "X",        "Y",         "Z",       "Digit0",   "Digit1", "Digit2",    "Digit3",    "Digit4",
    "Digit5",   "Digit6",    "Digit7",  "Digit8",   "Digit9", "Up",        "Down",      "Left",
    "Right",    "Space",     "Escape",  "Enter",    "Tab",    "Backspace", "LeftShift", "RightShift",
    "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt", "F1",     "F2",        "F3",        "F4",
    "F5",       "F6",        "F7",      "F8",       "F9",     "F10",       "F11",       "F12",
};

// In the order of MouseButton. These are the words after mouse_down and mouse_up.
constexpr std::array<std::string_view, static_cast<size_t>(MouseButton::Count)> kMouseNames = {"Left", "Middle",
                                                                                               "Right"};

// In the order of GamepadAxis. These are the words after pad_axis.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

// In the order of GamepadButton. Besides the journal's pad_down and pad_up lines,
// gamepadButtonName and gamepadButtonFromName use these names.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kPadNames = {
    "South",      "East",         "West",          "North",  "Back",     "Start",    "Guide",    "LeftStick",
    "RightStick", "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

// Searches the table from the front for an exact, case-sensitive match; the index found is the
// enum value. On failure `out` keeps what it held, which keyFromName relies on for its fallback.
template <typename E, size_t N>
bool enumFromName(const std::array<std::string_view, N>& names, std::string_view name, E& out) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

// A value past the table, such as Count, gives "?" rather than reading out of bounds. No table
// holds "?", so such a name is not accepted when read back.
template <typename E, size_t N>
std::string_view enumName(const std::array<std::string_view, N>& names, E value) {
    size_t i = static_cast<size_t>(value);
    return i < N ? names[i] : std::string_view("?");
}

// %.9g keeps every float bit-exact through the text round trip, so a replay sees the same values.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// Takes the whole string or nothing: "1.5x" stops at the x and is refused. `out` is written even
// when the result is false, so callers pass a value they can throw away.
bool toFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // The empty string needs its own test: strtof consumes nothing there, yet `end` already equals
    // the end of the text, so it would pass as 0.
    return !s.empty() && end == s.c_str() + s.size();
}

// Same whole-string rule as toFloat. Base 10 is fixed, so "010" is ten and "0x10" is refused at
// the x.
bool toInt(const std::string& s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end == s.c_str() + s.size();
}

}  // namespace

std::string_view keyName(Key key) { return enumName(kKeyNames, key); }

// There is no separate failure result: a name not in the table and the name "Unknown" both give
// Key::Unknown, which parseInputEvent treats as an error.
Key keyFromName(std::string_view name) {
    Key k = Key::Unknown;
    enumFromName(kKeyNames, name, k);
    return k;
}

std::string_view gamepadButtonName(GamepadButton b) { return enumName(kPadNames, b); }

bool gamepadButtonFromName(std::string_view name, GamepadButton& out) { return enumFromName(kPadNames, name, out); }

// The switch holds the keys whose label is not just their name in capitals; left and right
// modifiers share one label. The others are derived from keyName: Digit7 becomes "7", Space
// becomes "SPACE".
std::string keyLabel(Key key) {
    switch (key) {
        case Key::Escape:
            return "ESC";
        case Key::LeftShift:
        case Key::RightShift:
            return "SHIFT";
        case Key::LeftCtrl:
        case Key::RightCtrl:
            return "CTRL";
        case Key::LeftAlt:
        case Key::RightAlt:
            return "ALT";
        case Key::Backspace:
            return "BKSP";
        default:
            break;
    }
    std::string name(keyName(key));
    // rfind with position 0 matches only at the start of the name, and 5 is the length of "Digit".
    if (name.rfind("Digit", 0) == 0) return name.substr(5);
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The switch has no default, so a compiler that warns about unhandled enumerators will point out a
// newly added button. Count and out-of-range values end at "?".
std::string gamepadButtonLabel(GamepadButton b) {
    switch (b) {
        case GamepadButton::South:
            return "A";
        case GamepadButton::East:
            return "B";
        case GamepadButton::West:
            return "X";
        case GamepadButton::North:
            return "Y";
        case GamepadButton::Back:
            return "BACK";
        case GamepadButton::Start:
            return "START";
        case GamepadButton::Guide:
            return "GUIDE";
        case GamepadButton::LeftStick:
            return "L3";
        case GamepadButton::RightStick:
            return "R3";
        case GamepadButton::LeftShoulder:
            return "LB";
        case GamepadButton::RightShoulder:
            return "RB";
        case GamepadButton::DpadUp:
            return "D-PAD UP";
        case GamepadButton::DpadDown:
            return "D-PAD DOWN";
        case GamepadButton::DpadLeft:
            return "D-PAD LEFT";
        case GamepadButton::DpadRight:
            return "D-PAD RIGHT";
        case GamepadButton::Count:
            break;
    }
    return "?";
}

// A move to (10, 20) by (1.5, 0) becomes "mouse_move 10 20 1.5 0". Fields that the event's type
// does not use are left out, so they come back with their default values.
std::string formatInputEvent(const InputEvent& e) {
    using T = InputEventType;
    std::string pos = num(e.position.x) + " " + num(e.position.y);
    switch (e.type) {
        case T::KeyDown:
            return "key_down " + std::string(keyName(e.key));
        case T::KeyUp:
            return "key_up " + std::string(keyName(e.key));
        case T::MouseMove:
            return "mouse_move " + pos + " " + num(e.delta.x) + " " + num(e.delta.y);
        case T::MouseButtonDown:
            return "mouse_down " + std::string(enumName(kMouseNames, e.mouseButton)) + " " + pos;
        case T::MouseButtonUp:
            return "mouse_up " + std::string(enumName(kMouseNames, e.mouseButton)) + " " + pos;
        case T::MouseWheel:
            return "wheel " + num(e.delta.x) + " " + num(e.delta.y);
        case T::FingerDown:
            return "finger_down " + std::to_string(e.fingerId) + " " + pos;
        case T::FingerMove:
            return "finger_move " + std::to_string(e.fingerId) + " " + pos;
        case T::FingerUp:
            return "finger_up " + std::to_string(e.fingerId) + " " + pos;
        case T::GamepadAxisMove:
            return "pad_axis " + std::string(enumName(kAxisNames, e.axis)) + " " + num(e.value);
        case T::GamepadButtonDown:
            return "pad_down " + std::string(enumName(kPadNames, e.gamepadButton));
        case T::GamepadButtonUp:
            return "pad_up " + std::string(enumName(kPadNames, e.gamepadButton));
        case T::WindowResized:
            return "resize " + std::to_string(e.width) + " " + std::to_string(e.height);
        case T::FocusGained:
            return "focus_in";
        case T::FocusLost:
            return "focus_out";
        case T::QuitRequested:
            return "quit";
    }
    // Reached only when `type` holds a value outside the enumerators.
    return "quit";
}

// Splits the line into words, chooses a branch by verb and word count, and fills a local event.
// `out` is assigned only after every field has been read, so an early return cannot leave it half
// changed.
bool parseInputEvent(std::string_view line, InputEvent& out) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    if (w.empty()) return false;
    const std::string& verb = w[0];
    InputEvent e;
    // Counts the words after the verb and wants an exact match. This also guards the indexing in
    // each branch: "mouse_up Left 10" has two arguments instead of three, so it falls through to
    // the final else and w[3] is never touched.
    auto argc = [&](size_t n) { return w.size() == n + 1; };
    // Reads x at `at` and y in the word after it, so the branch's argc must cover at + 1.
    auto readPos = [&](size_t at) { return toFloat(w[at], e.position.x) && toFloat(w[at + 1], e.position.y); };
    long long id = 0;

    if ((verb == "key_down" || verb == "key_up") && argc(1)) {
        e = verb == "key_down" ? InputEvent::keyDown(keyFromName(w[1])) : InputEvent::keyUp(keyFromName(w[1]));
        // An unrecognised key name refuses the line instead of passing on an event with no key.
        if (e.key == Key::Unknown) return false;
    } else if (verb == "mouse_move" && argc(4)) {
        e.type = InputEventType::MouseMove;
        if (!readPos(1) || !toFloat(w[3], e.delta.x) || !toFloat(w[4], e.delta.y)) return false;
    } else if ((verb == "mouse_down" || verb == "mouse_up") && argc(3)) {
        e.type = verb == "mouse_down" ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp;
        if (!enumFromName(kMouseNames, w[1], e.mouseButton) || !readPos(2)) return false;
    } else if (verb == "wheel" && argc(2)) {
        e.type = InputEventType::MouseWheel;
        if (!toFloat(w[1], e.delta.x) || !toFloat(w[2], e.delta.y)) return false;
    } else if ((verb == "finger_down" || verb == "finger_move" || verb == "finger_up") && argc(3)) {
        e.type = verb == "finger_down"   ? InputEventType::FingerDown
                 : verb == "finger_move" ? InputEventType::FingerMove
                                         : InputEventType::FingerUp;
        // Read through a long long because toInt takes a reference to one, and int64_t may be a
        // different type on some platforms.
        if (!toInt(w[1], id) || !readPos(2)) return false;
        e.fingerId = id;
    } else if (verb == "pad_axis" && argc(2)) {
        e.type = InputEventType::GamepadAxisMove;
        if (!enumFromName(kAxisNames, w[1], e.axis) || !toFloat(w[2], e.value)) return false;
    } else if ((verb == "pad_down" || verb == "pad_up") && argc(1)) {
        e.type = verb == "pad_down" ? InputEventType::GamepadButtonDown : InputEventType::GamepadButtonUp;
        if (!enumFromName(kPadNames, w[1], e.gamepadButton)) return false;
    } else if (verb == "resize" && argc(2)) {
        long long width = 0, height = 0;
        // Both sizes must be at least 1, so a resize to nothing is refused.
        if (!toInt(w[1], width) || !toInt(w[2], height) || width <= 0 || height <= 0) return false;
        e = InputEvent::resized(static_cast<int>(width), static_cast<int>(height));
    } else if ((verb == "focus_in" || verb == "focus_out") && argc(0)) {
        e = InputEvent::focus(verb == "focus_in");
    } else if (verb == "quit" && argc(0)) {
        e = InputEvent::quit();
    } else {
        return false;
    }
    out = e;
    return true;
}

}  // namespace mc
