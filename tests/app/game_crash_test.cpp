// Starts the headless game writing stored values every frame (the store_soak tool), kills it with SIGKILL at random
// moments, and checks after each kill that the database is sound and that every frame reached the
// disk whole or not at all, never going back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace {

constexpr int kKeys = 75;

struct Found {
    std::string integrity;
    int rows = 0;
    int64_t lowest = 0, highest = 0;
};

Found inspect(const std::string& path) {
    Found f;
    if (!std::filesystem::exists(path)) {
        f.integrity = "ok";
        return f;
    }
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        f.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    const char* q = "SELECT count(*), min(value), max(value) FROM prefs WHERE key LIKE 'soak%'";
    if (sqlite3_prepare_v2(db, q, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        f.rows = sqlite3_column_int(st, 0);
        f.lowest = sqlite3_column_int64(st, 1);
        f.highest = sqlite3_column_int64(st, 2);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return f;
}

TEST(GameCrash, KilledAtRandomTheStoreHoldsWholeFramesThatNeverGoBack) {
    auto dir = std::filesystem::temp_directory_path() / ("mc_game_crash_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    std::string keys = std::to_string(kKeys);
    std::string data = (dir / "data").string();
    std::string db = data + "/preferences.db";

    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMs(0, 60);
    int64_t last = 0;
    int advanced = 0;
    for (int kill = 0; kill < 50; ++kill) {
        pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            ::execl(MC_SOAK_BINARY, MC_SOAK_BINARY, data.c_str(), keys.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Start-up (sound synthesis, the first scene) takes a while: wait until this run has stored
        // a frame of its own, then kill it at a random moment of its writing.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (inspect(db).highest <= last && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(::kill(game, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself, status " << status;

        Found f = inspect(db);
        ASSERT_EQ(f.integrity, "ok") << "after kill " << kill;
        ASSERT_TRUE(f.rows == 0 || f.rows == kKeys) << "after kill " << kill << ": " << f.rows << " keys";
        ASSERT_EQ(f.lowest, f.highest) << "after kill " << kill << ": a frame was cut in two";
        ASSERT_GE(f.highest, last) << "after kill " << kill << ": stored frames went back";
        if (f.highest > last) ++advanced;
        last = f.highest;
    }
    // Kills before the first frame of writing prove nothing; most must come later.
    EXPECT_GE(advanced, 25) << "last frame " << last;
    std::printf("game crash test: 50 kills, %d after new frames were stored, last frame %lld\n", advanced,
                static_cast<long long>(last));
    std::filesystem::remove_all(dir);
}

}  // namespace
