// The story run killed with SIGKILL at each of its transitions (after the new story state is
// set, before the next scene has loaded) and at random moments: each time the store passes its
// integrity check, its story state never goes back, and continuing from the menu lands in the
// scene that state belongs to, in that state.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "game/levels/story_catalogue.h"

namespace {

namespace fs = std::filesystem;

const std::string kStory = std::string(MC_SOURCE_ROOT) + "/tests/story/story.play";

struct Exit {
    int status = -1;  // exit status, or -signal
    std::string err;
};

Exit game(const std::vector<std::string>& args, const fs::path& errFile) {
    pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(MC_GAME_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::freopen(errFile.c_str(), "w", stderr);
        ::execv(MC_GAME_BINARY, argv.data());
        ::_exit(127);
    }
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    Exit r;
    r.status = WIFSIGNALED(wstatus) ? -WTERMSIG(wstatus) : WEXITSTATUS(wstatus);
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

struct Stored {
    std::string integrity = "ok";
    int state = 0;  // 0: nothing stored yet
};

Stored inspect(const fs::path& db) {
    Stored s;
    if (!fs::exists(db)) return s;
    sqlite3* h = nullptr;
    EXPECT_EQ(sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        s.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(h, "SELECT value FROM prefs WHERE key = 'sn'", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        s.state = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(h);
    return s;
}

TEST(StoryKilled, AtEachTransitionAndAtRandomTheStoreHoldsAndContinueLandsInItsState) {
    fs::path root = fs::temp_directory_path() / ("mc_story_kill_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "whole");

    // The whole run once, for the frames at which its visits end.
    Exit whole =
        game({"--headless", "--quiet", "--visits", "--data-dir", (root / "whole").string(), "--script", kStory},
             root / "whole.err");
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::regex visit(R"(visit \d+: [^,]+, story state (\d+) to (\d+),.*left at frame (\d+))");
    std::vector<long> frames;
    long last = 0;
    for (std::sregex_iterator it(whole.err.begin(), whole.err.end(), visit), end; it != end; ++it) {
        last = std::stol((*it)[3]);
        // A transition sets the next state and loads 0.3 s later: killed 8 frames before the new
        // scene replaced this one, the state is set and the load not done.
        if (std::stoi((*it)[2]) > std::stoi((*it)[1])) frames.push_back(last - 8);
    }
    ASSERT_GE(frames.size(), 5u) << whole.err;
    std::mt19937 random(20270104);
    std::uniform_int_distribution<long> moment(1, last);
    for (int i = 0; i < 4; ++i) frames.push_back(moment(random));
    std::sort(frames.begin(), frames.end());

    int before = 0;
    for (long frame : frames) {
        SCOPED_TRACE("killed after frame " + std::to_string(frame));
        fs::path data = root / std::to_string(frame);
        fs::create_directories(data);
        Exit killed = game({"--headless", "--quiet", "--data-dir", data.string(), "--kill-at-frame",
                            std::to_string(frame), "--script", kStory},
                           data / "killed.err");
        ASSERT_EQ(killed.status, -SIGKILL) << killed.err;
        Stored s = inspect(data / "preferences.db");
        EXPECT_EQ(s.integrity, "ok");
        EXPECT_GE(s.state, before) << "a later kill found an earlier story state";
        before = std::max(before, s.state);
        if (s.state == 0) continue;  // killed in the menu, before the new game stored anything

        const char* scene = mc::continueSceneFor(s.state);
        ASSERT_NE(scene, nullptr) << "story state " << s.state;
        fs::path script = data / "continue.play";
        std::ofstream(script) << "frames 2\npress mainMENU.ContineGameVoidd\nwait 1\nexpect-scene \"" << scene
                              << "\"\nexpect-field StatesControl.StateNumber " << s.state << "\nwait 1\n";
        Exit continued = game({"--headless", "--quiet", "--data-dir", data.string(), "--script", script.string()},
                              data / "continue.err");
        EXPECT_EQ(continued.status, 0) << continued.err;
        Stored after = inspect(data / "preferences.db");
        EXPECT_EQ(after.integrity, "ok");
        EXPECT_EQ(after.state, s.state) << "continuing changed the stored story state";
    }
    fs::remove_all(root);
}

}  // namespace
