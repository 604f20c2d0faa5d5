#pragma once
// Devices made up in software that enter the game exactly where real ones do, through SDL's own
// event queue and the window's translation: a game controller (SDL's virtual joysticks) and
// finger events of a touch screen. Windowed tests and scripted window runs play with them.
#include <memory>
#include <string>

#include "engine/input/input_event.h"

namespace mc {

class Window;

class VirtualGamepad {
public:
    // Needs a window (its game-controller layer); null with the reason when SDL refuses.
    static std::unique_ptr<VirtualGamepad> attach(std::string& error);
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    // Sticks -1..1 (y down is positive, as on a real pad); triggers 0..1.
    bool setAxis(GamepadAxis axis, float value);
    bool setButton(GamepadButton button, bool down);

    struct Impl;

private:
    explicit VirtualGamepad(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// A touch screen's finger event (FingerDown, FingerMove or FingerUp) at window pixels, with the
// device's own finger id, pushed into SDL's queue. False with SDL's reason when it is refused.
bool pushTouchScreenFinger(const Window& window, InputEventType type, std::int64_t deviceFingerId, Vec2 pixels,
                           std::string& error);

// A keyboard's key going down or up, and the mouse moving by (dx, dy) pixels, pushed into SDL's
// queue as the keyboard and the mouse would. False with SDL's reason when refused, or for a key
// without a scancode.
bool pushKeyboardKey(Key key, bool down, std::string& error);
bool pushMouseMotion(const Window& window, Vec2 by, std::string& error);

}  // namespace mc
