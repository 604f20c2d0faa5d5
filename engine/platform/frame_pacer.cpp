/*
 * Paces a loop by sleeping until a deadline that moves on one period per call, so wait belongs
 * once in each frame.
 */
#include "engine/platform/frame_pacer.h"

#include <chrono>
#include <thread>

namespace mc {

double FramePacer::secondsToWait(double now, int targetFps) {
    if (targetFps <= 0) {
        nextDeadline_ = -1.0;
        return 0.0;
    }
    double period = 1.0 / targetFps;
    if (nextDeadline_ < 0.0 || targetFps != fps_ || now > nextDeadline_ + period) {
        fps_ = targetFps;
        nextDeadline_ = now + period;
        return 0.0;
    }
    double wait = nextDeadline_ - now;
    // At 50 fps, a deadline of 1.00 reached at 1.01 gives no wait but still moves to 1.02, so a
    // small delay is made up.
    nextDeadline_ += period;
    return wait > 0.0 ? wait : 0.0;
}

void FramePacer::wait(int targetFps) {
    using Clock = std::chrono::steady_clock;
    double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    double seconds = secondsToWait(now, targetFps);
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace mc
