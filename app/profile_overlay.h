#pragma once
// The F3 overlay: where the frame goes, as a graph of the last frames' times and the mean of each
// profiled section on the CPU and the GPU. Figures are refreshed twice a second: each new text
// is a new texture, and a figure changing every frame cannot be read anyway.
#include <string>
#include <vector>

#include "engine/core/frame_profiler.h"
#include "engine/ui/ui_painter.h"

namespace mc {

class ProfileOverlay {
public:
    bool shown() const { return shown_; }
    // Shows or hides it; the profiler times while it shows or while it writes a file.
    void toggle(FrameProfiler& profiler);
    void draw(const FrameProfiler& profiler, UiPainter& painter, Vec2 screen);

private:
    void refresh(const FrameProfiler& profiler);

    bool shown_ = false;
    int framesSinceRefresh_ = 0;
    struct Row {
        std::string name, cpu, gpu;
    };
    std::vector<Row> rows_;  // the first holds the frame's summary in `name`
};

}  // namespace mc
