/*
 * Owns the SDL window, its OpenGL context and the open gamepads, and translates SDL's event queue
 * into InputEvents. Window::create brings these up in a fixed order, and Impl's destructor takes
 * them down again, also when creation stops halfway. After that the caller polls events and swaps
 * buffers. Polling also keeps the pad and finger tables in Impl up to date, so hot-plugging and
 * finger numbering depend on it being called. The display methods mostly ask SDL for the current
 * state; what is remembered here is the windowed size to return to and the vsync setting.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/log.h"

namespace mc {

namespace {

// Letters, digits and function keys are mapped by offset, so Key must keep A to Z, Digit1 to
// Digit9 and F1 to F12 consecutive, as SDL does. Scancodes name physical positions, so the result
// does not change with the keyboard layout. Unmapped keys give Key::Unknown, which pollEvents
// drops.
Key keyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9, 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    // The number pad's digits are the same keys as the digit row's (SDL orders them 1..9, 0 too).
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
        case SDL_SCANCODE_0:
        case SDL_SCANCODE_KP_0:
            return Key::Digit0;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        default:
            return Key::Unknown;
    }
}

// Returns false and leaves out unset for other buttons, such as the side buttons, so a caller must
// check the result before reading it.
bool mouseButtonFromSdl(Uint8 b, MouseButton& out) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            out = MouseButton::Left;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = MouseButton::Middle;
            return true;
        case SDL_BUTTON_RIGHT:
            out = MouseButton::Right;
            return true;
        default:
            return false;
    }
}

// Names the face buttons by position, so SDL's A, the lower one, is South whatever is printed on
// the pad. Buttons outside the table, such as paddles, return false and leave out unset.
bool padButtonFromSdl(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            out = GamepadButton::Guide;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStick;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

// Like the button tables, leaves out unset when it returns false.
bool padAxisFromSdl(Uint8 a, GamepadAxis& out) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = GamepadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = GamepadAxis::RightY;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = GamepadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = GamepadAxis::RightTrigger;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Holds one reference on SDL's video subsystem from the start, so it may be created only after
// SDL_INIT_VIDEO has succeeded. The destructor gives that reference back unconditionally.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Keyed by instance id, which is what SDL reports on removal; a device index would shift as
    // pads come and go. The map owns one open reference for each pad in it.
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::map<SDL_FingerID, std::int64_t> fingers;  // the device's id -> the game's small id
    // The size to restore on leaving full screen.
    int windowedWidth = 0, windowedHeight = 0;
    bool vsync = false;
    // True only if the controller subsystem started; it decides whether the destructor has a
    // matching quit to make.
    bool padsAvailable = false;

    // Pads are closed before their subsystem stops, and the context goes before the window it was
    // made for. The null checks let a half-built Impl be destroyed, which the early returns in
    // create rely on.
    ~Impl() {
        for (auto& [id, pad] : pads) SDL_GameControllerClose(pad);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (padsAvailable) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Takes a device index, unlike closePad, which takes an instance id. Joysticks that SDL has no
    // controller mapping for are ignored.
    void openPad(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex)) return;
        SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
        if (!pad) {
            log::warning(std::string("gamepad could not be opened: ") + SDL_GetError());
            return;
        }
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // A pad present at start-up is opened by create and can be announced again by a
        // device-added event. SDL counts opens of the same device, so this close gives back only
        // the extra reference and the stored pad stays open.
        if (pads.count(id)) {
            SDL_GameControllerClose(pad);
            return;
        }
        pads[id] = pad;
        const char* name = SDL_GameControllerName(pad);
        log::info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
    }

    // An id that is not in the map is ignored, for instance that of a pad that could not be
    // opened.
    void closePad(SDL_JoystickID id) {
        auto it = pads.find(id);
        if (it == pads.end()) return;
        SDL_GameControllerClose(it->second);
        pads.erase(it);
        log::info("gamepad disconnected");
    }

    // The game numbers fingers 0, 1, 2... while they touch (the lowest free number for a new one),
    // whatever the device calls them: device ids can be any 64-bit value, and pointer ids in the
    // UI are small ints.
    std::int64_t fingerDown(SDL_FingerID device) {
        // A second down for a finger already touching keeps its number.
        if (auto it = fingers.find(device); it != fingers.end()) return it->second;
        // Searches upwards from 0 for a number not in use: with 0, 1 and 2 touching, lifting 1
        // makes the next new finger 1 again and not 3. The search ends because the map is finite.
        std::int64_t id = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == id; })) ++id;
        fingers[device] = id;
        return id;
    }
    // False when no down was recorded for this finger; out is then left as it was.
    bool fingerId(SDL_FingerID device, std::int64_t& out) const {
        auto it = fingers.find(device);
        if (it == fingers.end()) return false;
        out = it->second;
        return true;
    }

    // SDL gives finger positions as fractions of the window, so (0.25, 0.5) in a 1280x720 window
    // becomes (320, 360), the same units as the mouse positions.
    Vec2 fingerPixels(float nx, float ny) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return {nx * static_cast<float>(w), ny * static_cast<float>(h)};
    }
};

// On failure the window is null and the error says which step failed. The order matters: video
// first, then the GL attributes, the window, its context, and last what needs that context to be
// current.
WindowResult Window::create(const WindowConfig& config) {
    // Without this a touch screen also makes mouse events and one finger counts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {nullptr, std::string("no display for a window: ") + SDL_GetError()};
    // Without a display SDL falls back to its offscreen driver: a window nobody can see. That is
    // what tests ask for by name (SDL_VIDEODRIVER=offscreen); a player gets told instead.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Offscreen and dummy drivers are accepted only when the environment names that same driver.
    // With the variable unset, a fallback to "offscreen" is refused; with it set to "offscreen",
    // the window is created.
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") &&
        !(requested && std::string(requested) == driver)) {
        // No Impl exists yet to release the video subsystem, so it is done by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr, "no display for a window (no X11 or Wayland display found)"};
    }
    // From here on each early return destroys impl, which undoes whatever was already set up. The
    // error text is copied from SDL before that clean-up runs.
    auto impl = std::make_unique<Impl>();
    // The game plays without gamepads; a machine without the joystick layer is no reason to stop.
    impl->padsAvailable = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!impl->padsAvailable) log::warning(std::string("gamepads unavailable: ") + SDL_GetError());
    // SDL chooses the window's pixel format from these attributes, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                    config.height, flags);
    if (!impl->window) return {nullptr, std::string("window could not be created: ") + SDL_GetError()};
    // Stored even when starting in full screen, so that the first switch back to a window has a
    // size to use.
    impl->windowedWidth = config.width;
    impl->windowedHeight = config.height;
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context)
        return {nullptr, std::string("OpenGL 3.3 core context could not be created: ") + SDL_GetError()};
    if (SDL_GL_MakeCurrent(impl->window, impl->context) != 0)
        return {nullptr, std::string("OpenGL context could not be made current: ") + SDL_GetError()};

    std::unique_ptr<Window> window(new Window(std::move(impl)));
    // The swap interval belongs to the current context, so this cannot come before
    // SDL_GL_MakeCurrent. A refusal is logged and does not stop creation.
    window->setVSync(config.vsync);
    // Opens the pads that are already plugged in; later ones arrive through pollEvents.
    if (window->impl_->padsAvailable)
        for (int i = 0; i < SDL_NumJoysticks(); ++i) window->impl_->openPad(i);
    log::info("window " + std::to_string(window->pixelWidth()) + "x" + std::to_string(window->pixelHeight()) + " on " +
              SDL_GetCurrentVideoDriver() + ", GL: " + window->glRenderer());
    return {std::move(window), ""};
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

// Drains the queue without waiting and returns the events in SDL's order, empty when nothing
// happened. Gamepad connections are handled on the spot and produce no InputEvent.
std::vector<InputEvent> Window::pollEvents() {
    std::vector<InputEvent> out;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                out.push_back(InputEvent::quit());
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // SDL marks auto-repeated downs with a non-zero repeat, so holding a key yields a
                // single keyDown.
                if (ev.key.repeat) break;
                Key k = keyFromScancode(ev.key.keysym.scancode);
                if (k == Key::Unknown) break;
                out.push_back(ev.type == SDL_KEYDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
                break;
            }
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                out.push_back(
                    InputEvent::mouseMove({static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)},
                                          {static_cast<float>(ev.motion.xrel), static_cast<float>(ev.motion.yrel)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                MouseButton b;
                // The touch check comes first; b is read only after mouseButtonFromSdl has set it.
                if (ev.button.which == SDL_TOUCH_MOUSEID || !mouseButtonFromSdl(ev.button.button, b)) break;
                Vec2 pos{static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
                out.push_back(ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::mouseDown(b, pos)
                                                             : InputEvent::mouseUp(b, pos));
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
                // With "natural" scrolling SDL reports the axes reversed and marks them flipped.
                // Negating brings them back to the usual direction: a flipped preciseY of 1
                // becomes -1.
                float sign = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                out.push_back(InputEvent::mouseWheel({ev.wheel.preciseX * sign, ev.wheel.preciseY * sign}));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Vec2 pos = impl_->fingerPixels(ev.tfinger.x, ev.tfinger.y);
                std::int64_t id = 0;
                if (ev.type == SDL_FINGERDOWN) {
                    out.push_back(InputEvent::fingerDown(impl_->fingerDown(ev.tfinger.fingerId), pos));
                } else if (impl_->fingerId(ev.tfinger.fingerId, id)) {  // a finger seen going down
                    out.push_back(ev.type == SDL_FINGERMOTION ? InputEvent::fingerMove(id, pos)
                                                              : InputEvent::fingerUp(id, pos));
                    // Erased only after the up event has been given its number; from then on the
                    // next new finger may take it.
                    if (ev.type == SDL_FINGERUP) impl_->fingers.erase(ev.tfinger.fingerId);
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // For an added device, which is an index into SDL's current list; for a removed
                // one it is the instance id. The two must not be swapped.
                impl_->openPad(ev.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                impl_->closePad(ev.cdevice.which);
                break;
            case SDL_CONTROLLERAXISMOTION: {
                GamepadAxis a;
                if (!padAxisFromSdl(ev.caxis.axis, a)) break;
                // SDL's range is lopsided: -32768 / 32767 is slightly below -1, and the clamp cuts
                // it to exactly -1. Triggers come from the controller layer as 0 to 32767 and so
                // end up in 0 to 1.
                float v = std::clamp(static_cast<float>(ev.caxis.value) / 32767.0f, -1.0f, 1.0f);
                // The pad's id is not passed on, so input from several pads merges into one
                // stream.
                out.push_back(InputEvent::gamepadAxis(a, v));
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                GamepadButton b;
                if (!padButtonFromSdl(ev.cbutton.button, b)) break;
                out.push_back(ev.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::gamepadDown(b)
                                                                  : InputEvent::gamepadUp(b));
                break;
            }
            case SDL_WINDOWEVENT:
                // Sent for resizes by the user and by the program alike. The drawable size is
                // asked for afresh because the event itself carries window coordinates, which can
                // differ on a high-DPI display.
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    out.push_back(InputEvent::resized(pixelWidth(), pixelHeight()));
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                         ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    out.push_back(InputEvent::focus(ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED));
                break;
            default:
                break;
        }
    }
    return out;
}

void Window::swap() { SDL_GL_SwapWindow(impl_->window); }

int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return h;
}

// An unknown display index is negative on error and becomes 0, the first display. If the desktop
// mode cannot be read, the drawable width stands in for it.
int Window::displayWidth() const {
    SDL_DisplayMode mode;
    int display = std::max(0, SDL_GetWindowDisplayIndex(impl_->window));
    return SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.w : pixelWidth();
}

int Window::displayHeight() const {
    SDL_DisplayMode mode;
    int display = std::max(0, SDL_GetWindowDisplayIndex(impl_->window));
    return SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.h : pixelHeight();
}

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

// SDL's desktop flag contains the plain full-screen bit (0x1001 against 0x0001), so the desktop
// case must be tested first and against the whole mask. A test for any common bit would report
// both kinds as 1.
int Window::fullscreenKind() const {
    Uint32 flags = SDL_GetWindowFlags(impl_->window);
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) return 1;
    return (flags & SDL_WINDOW_FULLSCREEN) ? 2 : 0;
}

// SDL lists a size once for each refresh rate and pixel format, so 1920x1080 at 60 and 144 Hz
// would show up twice; only the first is kept, in SDL's order. If the count fails it is negative,
// the loop does not run and the list is empty.
std::vector<std::pair<int, int>> Window::displayModes() const {
    std::vector<std::pair<int, int>> out;
    int display = std::max(0, SDL_GetWindowDisplayIndex(impl_->window));
    int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        std::pair<int, int> size{mode.w, mode.h};
        if (std::find(out.begin(), out.end(), size) == out.end()) out.push_back(size);
    }
    return out;
}

// Either kind of full screen counts as on, so from a display mode of its own this goes back to a
// window.
void Window::toggleFullscreen() { setFullscreen(!isFullscreen()); }

void Window::setFullscreen(bool on) {
    // Desktop full screen is the one this switches to; from a display mode of its own it goes too.
    if (on ? fullscreenKind() == 1 : !isFullscreen()) return;
    // The size is saved only while still windowed; going from one kind of full screen to the other
    // would otherwise overwrite it with the screen's size.
    if (on && !isFullscreen()) SDL_GetWindowSize(impl_->window, &impl_->windowedWidth, &impl_->windowedHeight);
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warning(std::string("fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    // Comes after the switch has succeeded, so the size applies to the window and not to full
    // screen.
    if (!on) SDL_SetWindowSize(impl_->window, impl_->windowedWidth, impl_->windowedHeight);
}

// True means the requested kind of mode was set. In full screen the size obtained may differ from
// the one asked for, since SDL picks the nearest mode.
bool Window::setResolution(int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0) {
        log::warning("resolution " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return false;
    }
    if (!fullscreen) {
        if (isFullscreen() && SDL_SetWindowFullscreen(impl_->window, 0) != 0) {
            log::warning(std::string("leaving fullscreen failed: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowSize(impl_->window, width, height);
        // Remembered so that a later trip through full screen returns to this size.
        impl_->windowedWidth = width;
        impl_->windowedHeight = height;
        return true;
    }
    // Format and refresh rate stay zero, which leaves their choice to SDL.
    SDL_DisplayMode want{}, got{};
    want.w = width;
    want.h = height;
    int display = std::max(0, SDL_GetWindowDisplayIndex(impl_->window));
    // SDL looks for modes at least as large as the request, so 5000x3000 on a display whose
    // largest mode is 1920x1080 finds none. The window then goes to desktop full screen, and false
    // tells the caller that the requested size was not set.
    if (!SDL_GetClosestDisplayMode(display, &want, &got)) {
        log::warning("no display mode close to " + std::to_string(width) + "x" + std::to_string(height) +
                     ", using the desktop size");
        setFullscreen(true);
        return false;
    }
    // The mode is chosen before the switch, because SDL applies the window's stored mode when it
    // enters this kind of full screen.
    if (SDL_SetWindowDisplayMode(impl_->window, &got) != 0 ||
        SDL_SetWindowFullscreen(impl_->window, SDL_WINDOW_FULLSCREEN) != 0) {
        log::warning(std::string("fullscreen mode change failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Window::setVSync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) {
        log::warning(std::string("vsync ") + (on ? "on" : "off") + " refused by the driver: " + SDL_GetError());
        // After a refusal the driver's actual setting is stored, so vsync() reports what is in
        // force and not what was asked for. Adaptive sync (-1) counts as on.
        impl_->vsync = SDL_GL_GetSwapInterval() != 0;
        return false;
    }
    impl_->vsync = on;
    return true;
}

bool Window::vsync() const { return impl_->vsync; }

// Relative mouse mode is a setting of SDL as a whole, not of one window. pointerLocked asks SDL
// each time, so a failed switch is not reported as a lock.
void Window::setPointerLock(bool on) {
    if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) != 0)
        log::warning(std::string("pointer lock not available: ") + SDL_GetError());
}

bool Window::pointerLocked() const { return SDL_GetRelativeMouseMode() == SDL_TRUE; }

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

// Needs a current context, so create calls it only after SDL_GL_MakeCurrent. If the function
// cannot be found or returns null, the result is "unknown".
std::string Window::glRenderer() const {
    // Looked up through SDL so that this module does not link a GL loader of its own.
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* s = getString ? getString(kGlRenderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "unknown";
}

}  // namespace mc
