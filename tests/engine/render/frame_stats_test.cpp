/*
 * Feeds FrameStats made-up frame times and clock values, so the results can be worked out by hand.
 * Two sets of numbers are checked side by side: mean and worst over the last few frames, and
 * totals since the start or the last restart. Summaries are read back through a log capture.
 */
#include "engine/render/frame_stats.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace mc {
namespace {

TEST(FrameStats, MeanAndWorstCoverOnlyTheRecentWindow) {
    log::Capture quiet;
    // The window holds 4 frames, and the first mean is (40 + 10 + 10 + 10) / 4 = 17.5.
    FrameStats stats(4, 1000.0);
    for (double ms : {40.0, 10.0, 10.0, 10.0}) stats.addFrame(ms, 0.0);
    EXPECT_DOUBLE_EQ(stats.meanMilliseconds(), 17.5);
    EXPECT_DOUBLE_EQ(stats.worstMilliseconds(), 40.0);
    // The 40 ms stall leaves the window after four more frames.
    for (double ms : {12.0, 8.0, 10.0, 10.0}) stats.addFrame(ms, 0.0);
    EXPECT_EQ(stats.frameCount(), 4u);
    EXPECT_DOUBLE_EQ(stats.meanMilliseconds(), 10.0);
    EXPECT_DOUBLE_EQ(stats.worstMilliseconds(), 12.0);
}

TEST(FrameStats, LogsEveryIntervalAndOnRequest) {
    log::Capture capture;
    FrameStats stats(10, 5.0);
    stats.logSummary("at exit");
    EXPECT_TRUE(capture.lines().empty()) << "nothing to report before the first frame";
    double t = 100.0;
    // Feeds 720 frames. Frame 295 falls at about t = 104.92, five frames before the line at 105,
    // so its 50 ms is still among the last ten. By 110 the window holds only 16 ms frames.
    for (int i = 0; i < 60 * 12; ++i, t += 1.0 / 60.0) stats.addFrame(i == 295 ? 50.0 : 16.0, t);
    // Twelve seconds of frames from t=100: lines at 105 and 110.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_NE(capture.lines()[0].find("worst 50.0 ms"), std::string::npos) << capture.lines()[0];
    EXPECT_NE(capture.lines()[1].find("mean 16.0 ms"), std::string::npos) << capture.lines()[1];
    stats.logSummary("at exit");
    // One request writes two lines, the recent window and then the totals, on top of the two from
    // the intervals.
    ASSERT_EQ(capture.lines().size(), 4u);
    EXPECT_NE(capture.lines()[2].find("(at exit)"), std::string::npos);
    EXPECT_NE(capture.lines()[3].find("frames since the start"), std::string::npos);
    EXPECT_NE(capture.lines()[3].find("720 frames (at exit)"), std::string::npos) << capture.lines()[3];
}

TEST(FrameStats, TotalsCoverEveryFrameSinceTheStartOrTheRestart) {
    log::Capture quiet;
    FrameStats stats(2, 1000.0);
    for (double ms : {100.0, 10.0, 10.0, 10.0}) stats.addFrame(ms, 0.0);
    EXPECT_EQ(stats.totalFrames(), 4u);
    // The totals reach past the two-frame window: 130 ms over 4 frames is 32.5 ms, and 1000 / 32.5
    // = 30.8 is shown as 31 fps.
    EXPECT_EQ(stats.totalSummary(), "frames since the start: mean 32.5 ms (31 fps), worst 100.0 ms, 4 frames");
    // A loading stall before the restart is no part of what is measured after it.
    stats.restart();
    EXPECT_EQ(stats.totalFrames(), 0u);
    EXPECT_EQ(stats.frameCount(), 0u);
    for (double ms : {8.0, 12.0, 10.0}) stats.addFrame(ms, 0.0);
    EXPECT_EQ(stats.totalSummary(), "frames since the start: mean 10.0 ms (100 fps), worst 12.0 ms, 3 frames");
    EXPECT_DOUBLE_EQ(stats.worstMilliseconds(), 12.0);  // the window too starts afresh
}

}  // namespace
}  // namespace mc
