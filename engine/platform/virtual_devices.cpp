/*
 * Feeds made-up input into SDL so that it comes back out of SDL's event queue like input from
 * hardware. The gamepad is a virtual joystick that SDL treats as a game controller; it is
 * attached, opened, driven through its axes and buttons, and finally closed and detached. Fingers,
 * keys and mouse motion need no device: a zeroed SDL_Event is filled in and pushed. The small
 * mapping functions run the opposite way to those in window.cpp, whose pollEvents turns the queued
 * events into the game's own.
 */
#include "engine/platform/virtual_devices.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/window.h"

namespace mc {

// Exists only for a gamepad that attached and opened, so the methods use the joystick without a
// null check. The instance id stays with the device for its lifetime, while the index is just its
// place in SDL's current list.
struct VirtualGamepad::Impl {
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID instance = -1;
};

std::unique_ptr<VirtualGamepad> VirtualGamepad::attach(std::string& error) {
    // Zeroed first because SDL reads the whole description, including ids, masks and callbacks
    // that are not set here.
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // SDL maps a virtual controller's axes and buttons in its own controller order.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Mutant City virtual gamepad";
    auto impl = std::make_unique<Impl>();
    impl->deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (impl->deviceIndex < 0) {
        error = std::string("no virtual gamepad: ") + SDL_GetError();
        return nullptr;
    }
    // The index is used at once, before the device list can change; later lookups go by instance
    // id.
    impl->joystick = SDL_JoystickOpen(impl->deviceIndex);
    if (!impl->joystick) {
        error = std::string("the virtual gamepad could not be opened: ") + SDL_GetError();
        // Without an open joystick no VirtualGamepad will exist to detach the device in its
        // destructor, so it has to go here.
        SDL_JoystickDetachVirtual(impl->deviceIndex);
        return nullptr;
    }
    impl->instance = SDL_JoystickInstanceID(impl->joystick);
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<VirtualGamepad>(new VirtualGamepad(std::move(impl)));
}

VirtualGamepad::VirtualGamepad(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Closes the handle first, then removes the device itself. If SDL no longer lists the instance,
// the loop ends without detaching anything.
VirtualGamepad::~VirtualGamepad() {
    SDL_JoystickClose(impl_->joystick);
    // Its index may have moved if other devices came and went: find it by instance.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == impl_->instance) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
}

namespace {
// Anything unlisted becomes SDL_CONTROLLER_AXIS_INVALID, which is -1 and so matches none of the
// axes the device was given.
SDL_GameControllerAxis sdlAxis(GamepadAxis a) {
    switch (a) {
        case GamepadAxis::LeftX:
            return SDL_CONTROLLER_AXIS_LEFTX;
        case GamepadAxis::LeftY:
            return SDL_CONTROLLER_AXIS_LEFTY;
        case GamepadAxis::RightX:
            return SDL_CONTROLLER_AXIS_RIGHTX;
        case GamepadAxis::RightY:
            return SDL_CONTROLLER_AXIS_RIGHTY;
        case GamepadAxis::LeftTrigger:
            return SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        case GamepadAxis::RightTrigger:
            return SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        default:
            return SDL_CONTROLLER_AXIS_INVALID;
    }
}

// Face buttons are matched by position: South is SDL's A, East B, West X and North Y.
// padButtonFromSdl in window.cpp undoes exactly this table, so a change here needs the same change
// there.
SDL_GameControllerButton sdlButton(GamepadButton b) {
    switch (b) {
        case GamepadButton::South:
            return SDL_CONTROLLER_BUTTON_A;
        case GamepadButton::East:
            return SDL_CONTROLLER_BUTTON_B;
        case GamepadButton::West:
            return SDL_CONTROLLER_BUTTON_X;
        case GamepadButton::North:
            return SDL_CONTROLLER_BUTTON_Y;
        case GamepadButton::Back:
            return SDL_CONTROLLER_BUTTON_BACK;
        case GamepadButton::Start:
            return SDL_CONTROLLER_BUTTON_START;
        case GamepadButton::Guide:
            return SDL_CONTROLLER_BUTTON_GUIDE;
        case GamepadButton::LeftStick:
            return SDL_CONTROLLER_BUTTON_LEFTSTICK;
        case GamepadButton::RightStick:
            return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
        case GamepadButton::LeftShoulder:
            return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        case GamepadButton::RightShoulder:
            return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
        case GamepadButton::DpadUp:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case GamepadButton::DpadDown:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case GamepadButton::DpadLeft:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case GamepadButton::DpadRight:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        default:
            return SDL_CONTROLLER_BUTTON_INVALID;
    }
}
}  // namespace

// Out-of-range values are clamped before scaling, so the cast to Sint16 cannot overflow. A trigger
// at 0 gives -32768 and at 1 gives 32767; a stick at -1 gives -32767 and at 0.5 gives 16383. False
// means SDL refused the value.
bool VirtualGamepad::setAxis(GamepadAxis axis, float value) {
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // A virtual trigger's raw axis spans the whole range: -32768 released, 32767 pulled.
    float raw =
        trigger ? std::clamp(value, 0.0f, 1.0f) * 65535.0f - 32768.0f : std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    return SDL_JoystickSetVirtualAxis(impl_->joystick, sdlAxis(axis), static_cast<Sint16>(raw)) == 0;
}

bool VirtualGamepad::setButton(GamepadButton button, bool down) {
    return SDL_JoystickSetVirtualButton(impl_->joystick, sdlButton(button), down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

// Any type other than FingerDown or FingerMove is sent as a finger going up. The window passes on
// a move or an up only for a finger id it has seen go down, so push the FingerDown first.
bool pushTouchScreenFinger(const Window& window, InputEventType type, std::int64_t deviceFingerId, Vec2 pixels,
                           std::string& error) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type == InputEventType::FingerDown   ? SDL_FINGERDOWN
             : type == InputEventType::FingerMove ? SDL_FINGERMOTION
                                                  : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = deviceFingerId;
    // SDL carries finger positions as fractions of the window: x 320 in a drawable 1280 wide
    // becomes 0.25. The max with 1 keeps a zero-sized drawable from causing a division by zero.
    e.tfinger.x = pixels.x / static_cast<float>(std::max(1, window.pixelWidth()));
    e.tfinger.y = pixels.y / static_cast<float>(std::max(1, window.pixelHeight()));
    e.tfinger.pressure = type == InputEventType::FingerUp ? 0.0f : 1.0f;
    // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter dropped it
    // and a negative value is an error.
    if (SDL_PushEvent(&e) == 1) return true;
    error = std::string("the finger event was refused: ") + SDL_GetError();
    return false;
}

namespace {

// Letters, the digits 1 to 9 and F1 to F12 are computed as offsets, which relies on both enums
// keeping those runs consecutive: Key::C is two past Key::A, so it gives SDL_SCANCODE_A + 2. Zero
// is handled apart because SDL places it after 9. Keys without an entry, such as Backspace or the
// Ctrl and Alt keys, give SDL_SCANCODE_UNKNOWN.
SDL_Scancode scancodeOf(Key key) {
    int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z)
        return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (k - static_cast<int>(Key::A)));
    if (key == Key::Digit0) return SDL_SCANCODE_0;
    if (key >= Key::Digit1 && key <= Key::Digit9)
        return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (k - static_cast<int>(Key::Digit1)));
    if (key >= Key::F1 && key <= Key::F12)
        return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (k - static_cast<int>(Key::F1)));
    switch (key) {
        case Key::Up:
            return SDL_SCANCODE_UP;
        case Key::Down:
            return SDL_SCANCODE_DOWN;
        case Key::Left:
            return SDL_SCANCODE_LEFT;
        case Key::Right:
            return SDL_SCANCODE_RIGHT;
        case Key::Space:
            return SDL_SCANCODE_SPACE;
        case Key::Escape:
            return SDL_SCANCODE_ESCAPE;
        case Key::Enter:
            return SDL_SCANCODE_RETURN;
        case Key::Tab:
            return SDL_SCANCODE_TAB;
        case Key::LeftShift:
            return SDL_SCANCODE_LSHIFT;
        default:
            return SDL_SCANCODE_UNKNOWN;
    }
}

}  // namespace

// Only the scancode identifies the key; the keysym's sym and modifiers stay zero. The repeat count
// stays zero too, otherwise pollEvents would drop the event as auto-repeat.
bool pushKeyboardKey(Key key, bool down, std::string& error) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancodeOf(key);
    if (e.key.keysym.scancode == SDL_SCANCODE_UNKNOWN) {
        error = "no keyboard key for " + std::string(keyName(key));
        return false;
    }
    if (SDL_PushEvent(&e) == 1) return true;
    error = std::string("the key event was refused: ") + SDL_GetError();
    return false;
}

// The position is the middle of the drawable plus the movement, worked out afresh on each call and
// not accumulated: (10, -5) in 1280x720 gives position (650, 355). Fractions are cut towards zero,
// so a movement of 0.9 pixels arrives as 0.
bool pushMouseMotion(const Window& window, Vec2 by, std::string& error) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = window.pixelWidth() / 2 + static_cast<int>(by.x);
    e.motion.y = window.pixelHeight() / 2 + static_cast<int>(by.y);
    e.motion.xrel = static_cast<int>(by.x);
    e.motion.yrel = static_cast<int>(by.y);
    if (SDL_PushEvent(&e) == 1) return true;
    error = std::string("the mouse event was refused: ") + SDL_GetError();
    return false;
}

}  // namespace mc
