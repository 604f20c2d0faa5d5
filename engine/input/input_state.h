#pragma once
// What the devices look like during one frame, built from that frame's events. Edges
// (pressedThisFrame / releasedThisFrame) last exactly one frame: a tap that goes down and up
// between two frames reports both edges, and isDown false.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input_event.h"

namespace mc {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

// The kind of device the player used last. The HUD follows it: the touch layer shows only for a
// touch screen, and button prompts name the gamepad's buttons while a gamepad is in use.
enum class InputDevice : std::uint8_t { Touch, KeyboardMouse, Gamepad };

struct Touch {
    std::int64_t fingerId = 0;
    Vec2 position;       // window pixels
    Vec2 startPosition;  // where the finger went down
    Vec2 delta;          // movement during this frame
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    // Sticks report zero inside this radius and are rescaled outside it, so a stick just past
    // the dead zone starts from zero instead of jumping; triggers use the same threshold.
    static constexpr float kDefaultDeadZone = 0.2f;

    // Ends the previous frame (clears edges and per-frame deltas, drops ended touches), then
    // applies the events in order. A running game calls this once a frame, from InputSystem.
    void update(const std::vector<InputEvent>& frameEvents);
    void beginFrame();
    void apply(const InputEvent& e);
    // This frame's events in the order they came, for the UI's pointer and shortcut dispatch.
    const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }
    // The same events with the keys the player pressed, before key binding translated them: what
    // a "press the key to bind" prompt listens to.
    const std::vector<InputEvent>& deviceEvents() const { return deviceEvents_; }
    void setDeviceEvents(std::vector<InputEvent> events) { deviceEvents_ = std::move(events); }

    // Something above the game took this press (a button's key shortcut): game code sees no edge.
    void consumePress(Key k) { keyPressed_[index(k)] = false; }
    void consumePress(GamepadButton b) { padPressed_[index(b)] = false; }
    // A click the platform used for itself (capturing the mouse): the button reads as up, with
    // no edges, until it is really released.
    void swallow(MouseButton b);
    // The frame's relative motion is dropped (the mouse was just captured: how it moved to the
    // click, or what the pointer lock's own warp reports, is no look).
    void discardMouseMotion() { mouseDelta_ = {}; }

    bool isDown(Key k) const { return keyDown_[index(k)]; }
    bool pressedThisFrame(Key k) const { return keyPressed_[index(k)]; }
    bool releasedThisFrame(Key k) const { return keyReleased_[index(k)]; }
    bool anyKeyPressedThisFrame() const { return keyPressed_.any(); }

    bool isDown(MouseButton b) const { return mouseDown_[index(b)]; }
    bool pressedThisFrame(MouseButton b) const { return mousePressed_[index(b)]; }
    bool releasedThisFrame(MouseButton b) const { return mouseReleased_[index(b)]; }
    Vec2 mousePosition() const { return mousePosition_; }
    // Sum of relative motion this frame; under pointer lock this is the only useful mouse value.
    Vec2 mouseDelta() const { return mouseDelta_; }
    Vec2 wheelDelta() const { return wheelDelta_; }

    // Touches in the order their fingers went down, including those that ended this frame.
    // touch(id) gives the newest touch of that finger.
    const std::vector<Touch>& touches() const { return touches_; }
    std::optional<Touch> touch(std::int64_t fingerId) const;

    void setDeadZone(float radius) { deadZone_ = radius; }
    float deadZone() const { return deadZone_; }
    Vec2 leftStick() const { return applyStickDeadZone({axes_[0], axes_[1]}); }
    Vec2 rightStick() const { return applyStickDeadZone({axes_[2], axes_[3]}); }
    float leftTrigger() const { return applyTriggerDeadZone(axes_[4]); }
    float rightTrigger() const { return applyTriggerDeadZone(axes_[5]); }
    float rawAxis(GamepadAxis a) const { return axes_[static_cast<size_t>(a)]; }
    bool isDown(GamepadButton b) const { return padDown_[index(b)]; }
    bool pressedThisFrame(GamepadButton b) const { return padPressed_[index(b)]; }
    bool releasedThisFrame(GamepadButton b) const { return padReleased_[index(b)]; }

    // Set by the last event that only a player's hand makes: a finger, a key, a mouse button or a
    // mouse that really moved, a gamepad button or a stick pushed well past its dead zone (a
    // resting stick's noise switches nothing). Kept from frame to frame.
    InputDevice activeDevice() const { return device_; }
    void setActiveDevice(InputDevice d) { device_ = d; }

    bool resizedThisFrame() const { return resized_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // Whether the window has the keyboard focus; a run starts focused.
    bool focused() const { return focused_; }
    // Stays set once requested: the close button is not an edge the game may miss.
    bool quitRequested() const { return quit_; }

    // Radial dead zone with rescaling; the result's length never exceeds 1.
    Vec2 applyStickDeadZone(Vec2 raw) const;
    float applyTriggerDeadZone(float raw) const;

private:
    template <typename E>
    static size_t index(E e) {
        return static_cast<size_t>(e);
    }

    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr size_t kMouse = static_cast<size_t>(MouseButton::Count);
    static constexpr size_t kPad = static_cast<size_t>(GamepadButton::Count);

    std::bitset<kKeys> keyDown_, keyPressed_, keyReleased_;
    std::bitset<kMouse> mouseDown_, mousePressed_, mouseReleased_, mouseSwallowed_;
    std::bitset<kPad> padDown_, padPressed_, padReleased_;
    Vec2 mousePosition_, mouseDelta_, wheelDelta_;
    std::vector<Touch> touches_;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes_{};
    float deadZone_ = kDefaultDeadZone;
    bool resized_ = false;
    InputDevice device_ = InputDevice::Touch;
    int windowWidth_ = 0, windowHeight_ = 0;
    bool focused_ = true;
    bool quit_ = false;
    std::vector<InputEvent> frameEvents_, deviceEvents_;
};

}  // namespace mc
