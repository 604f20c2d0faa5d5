#include "engine/platform/app_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/log.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "window_fixture.h"

namespace mc {
namespace {

TEST(WebAddress, OnlyPlainHttpAndHttpsAddressesAreOpenable) {
    struct Case {
        std::string url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/page?a=1&b=2", true},
        {"http://example.org", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://x\ny", false},
        {"https://x\ty", false},
        {"https://x y", false},
        {std::string("https://x\0y", 11), false},
        {"https://x\x7fy", false},
        {"example.org/page", false},
        {"/relative/path", false},
        {"www.example.org", false},
        {"ftp://example.org", false},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"https://-oProxyCommand=evil", false},
        {"HTTPS://EXAMPLE.ORG", false},  // refusing is safe; the game's own links are lower case
        {"mailto:someone@example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableWebAddress(c.url), c.openable) << "'" << c.url << "'";
}

TEST(Process, ReportsWhetherTheProgramStarted) {
    EXPECT_TRUE(spawnDetached({"true"}).started);
    SpawnResult missing = spawnDetached({"mc-no-such-program-anywhere"});
    EXPECT_FALSE(missing.started);
    EXPECT_NE(missing.error.find("mc-no-such-program-anywhere"), std::string::npos) << missing.error;
    EXPECT_FALSE(spawnDetached({}).started);
}

TEST(Process, ArgumentsReachTheProgramWithoutAShell) {
    // A shell would expand $HOME and run the second command; execvp hands the text over as is.
    std::string marker = testing::TempDir() + "/mc_spawn_marker";
    std::remove(marker.c_str());
    std::string tricky = "a;touch " + marker + " $HOME";
    ASSERT_TRUE(spawnDetached({"test", tricky, "=", "x"}).started);
    // `test` is done long before this; only a shell would have run the touch.
    usleep(200 * 1000);
    EXPECT_NE(access(marker.c_str(), F_OK), 0) << "the argument was run by a shell";
}

class OpenUrl : public WindowTest {};

TEST_F(OpenUrl, RefusedAddressesNeverReachTheLauncherAndAreLogged) {
    std::vector<std::vector<std::string>> launched;
    WindowAppServices services(*window, [&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return SpawnResult{true, ""};
    });
    log::Capture capture;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "http://x\ny", "relative/page", ""}) {
        capture.clear();
        EXPECT_FALSE(services.openUrl(url)) << url;
        EXPECT_TRUE(capture.contains("refused")) << url;
    }
    EXPECT_TRUE(launched.empty());

    EXPECT_TRUE(services.openUrl("https://example.org/ab"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/ab"}));
}

TEST_F(OpenUrl, ALauncherThatFailsIsReportedNotHidden) {
    WindowAppServices services(*window, [](const std::vector<std::string>&) {
        return SpawnResult{false, "could not start xdg-open: No such file or directory"};
    });
    log::Capture capture;
    EXPECT_FALSE(services.openUrl("https://example.org"));
    EXPECT_TRUE(capture.contains("No such file or directory"));
}

TEST_F(OpenUrl, QualityLevelIsClampedToTheThreeLevels) {
    WindowAppServices services(*window);
    for (auto [asked, kept] : {std::pair{1, 1}, {3, 3}, {0, 1}, {7, 3}, {-2, 1}, {2, 2}}) {
        services.setQualityLevel(asked);
        EXPECT_EQ(services.qualityLevel(), kept) << asked;
    }
}

}  // namespace
}  // namespace mc
