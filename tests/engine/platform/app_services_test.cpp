#include "engine/platform/app_services.h"

#include <fcntl.h>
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
        // Unicode that reads as something else or not at all.
        {"https://example.org/\u00fcber", true},             // a letter is fine
        {"https://\u0441\u0430\u0439\u0442.example", true},  // so is another script
        {"https://example.org/\u202Egpj.exe", false},        // right-to-left override
        {"https://example.org/\u2066x\u2069", false},        // isolates
        {"https://example.org/a\u2028b", false},             // line separator
        {"https://example.org/a\u2029b", false},             // paragraph separator
        {"https://example.org/a\u00A0b", false},             // no-break space
        {"https://example.org/a\u200Bb", false},             // zero-width space
        {"https://example.org/a\u200Db", false},             // zero-width joiner
        {"https://example.org/a\u3000b", false},             // ideographic space
        {"https://example.org/a\uFEFFb", false},             // byte-order mark
        {"https://example.org/a\U000E0041b", false},         // tag character
        {"https://example.org/a\u0085b", false},             // next line (C1)
        {"https://example.org/\xC0\xAF", false},             // overlong '/'
        {"https://example.org/\xED\xA0\x80", false},         // surrogate
        {"https://example.org/\xFF", false},                 // not UTF-8 at all
        {"https://example.org/\xE2\x80", false},             // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableWebAddress(c.url), c.openable) << "'" << c.url << "'";
}

// Escaping works byte by byte in lower-case hex: U+202E is three UTF-8 bytes and so gives three
// escapes. The backslash is escaped too, as \x5c, so a backslash in the output always begins an
// escape and cannot have come from the address itself.
TEST(WebAddress, IsEscapedForTheLog) {
    EXPECT_EQ(escapedWebAddress("https://example.org/a?b=1"), "https://example.org/a?b=1");
    EXPECT_EQ(escapedWebAddress("x\x1b[31mred\nfake line"), "x\\x1b[31mred\\x0afake line");
    EXPECT_EQ(escapedWebAddress("a\u202Eb\\"), "a\\xe2\\x80\\xaeb\\x5c");
}

TEST(Process, TheProgramInheritsNoOpenFileOfTheGames) {
    // A descriptor opened without close-on-exec, as a library might leave one.
    std::string report = testing::TempDir() + "/mc_spawn_fds";
    // A report left by an earlier run would be read at once in place of this run's answer.
    std::remove(report.c_str());
    // The fixed number 57 lets the shell script below name the descriptor. dup2 also leaves
    // close-on-exec off on the copy.
    int leaked = dup2(open("/dev/null", O_RDONLY), 57);
    ASSERT_EQ(leaked, 57);
    // With the flag set, exec itself would close the descriptor and the test would pass whatever
    // spawnDetached does.
    ASSERT_EQ(fcntl(leaked, F_GETFD) & FD_CLOEXEC, 0);
    // $$ is the shell's own process id, so it looks at its own descriptor table. The answer is
    // written under another name and then moved, so the loop below never opens a half-written
    // report.
    ASSERT_TRUE(spawnDetached({"sh", "-c",
                               "if [ -e /proc/$$/fd/57 ]; then echo open; else echo closed; fi > " + report +
                                   ".tmp && mv " + report + ".tmp " + report})
                    .started);
    std::string seen;
    // Polls for up to 100 x 20 ms, about 2 seconds, and stops at the first line read. If no report
    // turns up, seen stays empty and the comparison below fails.
    for (int i = 0; i < 100 && seen.empty(); ++i) {
        usleep(20 * 1000);
        if (FILE* f = std::fopen(report.c_str(), "r")) {
            char line[16] = {};
            if (std::fgets(line, sizeof line, f)) seen = line;
            std::fclose(f);
        }
    }
    close(leaked);
    EXPECT_EQ(seen, "closed\n");
    // The game's own descriptor is untouched.
    EXPECT_EQ(fcntl(STDERR_FILENO, F_GETFD) & FD_CLOEXEC, 0);
}

// A missing program must be known by the time spawnDetached returns, with its name in the error.
// An empty argument list has no program to start and counts as a failure too.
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
    // A marker left by an earlier run would look as if the touch had run.
    std::remove(marker.c_str());
    // As a single argument this is just a string that differs from "x". `test` then exits with a
    // nonzero status, but started is still true because it speaks of the launch, not of the exit
    // status.
    std::string tricky = "a;touch " + marker + " $HOME";
    ASSERT_TRUE(spawnDetached({"test", tricky, "=", "x"}).started);
    // `test` is done long before this; only a shell would have run the touch.
    usleep(200 * 1000);
    EXPECT_NE(access(marker.c_str(), F_OK), 0) << "the argument was run by a shell";
}

// WindowAppServices is built on a window, so these tests are skipped where the fixture gets none.
class OpenUrl : public WindowTest {};

TEST_F(OpenUrl, RefusedAddressesNeverReachTheLauncherAndAreLogged) {
    std::vector<std::vector<std::string>> launched;
    // Records the arguments and claims success, so a true from openUrl below means the address
    // passed the check. The lambda holds launched by reference, which is why that vector is
    // declared before services.
    WindowAppServices services(*window, [&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return SpawnResult{true, ""};
    });
    log::Capture capture;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "http://x\ny", "relative/page", ""}) {
        // Cleared for each address, or the "refused" line of an earlier one would satisfy the
        // check for the next.
        capture.clear();
        EXPECT_FALSE(services.openUrl(url)) << url;
        EXPECT_TRUE(capture.contains("refused")) << url;
    }
    // What is refused is written escaped: no raw escape sequence reaches the terminal.
    capture.clear();
    // ESC ]0; up to BEL is the terminal sequence that sets a window title, so writing it raw to
    // the log would act on the terminal.
    EXPECT_FALSE(services.openUrl("https://x\x1b]0;owned\x07"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].find('\x1b'), std::string::npos) << capture.lines()[0];
    EXPECT_NE(capture.lines()[0].find("https://x\\x1b]0;owned\\x07"), std::string::npos) << capture.lines()[0];
    // Covers the five addresses of the loop and the one above. It has to come before the accepted
    // address, which adds the first entry.
    EXPECT_TRUE(launched.empty());

    // Shows that the launcher really is connected; otherwise the empty list above would prove
    // nothing.
    EXPECT_TRUE(services.openUrl("https://example.org/ab"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/ab"}));
}

TEST_F(OpenUrl, ALauncherThatFailsIsReportedNotHidden) {
    WindowAppServices services(*window, [](const std::vector<std::string>&) {
        // openUrl has to turn this into a false result and carry the error text into the log.
        return SpawnResult{false, "could not start xdg-open: No such file or directory"};
    });
    log::Capture capture;
    EXPECT_FALSE(services.openUrl("https://example.org"));
    EXPECT_TRUE(capture.contains("No such file or directory"));
}

TEST_F(OpenUrl, QualityLevelIsClampedToTheThreeLevels) {
    WindowAppServices services(*window);
    // Values outside 1 to 3 go to the nearer end: 0 and -2 become 1, and 7 becomes 3.
    for (auto [asked, kept] : {std::pair{1, 1}, {3, 3}, {0, 1}, {7, 3}, {-2, 1}, {2, 2}}) {
        services.setQualityLevel(asked);
        EXPECT_EQ(services.qualityLevel(), kept) << asked;
    }
}

}  // namespace
}  // namespace mc
