/*
 * Puts the renderer behind the two interfaces the window loop uses, one for drawing the window and
 * one for painting UI. One object owns the renderer and lends it to the scene system and the
 * painter, so the scene and the UI on top go through the same renderer. The scene system calls the
 * overlay with the scene, and a small wrapper adds the painter. Creation builds the renderer first
 * and hands back nothing but an error text if that fails.
 */
#include "app/window_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/renderer.h"
#include "engine/render/scene_render.h"

namespace mc {
namespace {

// Matching is exact, and text other than "left" or "right", the empty string included, centres.
HAlign hAlignOf(const std::string& a) {
    return a == "left" ? HAlign::Left : a == "right" ? HAlign::Right : HAlign::Center;
}
VAlign vAlignOf(const std::string& a) {
    return a == "top" ? VAlign::Top : a == "bottom" ? VAlign::Bottom : VAlign::Middle;
}

class RendererPainter : public UiPainter {
public:
    explicit RendererPainter(Renderer& r) : r_(r) {}
    void fill(const Rect& rect, Color color, const std::string& shape) override {
        ScreenRect s{rect.x, rect.y, rect.width, rect.height};
        // Corners and outlines scale with the shorter side: at 200 by 50 a rounded box gets a
        // radius of 9, a circle 25 (so it has half-round ends), and a frame is 5 thick.
        float small = std::min(rect.height, rect.width);
        if (shape == "rounded")
            r_.drawRoundedRect(s, small * 0.18f, color);
        else if (shape == "circle")
            r_.drawRoundedRect(s, small * 0.5f, color);
        else if (shape == "frame")
            frame(s, std::max(2.0f, std::round(small * 0.1f)), color);
        else
            r_.drawRect(s, color);
    }
    void text(const Rect& rect, const std::string& utf8, float pixelSize, Color color, const std::string& alignment,
              const std::string& verticalAlignment, bool wrap) override {
        r_.drawText({rect.x, rect.y, rect.width, rect.height}, utf8, static_cast<int>(pixelSize + 0.5f), color,
                    hAlignOf(alignment), vAlignOf(verticalAlignment), wrap);
    }

    Vec2 measure(const std::string& utf8, float pixelSize, float wrapWidth) override {
        // Rounds the size just as text() does, 17.5 to 18, so the measured size fits what is
        // drawn.
        return r_.measureText(utf8, static_cast<int>(pixelSize + 0.5f), wrapWidth);
    }

private:
    // An outline: four bands along the edges, the middle left clear.
    void frame(const ScreenRect& s, float thickness, Color color) {
        // Capped at half the shorter side so the side bands never get a negative height: a 10 by 3
        // box gets 1.5, not 2.
        float t = std::min(thickness, std::min(s.width, s.height) * 0.5f);
        r_.drawRect({s.x, s.y, s.width, t}, color);
        r_.drawRect({s.x, s.y + s.height - t, s.width, t}, color);
        // The side bands stop short of the top and bottom ones, so a translucent colour is not
        // laid twice at the corners.
        r_.drawRect({s.x, s.y + t, t, s.height - 2.0f * t}, color);
        r_.drawRect({s.x + s.width - t, s.y + t, t, s.height - 2.0f * t}, color);
    }

    Renderer& r_;
};

class RendererDrawing : public WindowDrawing {
public:
    explicit RendererDrawing(std::unique_ptr<Renderer> r)
        : renderer_(std::move(r)), scene_(*renderer_), painter_(*renderer_) {}
    // The runtime gets a reference to a member, so this object must outlive the runtime's use of
    // it.
    EngineSystem& system() override { return scene_; }
    void setOverlay(std::function<void(Scene&, UiPainter&)> overlay) override {
        // Keeps its own copy of the overlay but points back to this object for the painter.
        scene_.overlay = [this, overlay](Scene& s) { overlay(s, painter_); };
    }
    void resize(int w, int h) override { renderer_->resize(w, h); }
    int width() const override { return renderer_->width(); }
    int height() const override { return renderer_->height(); }
    bool saveScreenshot(const std::string& file) override { return renderer_->saveScreenshotPng(file); }
    void logFrameSummary(const std::string& when) override { renderer_->frameStats().logSummary(when); }
    void restartFrameStats() override { renderer_->frameStats().restart(); }
    void setProfiler(FrameProfiler* profiler) override { renderer_->setProfiler(profiler); }

private:
    // Declared first because the two members below are built from it; it is also destroyed last,
    // after they are done with it.
    std::unique_ptr<Renderer> renderer_;
    SceneRenderer scene_;
    RendererPainter painter_;
};

}  // namespace

std::unique_ptr<WindowDrawing> WindowDrawing::create(int width, int height, std::string& error) {
    RendererConfig config;
    config.width = width;
    config.height = height;
    // The window benchmarks' baseline: the same run without materials, shadows and finishing.
    if (const char* plain = std::getenv("MC_PLAIN_LOOK"); plain && std::string(plain) == "1")
        config.lookEffects = false;
    RendererResult made = Renderer::create(config);
    if (!made.renderer) {
        error = made.error;
        return nullptr;
    }
    return std::make_unique<RendererDrawing>(std::move(made.renderer));
}

}  // namespace mc
