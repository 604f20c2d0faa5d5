/*
 * Gathers section times into the current frame, and endFrame closes that frame, writes its CSV
 * line and moves it into a bounded history that the means are taken from. A section's id is its
 * index in the name list, and the same index serves the CPU figures, the GPU figures and the CSV
 * columns. Timing has to be on before figures are added, since they are dropped otherwise.
 */
#include "engine/core/frame_profiler.h"

#include "engine/core/log.h"

namespace mc {

FrameProfiler::~FrameProfiler() {
    if (csv_) std::fclose(csv_);
}

int FrameProfiler::section(const std::string& name) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    names_.push_back(name);
    if (csv_ && framesWritten_ > 0)
        log::warning("profile: the section '" + name + "' began after the file's header; it is not in the file");
    return static_cast<int>(names_.size() - 1);
}

void FrameProfiler::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // A frame half timed would read as a fast one.
    current_ = {};
    // The next endFrame then only sets a starting time and records nothing, so the time spent
    // switched off is not counted as one long frame.
    haveLastEnd_ = false;
}

bool FrameProfiler::writeCsv(const std::string& path) {
    if (csv_) std::fclose(csv_);
    csv_ = std::fopen(path.c_str(), "w");
    // Zero makes endFrame write a header before the next line, so sections named up to then still
    // get columns.
    framesWritten_ = 0;
    if (!csv_) {
        log::error("profile: cannot write " + path);
        return false;
    }
    setEnabled(true);
    return true;
}

void FrameProfiler::addCpu(int id, double milliseconds) {
    if (!enabled_ || id < 0) return;
    if (current_.cpu.size() <= static_cast<size_t>(id)) current_.cpu.resize(static_cast<size_t>(id) + 1, 0.0);
    // Adds rather than assigns: a section timed twice in a frame, at 1 ms and 2 ms, reads 3 ms.
    current_.cpu[static_cast<size_t>(id)] += milliseconds;
}

void FrameProfiler::addGpu(int id, double milliseconds) {
    if (!enabled_ || id < 0) return;
    if (current_.gpu.size() <= static_cast<size_t>(id)) current_.gpu.resize(static_cast<size_t>(id) + 1, 0.0);
    current_.gpu[static_cast<size_t>(id)] += milliseconds;
}

void FrameProfiler::writeHeader() {
    // The column count is fixed here. Names added later would otherwise make the lines longer than
    // the header and shift the GPU columns.
    csvColumns_ = names_.size();
    std::fputs("frame,frame_ms", csv_);
    for (const std::string& n : names_) std::fprintf(csv_, ",%s_cpu_ms", n.c_str());
    for (const std::string& n : names_) std::fprintf(csv_, ",%s_gpu_ms", n.c_str());
    std::fputc('\n', csv_);
}

void FrameProfiler::endFrame() {
    if (!enabled_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!haveLastEnd_) {
        // The first frame after switching on has no start to measure from.
        lastEnd_ = now;
        haveLastEnd_ = true;
        current_ = {};
        return;
    }
    current_.frameMilliseconds = std::chrono::duration<double, std::milli>(now - lastEnd_).count();
    lastEnd_ = now;
    // Sections that reported nothing this frame get 0, which also lets the CSV loops below index
    // every column.
    current_.cpu.resize(names_.size(), 0.0);
    current_.gpu.resize(names_.size(), 0.0);
    if (csv_) {
        if (framesWritten_ == 0) writeHeader();
        std::fprintf(csv_, "%lld,%.4f", framesWritten_, current_.frameMilliseconds);
        for (size_t i = 0; i < csvColumns_; ++i) std::fprintf(csv_, ",%.4f", current_.cpu[i]);
        for (size_t i = 0; i < csvColumns_; ++i) std::fprintf(csv_, ",%.4f", current_.gpu[i]);
        std::fputc('\n', csv_);
        ++framesWritten_;
    }
    history_.push_back(std::move(current_));
    if (history_.size() > kHistoryFrames) history_.pop_front();
    current_ = {};
}

std::vector<double> FrameProfiler::meanCpu() const {
    std::vector<double> mean(names_.size(), 0.0);
    // Frames kept from before a section was named have shorter lists. They add nothing but still
    // count in the divisor: 2 ms in 60 of 240 frames gives a mean of 0.5 ms.
    for (const Frame& f : history_)
        for (size_t i = 0; i < f.cpu.size() && i < mean.size(); ++i) mean[i] += f.cpu[i];
    for (double& m : mean) m /= history_.empty() ? 1.0 : static_cast<double>(history_.size());
    return mean;
}

std::vector<double> FrameProfiler::meanGpu() const {
    std::vector<double> mean(names_.size(), 0.0);
    for (const Frame& f : history_)
        for (size_t i = 0; i < f.gpu.size() && i < mean.size(); ++i) mean[i] += f.gpu[i];
    for (double& m : mean) m /= history_.empty() ? 1.0 : static_cast<double>(history_.size());
    return mean;
}

double FrameProfiler::meanFrameMilliseconds() const {
    double sum = 0.0;
    for (const Frame& f : history_) sum += f.frameMilliseconds;
    return history_.empty() ? 0.0 : sum / static_cast<double>(history_.size());
}

}  // namespace mc
