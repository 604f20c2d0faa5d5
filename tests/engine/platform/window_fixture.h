#pragma once
// A hidden window for tests. Without X the offscreen driver renders through EGL; when no GL
// context can be had at all the test is skipped with the reason, not failed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/window.h"

namespace mc {

inline WindowResult createTestWindow(int width = 320, int height = 240) {
    // Keeps an explicitly chosen driver (e.g. x11 under xvfb-run), defaults to offscreen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowConfig config;
    config.width = width;
    config.height = height;
    config.hidden = true;
    config.vsync = false;
    return Window::create(config);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowResult r = createTestWindow();
        if (!r.window) GTEST_SKIP() << "no OpenGL window on this machine: " << r.error;
        window = std::move(r.window);
    }
    std::unique_ptr<Window> window;
};

}  // namespace mc
