#pragma once
// Holds a windowed loop to a target frame rate when vsync is off. Deadlines advance by whole
// frame periods so the average rate stays on target even when single sleeps overshoot.
namespace mc {

class FramePacer {
public:
    // Seconds to sleep before the next frame may start; 0 when unlimited (fps <= 0) or late.
    // A loop that fell more than one period behind starts over from now instead of racing to
    // catch up.
    double secondsToWait(double nowSeconds, int targetFps);
    // Sleeps for secondsToWait(now) on the steady clock.
    void wait(int targetFps);

private:
    double nextDeadline_ = -1.0;
    int fps_ = 0;
};

}  // namespace mc
