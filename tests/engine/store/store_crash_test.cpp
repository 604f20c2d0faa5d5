// Kills a writer at random moments and checks, after every kill, that the file is sound and holds
// whole frames only. The writer is any program taking the database path as its one argument and
// setting every key to its frame number each frame; the store's own writer stands in for the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "temp_folder.h"

namespace mc {
namespace {

struct StoredFrames {
    std::string integrity;
    int64_t rows = 0;
    double lowest = 0.0;
    double highest = 0.0;
    int64_t otherTypes = 0;
};

// Reads the file the way a fresh start of the game would: its own connection, recovering the log.
StoredFrames inspect(const std::string& path) {
    StoredFrames found;
    if (!std::filesystem::exists(path)) {
        // Killed before it created the file: nothing was committed, which is a whole absence too.
        found.integrity = "ok";
        return found;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return found;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        found.integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    const char* frames =
        "SELECT count(*), min(value), max(value), "
        "sum(typeof(value) NOT IN ('integer', 'real')) FROM prefs";
    if (sqlite3_prepare_v2(db, frames, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        found.rows = sqlite3_column_int64(statement, 0);
        found.lowest = sqlite3_column_double(statement, 1);
        found.highest = sqlite3_column_double(statement, 2);
        found.otherTypes = sqlite3_column_int64(statement, 3);
    } else if (found.integrity == "ok") {
        // A kill before the first commit may leave no table yet; that is a whole absent transaction.
        const std::string message = sqlite3_errmsg(db);
        EXPECT_NE(message.find("no such table"), std::string::npos) << message;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return found;
}

TEST(StoreCrash, EveryKillLeavesWholeFramesThatNeverGoBack) {
    test::TempFolder folder;
    const std::string path = folder.file("crash.db");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMilliseconds(5, 80);

    // Kills that come before the writer's first commit prove nothing, and on a busy machine the
    // writer may take most of a delay to start: kill until enough kills came after progress.
    constexpr int leastKills = 50, wantedAfterProgress = 25, mostKills = 200;
    int kills = 0;
    double lastFrame = 0.0;
    int killsAfterProgress = 0;
    for (int kill = 0; kill < mostKills && (kill < leastKills || killsAfterProgress < wantedAfterProgress);
         ++kill, ++kills) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::execl(MC_STORE_CRASH_WRITER, MC_STORE_CRASH_WRITER, path.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, status " << status;

        const StoredFrames found = inspect(path);
        ASSERT_EQ(found.integrity, "ok");
        ASSERT_TRUE(found.rows == 0 || found.rows == 75) << found.rows << " keys: a frame was cut in two";
        ASSERT_EQ(found.otherTypes, 0);
        ASSERT_EQ(found.lowest, found.highest) << "keys hold different frames: a frame was cut in two";
        ASSERT_GE(found.highest, lastFrame) << "the stored frame went backwards";
        if (found.highest > lastFrame) ++killsAfterProgress;
        lastFrame = found.highest;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
            << "a kill left a file the store took for damaged: " << entry.path();
    }
    EXPECT_GE(killsAfterProgress, wantedAfterProgress) << kills << " kills, last frame " << lastFrame;
    std::printf("crash test: %d kills, %d after new frames were stored, last frame %.0f\n", kills, killsAfterProgress,
                lastFrame);
}

}  // namespace
}  // namespace mc
