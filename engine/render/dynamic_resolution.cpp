#include "engine/render/dynamic_resolution.h"

#include <algorithm>

namespace mc {

float DynamicResolution::addFrame(double milliseconds) {
    // About a quarter of a second of frames in the average.
    smoothed_ = haveSmoothed_ ? smoothed_ + (milliseconds - smoothed_) * 0.1 : milliseconds;
    haveSmoothed_ = true;
    if (++framesSinceStep_ < kFramesBetweenSteps) return scale_;
    // Pixels cost about the square of the scale: the band between the two thresholds keeps the
    // scale from swinging between two steps.
    if (smoothed_ > targetMilliseconds_ * 0.95) {
        scale_ = std::max(kMinScale, scale_ - kStepDown);
        framesSinceStep_ = 0;
    } else if (smoothed_ < targetMilliseconds_ * 0.75) {
        scale_ = std::min(kMaxScale, scale_ + kStepUp);
        framesSinceStep_ = 0;
    }
    return scale_;
}

void DynamicResolution::reset() {
    smoothed_ = 0.0;
    haveSmoothed_ = false;
    framesSinceStep_ = 0;
    scale_ = kMaxScale;
}

}  // namespace mc
