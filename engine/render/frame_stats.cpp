/*
 * Keeps recent frame times in a fixed ring with running totals beside it, and turns both into log
 * lines. addFrame feeds the two together; the totals outlive the ring's overwriting until restart
 * clears them.
 */
#include "engine/render/frame_stats.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace mc {

// At least one slot, since addFrame takes an index modulo the ring's size.
FrameStats::FrameStats(size_t windowFrames, double logIntervalSeconds)
    : ring_(std::max<size_t>(1, windowFrames), 0.0), logInterval_(logIntervalSeconds) {}

void FrameStats::addFrame(double ms, double now) {
    ring_[next_] = ms;
    next_ = (next_ + 1) % ring_.size();
    count_ = std::min(count_ + 1, ring_.size());
    ++totalFrames_;
    totalMilliseconds_ += ms;
    totalWorst_ = std::max(totalWorst_, ms);
    // The first frame only starts the interval. Times must not be negative, as that marks "nothing
    // logged yet".
    if (lastLog_ < 0.0) {
        lastLog_ = now;
    } else if (now - lastLog_ >= logInterval_) {
        lastLog_ = now;
        log::info(summary());
    }
}

double FrameStats::meanMilliseconds() const {
    if (count_ == 0) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < count_; ++i) sum += ring_[i];
    return sum / static_cast<double>(count_);
}

double FrameStats::worstMilliseconds() const {
    if (count_ == 0) return 0.0;
    // Until the ring fills, frames occupy slots 0 to count_ - 1; the unused zeros stay out.
    return *std::max_element(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(count_));
}

std::string FrameStats::summary() const {
    double mean = meanMilliseconds();
    char buf[128];
    std::snprintf(buf, sizeof buf, "frames: mean %.1f ms (%.0f fps), worst %.1f ms, last %zu frames", mean,
                  mean > 0.0 ? 1000.0 / mean : 0.0, worstMilliseconds(), count_);
    return buf;
}

void FrameStats::logSummary(const std::string& when) const {
    if (count_ > 0) log::info(summary() + " (" + when + ")");
    if (totalFrames_ > 0) log::info(totalSummary() + " (" + when + ")");
}

void FrameStats::restart() {
    std::fill(ring_.begin(), ring_.end(), 0.0);
    // lastLog_ is kept, so the periodic line holds its rhythm across a restart.
    next_ = count_ = totalFrames_ = 0;
    totalMilliseconds_ = totalWorst_ = 0.0;
}

std::string FrameStats::totalSummary() const {
    double mean = totalFrames_ ? totalMilliseconds_ / static_cast<double>(totalFrames_) : 0.0;
    char buf[128];
    std::snprintf(buf, sizeof buf, "frames since the start: mean %.1f ms (%.0f fps), worst %.1f ms, %zu frames", mean,
                  mean > 0.0 ? 1000.0 / mean : 0.0, totalWorst_, totalFrames_);
    return buf;
}

}  // namespace mc
