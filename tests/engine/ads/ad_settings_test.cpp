/*
 * Feeds command line words to readAdOption and checks both its return value and the AdSettings it
 * leaves behind. One table covers words that are accepted or left alone, the other holds values
 * that must be refused with an error naming the option. Each row starts from fresh settings, so
 * rows do not affect one another.
 */
#include "engine/ads/ad_settings.h"

#include <gtest/gtest.h>

namespace mc {
namespace {

TEST(AdOptions, CommandLineOptionsSetTheStandIn) {
    struct Case {
        const char* option;
        const char* value;
        // Expected return value: 2 when the value belongs to the option, 1 when the option stands
        // alone, 0 when it is not an ad option. So --ad-fail followed by --ad-skippable gives 1
        // and keeps the default message instead of taking the next option as its text.
        int used;
        const char* check;  // which setting to look at
        std::string expected;
    };
    const Case cases[] = {
        {"--ad-load-delay", "2.5", 2, "delay", "2.5"},
        {"--ad-load-delay", "0", 2, "delay", "0"},
        {"--ad-video-seconds", "12", 2, "video", "12"},
        {"--ad-fail", "", 1, "fail", "1 No fill."},
        {"--ad-fail", "--ad-skippable", 1, "fail", "1 No fill."},
        {"--ad-fail", "Out of videos", 2, "fail", "1 Out of videos"},
        {"--ad-skippable", "", 1, "skip", "1"},
        {"--ad-pause", "x", 1, "pause", "1"},
        {"--ad-unit", "extra-unit", 2, "units", "mc-rewarded-main extra-unit"},
        {"--fullscreen", "", 0, "delay", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        AdSettings s;
        std::string error;
        EXPECT_EQ(readAdOption(s, c.option, c.value, error), c.used);
        EXPECT_EQ(error, "");
        std::string seen;
        std::string check = c.check;
        char buf[32];
        // %g prints no trailing zeros, so 2.5 and 0 match the table as written.
        if (check == "delay") std::snprintf(buf, sizeof buf, "%g", s.loadDelaySeconds), seen = buf;
        if (check == "video") std::snprintf(buf, sizeof buf, "%g", s.videoSeconds), seen = buf;
        if (check == "fail") seen = std::to_string(s.failLoads) + " " + s.failureMessage;
        if (check == "skip") seen = std::to_string(s.skippable);
        if (check == "pause") seen = std::to_string(s.honourPauseOption);
        if (check == "units")
            for (auto& u : s.rewardedUnitIds) seen += (seen.empty() ? "" : " ") + u;
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(AdOptions, BadValuesAreRefusedWithTheOptionNamed) {
    const std::pair<const char*, const char*> bad[] = {
        {"--ad-load-delay", ""},      {"--ad-load-delay", "soon"},   {"--ad-load-delay", "-1"},
        {"--ad-video-seconds", "5s"}, {"--ad-video-seconds", "inf"}, {"--ad-unit", ""},
        {"--ad-unit", "--ad-fail"},
    };
    for (auto [option, value] : bad) {
        AdSettings s;
        std::string error;
        EXPECT_EQ(readAdOption(s, option, value, error), -1) << option << " " << value;
        EXPECT_NE(error.find(option), std::string::npos) << error;
        // A refused value must leave the defaults alone; the one unit left is the built-in one.
        EXPECT_EQ(s.loadDelaySeconds, AdSettings{}.loadDelaySeconds);
        EXPECT_EQ(s.rewardedUnitIds.size(), 1u);
    }
}

}  // namespace
}  // namespace mc
