#include "engine/render/dynamic_resolution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mc {
namespace {

// Feeds `frames` frames of `milliseconds` and checks that no frame moves the scale by more than a
// step; returns the scale reached.
float feed(DynamicResolution& d, int frames, double milliseconds) {
    float last = d.scale();
    for (int i = 0; i < frames; ++i) {
        const float now = d.addFrame(milliseconds);
        EXPECT_LE(std::abs(now - last), DynamicResolution::kStepDown + 1e-6f);
        EXPECT_GE(now, DynamicResolution::kMinScale);
        EXPECT_LE(now, DynamicResolution::kMaxScale);
        last = now;
    }
    return last;
}

TEST(DynamicResolution, SlowFramesLowerTheScaleGraduallyAndFastOnesRaiseItBack) {
    DynamicResolution d;
    d.setTarget(16.7);
    // Half a second of 25 ms frames: a few steps down, not a fall to the floor.
    const float afterHalfSecond = feed(d, 30, 25.0);
    EXPECT_LT(afterHalfSecond, 1.0f);
    EXPECT_GE(afterHalfSecond, 1.0f - 2.0f * DynamicResolution::kStepDown - 1e-6f);
    // Kept slow, it reaches the floor and stays there.
    EXPECT_FLOAT_EQ(feed(d, 600, 40.0), DynamicResolution::kMinScale);
    // Fast frames bring it back to full, more slowly than it came down.
    const float risen = feed(d, 30, 5.0);
    EXPECT_GT(risen, DynamicResolution::kMinScale);
    EXPECT_LT(risen, afterHalfSecond);
    EXPECT_FLOAT_EQ(feed(d, 1200, 5.0), 1.0f);
}

TEST(DynamicResolution, FramesNearTheTargetAndASingleSlowFrameLeaveTheScaleAlone) {
    DynamicResolution d;
    d.setTarget(16.7);
    feed(d, 120, 30.0);
    feed(d, 30, 14.0);  // the average comes down to the new frame time
    const float reached = d.scale();
    ASSERT_LT(reached, 1.0f);
    // Inside the band below the target the scale neither climbs nor falls: no swinging.
    EXPECT_FLOAT_EQ(feed(d, 600, 14.0), reached);

    DynamicResolution steady;
    steady.setTarget(16.7);
    feed(steady, 60, 8.0);
    steady.addFrame(200.0);  // a loading hitch
    EXPECT_FLOAT_EQ(feed(steady, 5, 8.0), 1.0f);
}

}  // namespace
}  // namespace mc
