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
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's full unwinding (see gl_sanitizer_options.cpp) deadlocks inside LLVM's JIT,
    // which llvmpipe uses for every shader. Mesa's softpipe without the LLVM draw path runs the
    // same GL 3.3 without a JIT.
    setenv("GALLIUM_DRIVER", "softpipe", 0);
    setenv("DRAW_USE_LLVM", "0", 0);
#endif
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
