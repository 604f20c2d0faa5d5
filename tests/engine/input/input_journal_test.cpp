/*
 * Checks that a recorded input session can be written as text and read back without loss, and that
 * damaged text is refused with the line at fault. One sample journal serves both the in-memory
 * round trip and the writer, which puts the same content into a file piece by piece. The damaged
 * cases append bad lines to a short good header.
 */
#include "engine/input/input_journal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace mc {
namespace {

// Values are picked to strain the format: the seed is above the signed 32-bit maximum, an option
// and a store key contain spaces, and the store holds a NaN and the largest 32-bit integer. Frame
// 1 has no events.
Journal sample() {
    Journal j;
    j.start.seed = 4000000000u;
    j.start.firstScene = "0Menu";
    j.start.viewportWidth = 1920;
    j.start.viewportHeight = 1080;
    j.start.options = {"--ad-load-delay 0.25", "--ad-fail No fill today."};
    j.start.store = {{"lang", PrefValue::ofInt(-3)},
                     {"music volume", PrefValue::ofFloat(0.1f)},
                     {"nan", PrefValue::ofFloat(std::nanf(""))},
                     {"sn", PrefValue::ofInt(2147483647)}};
    j.frames = {{1, 1.0f / 60.0f, {}},
                {2, 0.0333333351f, {InputEvent::keyDown(Key::W), InputEvent::focus(false)}},
                {3, 0.1f, {InputEvent::resized(800, 600), InputEvent::fingerDown(1000, {1.5f, 2.25f})}}};
    j.checks = {{2, "scene=0Menu state=1"}};
    j.ended = true;
    j.end = {3, "scene=0Menu state=1 pos=none"};
    return j;
}

TEST(InputJournalFile, ASessionSurvivesTheRoundTripBitForBit) {
    Journal j = sample();
    Journal back;
    std::string error;
    ASSERT_TRUE(parseJournal(formatJournal(j), "s", back, error)) << error;
    EXPECT_EQ(back.start.seed, j.start.seed);
    EXPECT_EQ(back.start.firstScene, j.start.firstScene);
    EXPECT_EQ(back.start.viewportWidth, 1920);
    EXPECT_EQ(back.start.viewportHeight, 1080);
    EXPECT_EQ(back.start.options, j.start.options);
    ASSERT_EQ(back.start.store.size(), j.start.store.size());
    for (size_t i = 0; i < j.start.store.size(); ++i) {
        EXPECT_EQ(back.start.store[i].key, j.start.store[i].key);
        EXPECT_EQ(back.start.store[i].value.kind, j.start.store[i].value.kind) << j.start.store[i].key;
        // NaN is unequal even to itself, so for that entry only the key and the kind are compared.
        if (j.start.store[i].key != "nan") EXPECT_EQ(back.start.store[i].value, j.start.store[i].value);
    }
    ASSERT_EQ(back.frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.frames[i].frame, j.frames[i].frame);
        // Comparing the bits allows no rounding at all, since a replay with slightly different
        // frame times could drift from the recording.
        EXPECT_EQ(std::bit_cast<uint32_t>(back.frames[i].seconds), std::bit_cast<uint32_t>(j.frames[i].seconds));
        EXPECT_EQ(back.frames[i].events, j.frames[i].events);
    }
    ASSERT_EQ(back.checks.size(), 1u);
    EXPECT_EQ(back.checks[0].frame, 2);
    EXPECT_EQ(back.checks[0].state, "scene=0Menu state=1");
    EXPECT_TRUE(back.ended);
    EXPECT_EQ(back.end.state, j.end.state);
}

TEST(InputJournalFile, TheWriterWritesWhatTheReaderReads) {
    auto path = std::filesystem::temp_directory_path() / "mc_journal_writer_test.session";
    Journal j = sample();
    JournalWriter w;
    std::string error;
    ASSERT_TRUE(w.open(path.string(), j.start, error)) << error;
    w.frame(j.frames[0]);
    w.frame(j.frames[1]);
    // A check belongs after its own frame and before the next, so it is written between frames 2
    // and 3 although the journal keeps checks in a list of their own.
    w.check(2, j.checks[0].state);
    w.frame(j.frames[2]);
    w.end(3, j.end.state);
    Journal back;
    ASSERT_TRUE(readJournal(path.string(), back, error)) << error;
    // Comparing the formatted text covers every part that is written, and avoids the NaN that
    // would spoil a direct comparison.
    EXPECT_EQ(formatJournal(back), formatJournal(j));
    std::filesystem::remove(path);
    // The file is gone now, so this read must fail with a message rather than return an empty
    // session.
    EXPECT_FALSE(readJournal(path.string(), back, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// Each damaged session is refused with the line that is wrong.
TEST(InputJournalFile, DamagedSessionsAreRefusedNamingTheLine) {
    const std::string head = "mutantcity-session 1\nseed 1\nscene 0Menu\n";
    struct Case {
        std::string text;
        int line;
        const char* says;
    } cases[] = {
        {"a diary\n", 1, "not a recorded session"},
        {head + "seed -4\n", 4, "seed"},
        {head + "viewport 0 720\n", 4, "viewport"},
        {head + "store int 1.5 sn\n", 4, "store"},
        {head + "store int 1\n", 4, "store"},
        {head + "weather rain\n", 4, "unknown line"},
        {head + "frame 1 0.016\nframe 3 0.016\n", 5, "follows frame 1"},
        {head + "frame 1 -0.016\n", 4, "frame NUMBER SECONDS"},
        {head + "frame 1 0.016\nteleport 1 2\n", 5, "not an input event"},
        {head + "frame 1 0.016\ncheck 2 scene=x\n", 5, "after frame 1"},
        {head + "frame 1 0.016\nend 1 scene=x\nframe 2 0.016\n", 6, "nothing may follow"},
        {"mutantcity-session 1\nseed 1\nframe 1 0.016\n", 3, "no first scene"},
    };
    for (const Case& c : cases) {
        Journal j;
        std::string error;
        EXPECT_FALSE(parseJournal(c.text, "s.session", j, error)) << c.text;
        EXPECT_NE(error.find("s.session:" + std::to_string(c.line) + ":"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace mc
