#pragma once
// Frame times over a sliding window of recent frames, logged every few seconds so a slow stretch
// shows in the device log with its worst frame, and once more when the run ends; and the totals
// since the start (or since restart), which the end of the run logs too.
#include <cstddef>
#include <string>
#include <vector>

namespace mc {

class FrameStats {
public:
    explicit FrameStats(size_t windowFrames = 120, double logIntervalSeconds = 5.0);

    // nowSeconds is any steady clock; a line is logged when logIntervalSeconds have passed since
    // the last one (or since the first frame).
    void addFrame(double frameMilliseconds, double nowSeconds);

    size_t frameCount() const { return count_; }
    double meanMilliseconds() const;
    double worstMilliseconds() const;
    // "frames: mean 11.1 ms (90 fps), worst 16.4 ms, last 120 frames"
    std::string summary() const;
    // Logs the summary with a reason ("at exit"), if there were frames, and the totals.
    void logSummary(const std::string& when) const;

    // Forgets every frame so far: what follows is measured on its own.
    void restart();
    size_t totalFrames() const { return totalFrames_; }
    // "frames since the start: mean 8.0 ms (125 fps), worst 12.1 ms, 900 frames"
    std::string totalSummary() const;

private:
    std::vector<double> ring_;
    size_t next_ = 0, count_ = 0;
    size_t totalFrames_ = 0;
    double totalMilliseconds_ = 0.0, totalWorst_ = 0.0;
    double logInterval_;
    double lastLog_ = -1.0;
};

}  // namespace mc
