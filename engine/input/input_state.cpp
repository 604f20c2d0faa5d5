/*
 * Folds a frame's input events into held state, one-frame edges and per-frame deltas. update
 * clears what belonged to the last frame, then passes each event to apply, which finds an edge by
 * comparing the event with the held bit before changing that bit. Held buttons, axis values, the
 * pointer position and live touches carry over between frames. Dead zones are worked out only when
 * a stick or trigger is read, so axes_ keeps the clamped raw values.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mc {

// frameEvents must not refer to this object's own stored lists, because beginFrame empties them
// before the loop runs.
void InputState::update(const std::vector<InputEvent>& frameEvents) {
    beginFrame();
    for (const InputEvent& e : frameEvents) apply(e);
    frameEvents_ = frameEvents;
    // Both lists start out equal; a caller that translated the keys replaces this one through
    // setDeviceEvents, which therefore has to come after update.
    deviceEvents_ = frameEvents;
}

void InputState::swallow(MouseButton b) {
    size_t i = index(b);
    // This also covers a second call during the same hold: both bits are already clear, and going
    // on would reset mouseSwallowed_, so a repeated down would count as a new press.
    if (!mouseDown_[i] && !mousePressed_[i]) return;
    // Still held: its release is swallowed too. A quick click already came up this frame, and the
    // next press is the game's again.
    mouseSwallowed_[i] = mouseDown_[i];
    mouseDown_[i] = false;
    mousePressed_[i] = false;
    mouseReleased_[i] = false;
}

void InputState::beginFrame() {
    keyPressed_.reset();
    keyReleased_.reset();
    mousePressed_.reset();
    mouseReleased_.reset();
    padPressed_.reset();
    padReleased_.reset();
    mouseDelta_ = {};
    wheelDelta_ = {};
    resized_ = false;
    frameEvents_.clear();
    deviceEvents_.clear();
    // Ended touches stay readable for the frame they ended in and go here. This must precede the
    // loop below, which would turn them Stationary and leave them in the list.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
}

namespace {

// A stick or trigger this far from rest is held by a hand, not drifting.
constexpr float kDeviceSwitchAxis = 0.5f;

// Releases name no device, so letting go of a key after touching the screen does not switch back
// to the keyboard.
std::optional<InputDevice> deviceOf(const InputEvent& e) {
    using T = InputEventType;
    switch (e.type) {
        case T::KeyDown:
        case T::MouseButtonDown:
        case T::MouseWheel:
            return InputDevice::KeyboardMouse;
        case T::MouseMove:
            if (e.delta.x != 0.0f || e.delta.y != 0.0f) return InputDevice::KeyboardMouse;
            return std::nullopt;
        case T::FingerDown:
            return InputDevice::Touch;
        case T::GamepadButtonDown:
            return InputDevice::Gamepad;
        case T::GamepadAxisMove:
            // The sign is dropped so both directions count: -0.7 switches, while 0.3 does not,
            // although it is past the default dead zone.
            if (std::abs(e.value) >= kDeviceSwitchAxis) return InputDevice::Gamepad;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

void InputState::apply(const InputEvent& e) {
    using T = InputEventType;
    if (std::optional<InputDevice> d = deviceOf(e)) device_ = *d;
    // The newest touch of a finger: an id may end and begin again within one frame.
    auto findTouch = [&](std::int64_t id) {
        auto it = std::find_if(touches_.rbegin(), touches_.rend(), [&](const Touch& t) { return t.fingerId == id; });
        // base() points one element past the one the reverse iterator names, hence the step back.
        return it == touches_.rend() ? touches_.end() : std::prev(it.base());
    };
    switch (e.type) {
        case T::KeyDown:
            // Auto-repeat and duplicated downs must not make a second edge.
            if (!keyDown_[index(e.key)]) keyPressed_[index(e.key)] = true;
            keyDown_[index(e.key)] = true;
            break;
        case T::KeyUp:
            if (keyDown_[index(e.key)]) keyReleased_[index(e.key)] = true;
            keyDown_[index(e.key)] = false;
            break;
        case T::MouseMove:
            mousePosition_ = e.position;
            mouseDelta_ = mouseDelta_ + e.delta;
            break;
        case T::MouseButtonDown:
            mousePosition_ = e.position;
            if (mouseSwallowed_[index(e.mouseButton)]) break;
            if (!mouseDown_[index(e.mouseButton)]) mousePressed_[index(e.mouseButton)] = true;
            mouseDown_[index(e.mouseButton)] = true;
            break;
        case T::MouseButtonUp:
            mousePosition_ = e.position;
            if (mouseSwallowed_[index(e.mouseButton)]) {
                mouseSwallowed_[index(e.mouseButton)] = false;
                break;
            }
            if (mouseDown_[index(e.mouseButton)]) mouseReleased_[index(e.mouseButton)] = true;
            mouseDown_[index(e.mouseButton)] = false;
            break;
        case T::MouseWheel:
            wheelDelta_ = wheelDelta_ + e.delta;
            break;
        case T::FingerDown: {
            auto it = findTouch(e.fingerId);
            // A touch that ended this frame does not block a new one: down, up, down of one finger
            // leaves two entries, Ended then Began.
            if (it != touches_.end() && it->phase != TouchPhase::Ended) break;  // a repeated down: keep the touch
            touches_.push_back({e.fingerId, e.position, e.position, {}, TouchPhase::Began});
            break;
        }
        case T::FingerMove: {
            auto it = findTouch(e.fingerId);
            if (it == touches_.end() || it->phase == TouchPhase::Ended) break;
            // Must run before position is overwritten. Moves add up: x going 100, 110, 125 in one
            // frame gives 10 + 15 = 25.
            it->delta = it->delta + (e.position - it->position);
            it->position = e.position;
            // Began outlasts moves in the same frame, so readers still see the touch start.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            break;
        }
        case T::FingerUp: {
            auto it = findTouch(e.fingerId);
            if (it == touches_.end() || it->phase == TouchPhase::Ended) break;
            it->delta = it->delta + (e.position - it->position);
            it->position = e.position;
            // Replaces even Began, so a tap that fits in one frame is seen only as Ended.
            it->phase = TouchPhase::Ended;
            break;
        }
        case T::GamepadAxisMove:
            axes_[index(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
            break;
        case T::GamepadButtonDown:
            if (!padDown_[index(e.gamepadButton)]) padPressed_[index(e.gamepadButton)] = true;
            padDown_[index(e.gamepadButton)] = true;
            break;
        case T::GamepadButtonUp:
            if (padDown_[index(e.gamepadButton)]) padReleased_[index(e.gamepadButton)] = true;
            padDown_[index(e.gamepadButton)] = false;
            break;
        case T::WindowResized:
            resized_ = true;
            windowWidth_ = e.width;
            windowHeight_ = e.height;
            break;
        case T::FocusGained:
        case T::FocusLost:
            focused_ = e.type == T::FocusGained;
            break;
        case T::QuitRequested:
            quit_ = true;
            break;
    }
}

std::optional<Touch> InputState::touch(std::int64_t fingerId) const {
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it)
        if (it->fingerId == fingerId) return *it;
    return std::nullopt;
}

Vec2 InputState::applyStickDeadZone(Vec2 raw) const {
    float len = raw.length();
    if (len <= deadZone_ || len < 1e-6f) return {};
    // With a dead zone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5. A corner push of (1, 1) is
    // about 1.41 long and is capped at 1. The zone has to stay below 1 for the divisor to be
    // positive.
    float scaled = std::min(1.0f, (len - deadZone_) / (1.0f - deadZone_));
    return raw * (scaled / len);
}

float InputState::applyTriggerDeadZone(float raw) const {
    if (raw <= deadZone_) return 0.0f;
    return std::min(1.0f, (raw - deadZone_) / (1.0f - deadZone_));
}

}  // namespace mc
