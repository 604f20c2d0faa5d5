#pragma once
// The window's drawing: the renderer, the system that draws the scene, and the UI painted on top.
// Kept behind this small interface so that the window loop sees the UI's scene components and
// never the renderer's own value types.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/ui_painter.h"

namespace mc {

class WindowDrawing {
public:
    // Needs the window's GL context to be current. Null with `error` set when drawing is impossible.
    static std::unique_ptr<WindowDrawing> create(int width, int height, std::string& error);
    virtual ~WindowDrawing() = default;

    virtual EngineSystem& system() = 0;  // add to the Runtime: it draws in the render phase
    virtual void setOverlay(std::function<void(Scene&, UiPainter&)> overlay) = 0;
    virtual void resize(int width, int height) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool saveScreenshot(const std::string& file) = 0;
    // The renderer keeps the frame-time statistics (frame to frame); this logs them.
    virtual void logFrameSummary(const std::string& when) = 0;
    virtual void restartFrameStats() = 0;
    // The renderer times its passes into the profiler (null: not at all).
    virtual void setProfiler(FrameProfiler* profiler) = 0;
};

}  // namespace mc
