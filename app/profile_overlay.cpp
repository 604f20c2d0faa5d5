/*
 * Shows frame times as a panel of bars above a table of per-section means. toggle switches the
 * profiler along with the panel, and draw, called once a frame, repaints the bars each time but
 * rebuilds the table through refresh only every kRefreshFrames calls, keeping it in rows_ in
 * between.
 */
#include "app/profile_overlay.h"

#include <algorithm>
#include <cstdio>

namespace mc {
namespace {

// Counted in frames, not time: half a second at 60 fps, a full second at 30.
constexpr int kRefreshFrames = 30;
constexpr float kPanelWidth = 420.0f;
constexpr float kGraphHeight = 90.0f;
constexpr float kGraphMilliseconds = 33.3f;  // the graph's top: two 60 fps frames
constexpr float kLineHeight = 18.0f;

// `format` may hold up to three conversions, all for doubles; surplus arguments are ignored.
// Longer text is cut to 127 characters.
std::string figure(const char* format, double a, double b = 0.0, double c = 0.0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

}  // namespace

void ProfileOverlay::toggle(FrameProfiler& profiler) {
    shown_ = !shown_;
    profiler.setEnabled(shown_ || profiler.writingCsv());
    // Starting at the limit makes the next draw refresh at once, instead of showing an empty table
    // for 30 frames.
    framesSinceRefresh_ = kRefreshFrames;
    rows_.clear();
}

void ProfileOverlay::refresh(const FrameProfiler& profiler) {
    rows_.clear();
    double worst = 0.0;
    for (const FrameProfiler::Frame& f : profiler.history()) worst = std::max(worst, f.frameMilliseconds);
    const double mean = profiler.meanFrameMilliseconds();
    rows_.push_back(
        {figure("frame %.2f ms (%.0f fps), worst %.2f ms", mean, mean > 0.0 ? 1000.0 / mean : 0.0, worst), "", ""});
    rows_.push_back({"", "cpu ms", "gpu ms"});
    const std::vector<double> cpu = profiler.meanCpu(), gpu = profiler.meanGpu();
    const std::vector<std::string>& names = profiler.sectionNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // Sections idle on both sides are left out. `cpu` and `gpu` are indexed like `names`, so
        // the three must match in length and order.
        if (cpu[i] < 0.001 && gpu[i] < 0.001) continue;
        rows_.push_back({names[i], figure("%.3f", cpu[i]), gpu[i] > 0.0 ? figure("%.3f", gpu[i]) : "-"});
    }
}

void ProfileOverlay::draw(const FrameProfiler& profiler, UiPainter& painter, Vec2 screen) {
    if (!shown_) return;
    if (++framesSinceRefresh_ >= kRefreshFrames) {
        refresh(profiler);
        framesSinceRefresh_ = 0;
    }
    const float x = std::max(0.0f, screen.x - kPanelWidth - 10.0f), y = 190.0f;
    // The 16 covers 8 pixels above and 8 below the graph: five rows give 90 + 16 + 90 = 196.
    const float height = kGraphHeight + 16.0f + kLineHeight * static_cast<float>(rows_.size());
    painter.fill({x, y, kPanelWidth, height}, {0.0f, 0.0f, 0.0f, 0.72f}, "");
    // The last frames' times, newest on the right; the line marks a 60 fps frame.
    const float graphX = x + 8.0f, graphY = y + 8.0f, graphWidth = kPanelWidth - 16.0f;
    const auto& history = profiler.history();
    const float barWidth = graphWidth / static_cast<float>(FrameProfiler::kHistoryFrames);
    // Bar width follows the full history length, so a shorter history leaves its gap on the left.
    const float start = graphX + graphWidth - barWidth * static_cast<float>(history.size());
    for (size_t i = 0; i < history.size(); ++i) {
        const auto ms = static_cast<float>(history[i].frameMilliseconds);
        // Longer frames are capped at the top: 40 ms fills all 90 pixels, 16.7 ms about 45.
        const float h = std::min(ms / kGraphMilliseconds, 1.0f) * kGraphHeight;
        const Color c = ms > 16.7f ? Color{0.95f, 0.3f, 0.25f, 1.0f} : Color{0.35f, 0.85f, 0.45f, 1.0f};
        painter.fill({start + barWidth * static_cast<float>(i), graphY + kGraphHeight - h, barWidth, h}, c, "");
    }
    painter.fill({graphX, graphY + kGraphHeight * (1.0f - 16.7f / kGraphMilliseconds), graphWidth, 1.0f},
                 {1.0f, 1.0f, 1.0f, 0.5f}, "");
    float lineY = graphY + kGraphHeight + 8.0f;
    const Color ink{0.9f, 0.92f, 0.95f, 1.0f};
    for (const Row& row : rows_) {
        painter.text({graphX, lineY, graphWidth, kLineHeight}, row.name, 14.0f, ink, "left", "top", false);
        // Same left edge but 90 narrower, so the right-aligned CPU figures end clear of the GPU
        // column.
        painter.text({graphX, lineY, graphWidth - 90.0f, kLineHeight}, row.cpu, 14.0f, ink, "right", "top", false);
        painter.text({graphX, lineY, graphWidth, kLineHeight}, row.gpu, 14.0f, ink, "right", "top", false);
        lineY += kLineHeight;
    }
}

}  // namespace mc
