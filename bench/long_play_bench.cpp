// Long play: ten story runs in one process, and thirty minutes of game time in the combat arena
// with its thirty mutants. Memory is the process's resident size after each run (and each game
// minute in the arena): after the first run it must stay flat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"
#include "app/script.h"
#include "app/script_steps.h"
#include "bench/temp_dir.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

// Resident set size in megabytes, from the kernel's own account.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    // The prefix test picks the resident-size line, whose figure the kernel gives in kB; stod
    // skips the blanks before the number and stops at the unit, so "VmRSS:   51200 kB" gives 50.0.
    // Without such a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void BM_TenStoryRunsInOneProcess(benchmark::State& state) {
    mc::log::setEchoToStderr(false);
    mc::ScriptParse story;
    // Parsed once, ahead of the timed loop, so all ten runs replay the same steps.
    if (!mc::loadScriptFile(std::string(MC_SOURCE_ROOT) + "/tests/story/story.play", story)) {
        state.SkipWithError(story.error.c_str());
        return;
    }
    double first = 0.0, highest = 0.0;
    for (auto _ : state) {
        for (int run = 0; run < 10; ++run) {
            auto dir = mc::bench::freshTempDir("long_story");
            {
                // The game and its driver live only inside this block. Both are destroyed before
                // the directory is removed and memory is read, so the reading shows what outlasts
                // a finished game, not what a running one holds.
                mc::GameApp game;
                mc::GameOptions o;
                o.headless = true;
                o.dataDir = dir.string();
                std::string error, message;
                if (!game.init(o, error) || !game.loadFirstScene(error)) {
                    state.SkipWithError(error.c_str());
                    return;
                }
                mc::ScriptDriver driver(game);
                mc::addGameSteps(driver, game);
                if (driver.run(story.steps, message) != 0) {
                    state.SkipWithError(message.c_str());
                    return;
                }
            }
            std::filesystem::remove_all(dir);
            double now = residentMegabytes();
            if (run == 0) first = now;
            // The first run counts towards the peak too, so the growth can't be negative: readings
            // of 210, 213 and 211 MB report 3, and a fall after the first run reports 0.
            highest = std::max(highest, now);
        }
    }
    state.counters["rss_after_first_MB"] = first;
    state.counters["growth_after_first_MB"] = highest - first;
    state.SetLabel("target: resident memory grows under 5 MB after the first run");
}
// One iteration, because the ten runs are already looped inside the body.
BENCHMARK(BM_TenStoryRunsInOneProcess)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ThirtyGameMinutesInTheArena(benchmark::State& state) {
    mc::log::setEchoToStderr(false);
    double firstMinute = 0.0, highest = 0.0;
    for (auto _ : state) {
        auto dir = mc::bench::freshTempDir("long_arena");
        // Unlike the story runs, a single game stays alive through all thirty readings, so growth
        // here is what builds up during play.
        mc::GameApp game;
        mc::GameOptions o;
        o.headless = true;
        o.dataDir = dir.string();
        o.firstScene = "CombatArena";
        std::string error, message;
        if (!game.init(o, error) || !game.loadFirstScene(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        mc::ScriptDriver driver(game);
        mc::addGameSteps(driver, game);
        // The arena must be past its loading panel before the minutes are counted; a non-zero
        // result from the driver ends the benchmark with its message.
        mc::ScriptParse start = mc::parseScript("wait 7.3\npress PauseGAME.LoadPanelOffVoid\n");
        if (driver.run(start.steps, message) != 0) {
            state.SkipWithError(message.c_str());
            return;
        }
        for (int minute = 0; minute < 30; ++minute) {
            // 3600 steps of 1/60 s make one game minute, 108000 steps in all, run without sleeping
            // between frames.
            for (int frame = 0; frame < 60 * 60; ++frame) game.frame(1.0f / 60.0f);
            double now = residentMegabytes();
            // Only the variable's presence matters, so even an empty value turns the trace on.
            if (std::getenv("MC_TRACE_RSS")) std::fprintf(stderr, "minute %d: %.2f MB\n", minute + 1, now);
            if (minute == 0) firstMinute = now;
            highest = std::max(highest, now);
        }
        std::filesystem::remove_all(dir);
    }
    state.counters["rss_after_first_minute_MB"] = firstMinute;
    state.counters["growth_after_first_minute_MB"] = highest - firstMinute;
    state.SetLabel("target: resident memory grows under 5 MB after the first game minute");
}
BENCHMARK(BM_ThirtyGameMinutesInTheArena)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
