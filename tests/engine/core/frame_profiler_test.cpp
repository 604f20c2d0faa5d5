/*
 * Checks how section times gather into frames, first in the profiler's memory and then in a CSV
 * file. A section is registered by name for an id, times are added under that id, and endFrame
 * closes the frame; the first endFrame after switching on only marks a start.
 */
#include "engine/core/frame_profiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mc {
namespace {

std::vector<std::string> linesOf(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FrameProfiler, OffItKeepsNothingAndOnItSumsEachSectionPerFrame) {
    FrameProfiler p;
    const int physics = p.section("physics"), draw = p.section("draw");
    EXPECT_EQ(p.section("physics"), physics);  // one id per name
    // Time added while the profiler is off must be dropped, not held back for the first frame once
    // it is on.
    p.addCpu(physics, 5.0);
    p.endFrame();
    EXPECT_TRUE(p.history().empty());

    p.setEnabled(true);
    p.endFrame();  // the first frame on has no start, and is left out
    p.addCpu(physics, 1.0);
    p.addCpu(physics, 0.5);  // a section timed twice in a frame (two fixed steps) adds up
    p.addGpu(draw, 2.0);
    p.endFrame();
    p.addCpu(draw, 3.0);
    p.endFrame();
    ASSERT_EQ(p.history().size(), 2u);
    EXPECT_DOUBLE_EQ(p.history()[0].cpu[static_cast<size_t>(physics)], 1.5);
    EXPECT_DOUBLE_EQ(p.history()[0].gpu[static_cast<size_t>(draw)], 2.0);
    EXPECT_DOUBLE_EQ(p.history()[1].cpu[static_cast<size_t>(physics)], 0.0);
    // Draw took 0 ms of CPU in the first kept frame and 3 in the second, so the mean over both is
    // 1.5; a frame without the section still counts.
    EXPECT_DOUBLE_EQ(p.meanCpu()[static_cast<size_t>(draw)], 1.5);
    EXPECT_GE(p.history()[1].frameMilliseconds, 0.0);

    // Ten frames more than the history holds, so the oldest must make room.
    for (size_t i = 0; i < FrameProfiler::kHistoryFrames + 10; ++i) p.endFrame();
    EXPECT_EQ(p.history().size(), FrameProfiler::kHistoryFrames);
}

TEST(FrameProfiler, TheFileHasAHeaderAndALinePerFrameWithTheSectionsKnownAtTheFirst) {
    const std::string file = (std::filesystem::temp_directory_path() / "mc_profile_test.csv").string();
    {
        FrameProfiler p;
        const int scripts = p.section("scripts");
        ASSERT_TRUE(p.writeCsv(file));
        EXPECT_TRUE(p.enabled());
        p.endFrame();
        p.addCpu(scripts, 0.25);
        p.endFrame();
        p.section("late");  // after the header: not in the file, and the lines keep their shape
        p.endFrame();
    }
    const std::vector<std::string> lines = linesOf(file);
    // Three endFrame calls give two rows, as the first has no start; with the header that makes
    // three lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "frame,frame_ms,scripts_cpu_ms,scripts_gpu_ms");
    EXPECT_EQ(lines[1].rfind("0,", 0), 0u);
    EXPECT_NE(lines[1].find(",0.2500,0.0000"), std::string::npos);
    // Three commas mean four columns, as in the header, although a second section existed by then.
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), ','), 3);
    std::filesystem::remove(file);

    FrameProfiler unwritable;
    EXPECT_FALSE(unwritable.writeCsv("/nonexistent-folder/profile.csv"));
}

}  // namespace
}  // namespace mc
