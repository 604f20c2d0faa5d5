#pragma once
// A hidden window and a renderer on it, and helpers to look at what came out.
#include <gtest/gtest.h>

#include <memory>

#include "../platform/window_fixture.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace mc {

class RendererTest : public ::testing::Test {
protected:
    // The plain look: these tests read exact colours, which the finishing pass would grade and
    // grain. The look's own tests open the renderer with it.
    void SetUp() override { open(plainConfig()); }
    static RendererConfig plainConfig() {
        RendererConfig c;
        c.lookEffects = false;
        return c;
    }

    void open(RendererConfig config, int width = 160, int height = 120) {
        renderer.reset();
        window.reset();
        WindowResult w = createTestWindow(width, height);
        if (!w.window) GTEST_SKIP() << "no OpenGL window on this machine: " << w.error;
        window = std::move(w.window);
        config.width = window->pixelWidth();
        config.height = window->pixelHeight();
        RendererResult r = Renderer::create(config);
        ASSERT_TRUE(r.renderer) << r.error;
        renderer = std::move(r.renderer);
    }

    CameraView camera(Vec3 eye, Vec3 target) const {
        CameraView c;
        c.view = Mat4::lookAt(eye, target, {0, 1, 0});
        float aspect = static_cast<float>(renderer->width()) / static_cast<float>(renderer->height());
        c.projection = Mat4::perspective(60.0f * kDegToRad, aspect, 0.1f, 100.0f);
        c.position = eye;
        c.clearColor = {0.0f, 0.0f, 0.25f, 1.0f};
        c.ambient = {0.2f, 0.2f, 0.2f, 1.0f};
        return c;
    }

    static Mat4 at(Vec3 position, Vec3 size = {1, 1, 1}) { return Mat4::trs(position, Quat{}, size); }

    struct Rgb {
        int r, g, b;
        int brightness() const { return r + g + b; }
    };
    static Rgb pixel(const Image& img, int x, int y) {
        const std::uint8_t* p = img.pixel(x, y);
        return {p[0], p[1], p[2]};
    }
    static Rgb centre(const Image& img) { return pixel(img, img.width / 2, img.height / 2); }

    log::Capture quietLog;  // keeps the GL setup lines out of the test output
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace mc
