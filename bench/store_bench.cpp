// Preference store costs on a real disk (Release build):
//   a frame of 75 unchanged sets and a commit: under 20 µs, no transaction;
//   one changed value per frame: median commit under 100 µs;
//   10,000 frames with a change every frame: worst frame under 1 ms, no checkpoint inside a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/cached_pref_store.h"
#include "engine/store/pref_store.h"

namespace {

using Clock = std::chrono::steady_clock;

// A floating-point duration keeps the fractions that a cast to whole microseconds would cut off.
double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Owns a uniquely named temporary folder and deletes it with its contents on destruction, so runs
// do not see each other's databases.
class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp overwrites the six X's in place, so it needs this writable string; the finished
        // name is then kept in path_.
        std::string pattern = (std::filesystem::temp_directory_path() / "mc-store-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~BenchFolder() {
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A store on disk holding 75 keys, two of every three ints, as the game's settings and progress do.
struct FilledStore {
    // Declared before the store because the database path comes from it. Destruction runs in
    // reverse, so the store is released before its folder is deleted.
    BenchFolder folder;
    mc::StoreOpenResult opened = mc::openPrefStore(folder.file("prefs.db"));
    std::vector<std::string> keys;

    FilledStore() {
        // Timings of a store that is not on disk would say nothing about commit costs, so the
        // program stops.
        if (!opened.persistent) std::abort();
        for (int i = 0; i < 75; ++i) keys.push_back("Setting" + std::to_string(i));
        // Writing, committing and checkpointing here means a later setAll repeats values already
        // stored, and the set-up's log is dealt with before measuring starts.
        setAll();
        opened.store->commitFrame();
        opened.store->checkpoint();
    }
    // The cast is unchecked and relies on openPrefStore having made a CachedPrefStore.
    mc::CachedPrefStore& store() { return static_cast<mc::CachedPrefStore&>(*opened.store); }
    // Writes the same values on every call: i = 3 is the float 0.75, i = 4 the int 4. The
    // benchmarks count on this to produce frames without changes.
    void setAll() {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i % 3 == 0) {
                opened.store->setFloat(keys[i], static_cast<float>(i) * 0.25f);
            } else {
                opened.store->setInt(keys[i], static_cast<int32_t>(i));
            }
        }
    }
};

// Takes a copy because nth_element reorders it. The samples must not be empty; for an even count
// this is the upper middle one, index 2500 of 5000.
double median(std::vector<double> samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

void unchangedFrame(benchmark::State& state) {
    FilledStore filled;
    // Read after the set-up's own commit, so the differences below cover the timed loop alone.
    const uint64_t transactionsBefore = filled.store().transactionCount();
    const uint32_t walPagesBefore = filled.store().database()->walPages();
    const auto start = Clock::now();
    for (auto _ : state) {
        filled.setAll();
        benchmark::DoNotOptimize(filled.store().commitFrame());
    }
    const double perFrame = microseconds(Clock::now() - start) / static_cast<double>(state.iterations());
    const uint64_t transactions = filled.store().transactionCount() - transactionsBefore;
    const bool wrote = filled.store().database()->walPages() != walPagesBefore;
    state.counters["frame_us"] = perFrame;
    state.counters["transactions"] = static_cast<double>(transactions);
    std::printf("unchanged frame (75 sets + commit): %.2f us (target < 20 us), transactions %llu (target 0), log %s\n",
                perFrame, static_cast<unsigned long long>(transactions), wrote ? "written" : "untouched");
}
BENCHMARK(unchangedFrame)->Iterations(200000);

void oneChangedValue(benchmark::State& state) {
    FilledStore filled;
    std::vector<double> commits;
    commits.reserve(static_cast<size_t>(state.max_iterations));
    int32_t value = 1000;
    for (auto _ : state) {
        filled.setAll();
        // setAll has just put this key back to 1, so the new value must come after it. Counting up
        // from 1000 makes every commit differ from the last: 1001, then 1002.
        filled.store().setInt(filled.keys[1], ++value);
        // The clock starts after the sets, so the samples hold the commit alone.
        const auto start = Clock::now();
        if (!filled.store().commitFrame()) state.SkipWithError("commit failed");
        commits.push_back(microseconds(Clock::now() - start));
    }
    const double medianCommit = median(commits);
    state.counters["median_commit_us"] = medianCommit;
    std::printf("one changed value per frame: median transaction %.1f us (target < 100 us)\n", medianCommit);
}
BENCHMARK(oneChangedValue)->Iterations(5000);

void tenThousandFrames(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the single iteration: its set-up counts in the library's time but not in
        // the frame samples, which use their own clock.
        FilledStore filled;
        std::vector<double> frames;
        frames.reserve(10000);
        uint32_t walPages = 0, largestLog = 0;
        for (int frame = 1; frame <= 10000; ++frame) {
            // Here the sample covers the sets as well as the commit, the whole cost a game frame
            // would see.
            const auto start = Clock::now();
            filled.setAll();
            filled.store().setInt(filled.keys[1], frame);
            // On frame 1 the int above equals its stored 1, but this float goes from 0 to 0.5, so
            // there is a change to commit from the first frame on.
            filled.store().setFloat(filled.keys[0], static_cast<float>(frame) * 0.5f);
            if (!filled.store().commitFrame()) state.SkipWithError("commit failed");
            frames.push_back(microseconds(Clock::now() - start));
            // Past its size the log is folded in by the store's own thread and then starts again.
            walPages = filled.store().database()->walPages();
            largestLog = std::max(largestLog, walPages);
        }
        const auto checkpointStart = Clock::now();
        filled.store().checkpoint();
        const double checkpointCost = microseconds(Clock::now() - checkpointStart);

        const double worst = *std::max_element(frames.begin(), frames.end());
        std::vector<double> sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        // For 10000 samples this is index 9900, with 99 samples after it.
        const double p99 = sorted[sorted.size() * 99 / 100];
        state.counters["worst_frame_us"] = worst;
        state.counters["p99_frame_us"] = p99;
        const uint32_t background = filled.store().database()->backgroundCheckpoints();
        state.counters["background_checkpoints"] = background;
        state.counters["largest_log_pages"] = largestLog;
        std::printf(
            "10000 changing frames: worst %.1f us (target < 1000 us), median %.1f us, p99 %.1f us, "
            "background checkpoints %u, largest log %u pages; log %u pages, checkpoint afterwards %.1f us\n",
            worst, median(frames), p99, background, largestLog, walPages, checkpointCost);
    }
}
BENCHMARK(tenThousandFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
