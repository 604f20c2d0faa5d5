#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context, made current on the calling
// thread. Library types stay in window.cpp; callers see pixels, flags and InputEvents.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

namespace mc {

struct WindowConfig {
    std::string title;  // the application names itself
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Hidden windows still render and read back; tests and benchmarks use them.
    bool hidden = false;
};

class Window;

struct WindowResult {
    std::unique_ptr<Window> window;
    std::string error;  // set when window is null: no display, no GL 3.3, ...
};

class Window {
public:
    // Initialises SDL video the first time. Without a display this fails with an error string;
    // the caller decides what to print (the app names --headless).
    static WindowResult create(const WindowConfig& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // All pending events, translated. Key auto-repeat and the mouse events SDL makes up for
    // touches are dropped, so one finger never counts as a finger and a mouse. Fingers are
    // numbered 0, 1, 2... while they touch, the lowest free number for each new one.
    std::vector<InputEvent> pollEvents();
    void swap();

    // Drawable size: what the renderer's viewport must match.
    int pixelWidth() const;
    int pixelHeight() const;
    // Desktop size of the display the window is on.
    int displayWidth() const;
    int displayHeight() const;

    bool isFullscreen() const;
    // 0 windowed, 1 desktop full screen (borderless), 2 full screen in a display mode of its own.
    int fullscreenKind() const;
    // The display's modes as width x height, each once.
    std::vector<std::pair<int, int>> displayModes() const;
    // Desktop fullscreen and back to the last windowed size; F11 / Alt+Enter call this.
    void toggleFullscreen();
    void setFullscreen(bool on);
    // Windowed: the window's size. Fullscreen: the closest display mode to width × height.
    bool setResolution(int width, int height, bool fullscreen);
    // Returns false (with a log line) when the driver refuses.
    bool setVSync(bool on);
    bool vsync() const;
    // Hidden cursor, relative motion only: the first-person look.
    void setPointerLock(bool on);
    bool pointerLocked() const;
    void setTitle(const std::string& title);

    // The GL implementation's own description ("llvmpipe (LLVM 15.0.6, 256 bits)"), for logs.
    std::string glRenderer() const;

    struct Impl;

private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace mc
