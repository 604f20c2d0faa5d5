#pragma once
// Dynamic resolution: the render scale that holds a frame-time target. Frame times are smoothed
// and the scale moves by small steps at most every few frames, down faster than up, so the image
// softens or sharpens gradually instead of jumping, and a single slow frame changes nothing.
namespace mc {

class DynamicResolution {
public:
    static constexpr float kMinScale = 0.5f, kMaxScale = 1.0f;
    static constexpr int kFramesBetweenSteps = 15;
    static constexpr float kStepDown = 0.05f, kStepUp = 0.025f;

    // Frame time to hold, in milliseconds.
    void setTarget(double milliseconds) { targetMilliseconds_ = milliseconds; }
    double target() const { return targetMilliseconds_; }
    // One frame's time; returns the scale for the next frame.
    float addFrame(double milliseconds);
    float scale() const { return scale_; }
    void reset();

private:
    double targetMilliseconds_ = 1000.0 / 60.0;
    double smoothed_ = 0.0;
    bool haveSmoothed_ = false;
    int framesSinceStep_ = 0;
    float scale_ = kMaxScale;
};

}  // namespace mc
