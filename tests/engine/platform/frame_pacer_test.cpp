#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace mc {
namespace {

TEST(FramePacer, WaitsOutTheRestOfEachPeriodOnAFakeClock) {
    FramePacer pacer;
    EXPECT_EQ(pacer.secondsToWait(10.0, 50), 0.0);  // the first frame starts the schedule
    // Frames that take 5 ms wait 15 ms for a 20 ms period.
    EXPECT_NEAR(pacer.secondsToWait(10.005, 50), 0.015, 1e-9);
    // A frame that overshot its deadline by 5 ms does not wait, and the next one makes up for it.
    EXPECT_EQ(pacer.secondsToWait(10.045, 50), 0.0);
    EXPECT_NEAR(pacer.secondsToWait(10.050, 50), 0.010, 1e-9);
    // A long stall restarts the schedule instead of rushing frames to catch up.
    EXPECT_EQ(pacer.secondsToWait(12.0, 50), 0.0);
    EXPECT_NEAR(pacer.secondsToWait(12.001, 50), 0.019, 1e-9);
    // Unlimited never waits; changing the rate restarts the schedule.
    EXPECT_EQ(pacer.secondsToWait(12.002, 0), 0.0);
    EXPECT_EQ(pacer.secondsToWait(12.003, 100), 0.0);
    EXPECT_NEAR(pacer.secondsToWait(12.004, 100), 0.009, 1e-9);
}

}  // namespace
}  // namespace mc
