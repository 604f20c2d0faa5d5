#pragma once
// Where a frame's time goes: named sections (the engine's systems and script phases, the
// renderer's passes) timed on the CPU, the passes also on the GPU where the driver has timer
// queries, kept for the last frames (the F3 overlay's graph) and written one line a frame to a
// CSV file (--profile FILE). Off, a section's timer is one test of a flag: the headless frame
// is a few tens of microseconds and two clock reads per section would be felt.
#include <chrono>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace mc {

class FrameProfiler {
public:
    // Milliseconds a section took in one frame; GPU figures arrive a few frames late (the
    // renderer reads its queries without waiting) and are kept with the frame that read them.
    struct Frame {
        double frameMilliseconds = 0.0;  // from the end of the last frame to the end of this one
        std::vector<double> cpu, gpu;    // per section, by id
    };
    static constexpr size_t kHistoryFrames = 240;

    FrameProfiler() = default;
    ~FrameProfiler();
    FrameProfiler(const FrameProfiler&) = delete;
    FrameProfiler& operator=(const FrameProfiler&) = delete;

    // The id of a section by its name, the same id for the same name. Sections are named before
    // the first frame ends; one named after a CSV file's header is written stays out of the file.
    int section(const std::string& name);
    const std::vector<std::string>& sectionNames() const { return names_; }

    bool enabled() const { return enabled_; }
    bool writingCsv() const { return csv_ != nullptr; }
    void setEnabled(bool on);
    // Starts writing a line per frame to `path` (and enables timing); false when it cannot be made.
    bool writeCsv(const std::string& path);

    void addCpu(int id, double milliseconds);
    void addGpu(int id, double milliseconds);
    // Closes the frame: its time since the last call, its line in the file and the history.
    void endFrame();

    // The last frames, oldest first; the newest is back().
    const std::deque<Frame>& history() const { return history_; }
    // Mean of each section over the kept frames (cpu or gpu).
    std::vector<double> meanCpu() const;
    std::vector<double> meanGpu() const;
    double meanFrameMilliseconds() const;

private:
    void writeHeader();

    std::vector<std::string> names_;
    bool enabled_ = false;
    Frame current_;
    std::deque<Frame> history_;
    std::chrono::steady_clock::time_point lastEnd_{};
    bool haveLastEnd_ = false;
    std::FILE* csv_ = nullptr;
    size_t csvColumns_ = 0;  // sections in the file's header
    long long framesWritten_ = 0;
};

// Times the enclosing block into a section while the profiler is on.
class ProfileScope {
public:
    ProfileScope(FrameProfiler* profiler, int id)
        : profiler_(profiler && profiler->enabled() ? profiler : nullptr), id_(id) {
        if (profiler_) begun_ = std::chrono::steady_clock::now();
    }
    ~ProfileScope() {
        if (profiler_)
            profiler_->addCpu(
                id_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun_).count());
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    FrameProfiler* profiler_;
    int id_;
    std::chrono::steady_clock::time_point begun_{};
};

}  // namespace mc
