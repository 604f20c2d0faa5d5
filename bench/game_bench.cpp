// The game's frame and its stored values: what a frame of the menu costs, what one changed value
// costs, the worst frame of a long run, loading the menu, and the peak memory of a headless run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/game_app.h"
#include "bench/temp_dir.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/core/GoldMoney.h"

namespace {

using Clock = std::chrono::steady_clock;

using mc::bench::freshTempDir;

// The game with its real on-disk store, in a scene that holds every owner of a stored value.
struct EveryOwner {
    // Members are built in declaration order, so the directory exists before game and before the
    // constructor body writes the scene files into it.
    std::filesystem::path dir = freshTempDir("owners");
    mc::GameApp game;
    EveryOwner() {
        mc::log::setEchoToStderr(false);
        std::filesystem::create_directories(dir / "content/scenes");
        // The catalogue maps a scene name to its file. Its key has to match firstScene below, and
        // the file name has to match the one written next.
        std::ofstream(dir / "content/scenes/catalogue.json") << R"({"All": "all.json"})";
        // One object carries all the components, and money() finds it by the name "S", so renaming
        // it here breaks that lookup.
        std::ofstream(dir / "content/scenes/all.json") << R"js({"objects": [{"name": "S", "components": [
            {"type": "StatesControl"}, {"type": "PlayerPrefHealt"}, {"type": "FpsPrefapSelectWeapan"},
            {"type": "AmmoPrefapScript"}, {"type": "MermiPrefaps"}, {"type": "WeaponPowe"}, {"type": "GoldMoney"},
            {"type": "RankArt"}, {"type": "LabAkmPerefap"}, {"type": "ObjectPrefs"}, {"type": "DilNumber"},
            {"type": "DilAyar", "DilnScript": "."}, {"type": "GraphicPrefps"}, {"type": "deleaq"}]}]})js";
        mc::GameOptions o;
        o.headless = true;
        o.dataDir = (dir / "data").string();
        o.contentRoot = (dir / "content").string();
        o.firstScene = "All";
        std::string error;
        if (!game.init(o, error) || !game.loadFirstScene(error)) std::fprintf(stderr, "%s\n", error.c_str());
        // These frames run before a benchmark takes its baseline transaction count, so anything
        // the components store while starting up is left out of the measured figure.
        for (int i = 0; i < 5; ++i) game.frame(1.0f / 60.0f);
    }
    ~EveryOwner() { std::filesystem::remove_all(dir); }
    // Looks the component up again on each call and checks nothing on the way, so it needs the
    // scene loaded with "S" and its GoldMoney in place.
    mc::GoldMoney& money() { return *game.runtime().scenes().current()->find("S")->getComponent<mc::GoldMoney>(); }
};

// Sorts its own copy, so the caller's samples keep their order. The index is cut down to a whole
// number, with no interpolation: for 10000 samples and p = 0.99, 0.99 * 9999 = 9899.01 picks
// element 9899. It needs at least one sample and p between 0 and 1.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
}

// The counter is the total over the whole run, not a rate, so a single stray write in any frame
// shows up as non-zero.
void BM_FrameEveryOwnerNothingChanged(benchmark::State& state) {
    EveryOwner w;
    uint64_t before = w.game.store().transactionCount();
    for (auto _ : state) w.game.frame(1.0f / 60.0f);
    uint64_t writes = w.game.store().transactionCount() - before;
    state.counters["transactions"] = static_cast<double>(writes);
    state.SetLabel("target: under 20 us a frame, 0 transactions");
}
BENCHMARK(BM_FrameEveryOwnerNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_FrameOneValueChanged(benchmark::State& state) {
    EveryOwner w;
    std::vector<double> costs;
    uint64_t before = w.game.store().transactionCount();
    int32_t gold = 0;
    for (auto _ : state) {
        // Counting up from 1 gives every frame a value different from the last. It is set before
        // t0, so the component lookup stays out of the samples in costs.
        w.money().Gold = ++gold;
        auto t0 = Clock::now();
        w.game.frame(1.0f / 60.0f);
        costs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    // costs holds one entry per iteration, so its size is the frame count: 500 transactions over
    // 500 frames give 1.0.
    state.counters["transactions_per_frame"] =
        static_cast<double>(w.game.store().transactionCount() - before) / static_cast<double>(costs.size());
    state.counters["median_us"] = percentile(costs, 0.5);
    state.SetLabel("target: one transaction a frame, median under 100 us");
}
BENCHMARK(BM_FrameOneValueChanged)->Unit(benchmark::kMicrosecond);

// A single iteration holds the whole run, including building and removing the scene, so the
// counters carry the per-frame figures and the reported time does not.
void BM_TenThousandChangingFramesWorst(benchmark::State& state) {
    for (auto _ : state) {
        EveryOwner w;
        std::vector<double> costs;
        // Reserving up front keeps the vector from reallocating during the run.
        costs.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            w.money().Gold = i;
            auto t0 = Clock::now();
            w.game.frame(1.0f / 60.0f);
            costs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        state.counters["worst_us"] = *std::max_element(costs.begin(), costs.end());
        state.counters["p99_us"] = percentile(costs, 0.99);
        state.counters["median_us"] = percentile(costs, 0.5);
    }
    state.SetLabel("target: worst frame under 1000 us (no checkpoint inside a frame)");
}
BENCHMARK(BM_TenThousandChangingFramesWorst)->Iterations(1)->Unit(benchmark::kMillisecond);

mc::GameOptions menuOptions(const std::filesystem::path& data) {
    mc::GameOptions o;
    o.headless = true;
    o.dataDir = data.string();
    return o;
}

void BM_LoadMenuFromItsFile(benchmark::State& state) {
    mc::log::setEchoToStderr(false);
    auto dir = freshTempDir("menu_load");
    mc::GameApp game;
    std::string error;
    game.init(menuOptions(dir), error);
    // Only init has run so far, so the menu is first loaded inside the timed loop.
    for (auto _ : state) {
        if (!game.runtime().scenes().loadNow("0Menu")) state.SkipWithError("the menu did not load");
    }
    state.SetLabel("target: under 20 ms");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadMenuFromItsFile)->Unit(benchmark::kMillisecond);

void BM_EmptyMenuFrame(benchmark::State& state) {
    mc::log::setEchoToStderr(false);
    auto dir = freshTempDir("menu_frame");
    mc::GameApp game;
    std::string error;
    game.init(menuOptions(dir), error);
    game.loadFirstScene(error);
    // Two seconds of game time pass untimed, so the loop measures the menu after its opening
    // frames.
    for (int i = 0; i < 120; ++i) game.frame(1.0f / 60.0f);
    for (auto _ : state) game.frame(1.0f / 60.0f);
    state.SetLabel("target: under 50 us");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EmptyMenuFrame)->Unit(benchmark::kMicrosecond);

// The game binary itself, headless in the menu for ten seconds of frames; its peak resident set.
void BM_HeadlessMenuPeakMemory(benchmark::State& state) {
    auto dir = freshTempDir("menu_memory");
    std::string binary = std::string(MC_BINARY_DIR) + "/app/mutantcity";
    for (auto _ : state) {
        pid_t pid = fork();
        if (pid == 0) {
            execl(binary.c_str(), binary.c_str(), "--headless", "--quiet", "--frames", "600", "--data-dir", dir.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit skips the exit handlers and buffered output
            // copied from the parent, and the non-zero code makes the check below report the
            // failure.
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        // wait4 gives the usage of this one child, where getrusage for children would cover all
        // those already waited for.
        wait4(pid, &status, 0, &usage);
        // The exit code means something only after a normal exit, so WIFEXITED is tested first; a
        // run ended by a signal also counts as failed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the headless menu run failed");
        // Linux reports ru_maxrss in kilobytes, so 65536 becomes 64 MB.
        state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    state.SetLabel("target: peak under 64 MB");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessMenuPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
