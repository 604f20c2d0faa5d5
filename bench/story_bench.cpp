// The story run headless, and the replay of a kept session: game time over wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"
#include "app/recorded_session.h"
#include "app/script.h"
#include "app/script_steps.h"
#include "bench/temp_dir.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes totals summed over the iterations, so the ratio weighs longer runs more instead of
// averaging per-run ratios: three replays of 600 game seconds taking 10, 10 and 12 wall seconds
// give 1800 / 32 = 56.25 times real time. A wall time of zero reports 0 instead of dividing by it.
void reportSpeed(benchmark::State& state, double gameSeconds, double wallSeconds, const char* target) {
    state.counters["game_s"] = gameSeconds;
    state.counters["times_real_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.SetLabel(target);
}

// tests/story/story.play from the menu's new game, on a fresh data folder, in this process.
void BM_StoryRunHeadless(benchmark::State& state) {
    mc::log::setEchoToStderr(false);
    mc::ScriptParse script;
    // Parsed once before the loop, so reading the script counts towards neither wall time nor the
    // iteration.
    if (!mc::loadScriptFile(std::string(MC_SOURCE_ROOT) + "/tests/story/story.play", script)) {
        state.SkipWithError(script.error.c_str());
        return;
    }
    double game = 0.0, wall = 0.0;
    for (auto _ : state) {
        auto dir = mc::bench::freshTempDir("story");
        // Wall time starts before the app exists and is read after the inner scope closes, so it
        // covers start-up, the first scene's load, the script and the app's destruction. Closing
        // the scope first also means the data folder is deleted only once the app using it is
        // gone.
        auto begun = Clock::now();
        {
            mc::GameApp app;
            mc::GameOptions o;
            o.headless = true;
            o.dataDir = dir.string();
            std::string error;
            if (!app.init(o, error) || !app.loadFirstScene(error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            mc::ScriptDriver driver(app);
            mc::addGameSteps(driver, app);
            std::string message;
            if (driver.run(script.steps, message) != 0) {
                state.SkipWithError(message.c_str());
                return;
            }
            game += mc::Time::unscaledTime;
        }
        wall += std::chrono::duration<double>(Clock::now() - begun).count();
        std::filesystem::remove_all(dir);
    }
    reportSpeed(state, game, wall, "target: 60 times real time or faster (game time over wall time)");
}
BENCHMARK(BM_StoryRunHeadless)->Iterations(1)->Unit(benchmark::kSecond);

// tests/sessions/house.session replayed headless with every check compared.
void BM_ReplayKeptSessionHeadless(benchmark::State& state) {
    mc::log::setEchoToStderr(false);
    mc::Journal journal;
    mc::GameOptions o;
    o.headless = true;
    std::string error;
    // Fills both the journal and the options; every iteration then starts a new app from these
    // same two.
    if (!mc::prepareReplay(std::string(MC_SOURCE_ROOT) + "/tests/sessions/house.session", journal, o, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double game = 0.0, wall = 0.0;
    for (auto _ : state) {
        auto begun = Clock::now();
        mc::GameApp app;
        if (!app.init(o, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Applied after init but before the first scene loads, so that the scene already starts
        // with the recorded viewport size.
        mc::useRecordedView(app, journal.start.viewportWidth, journal.start.viewportHeight);
        if (!app.loadFirstScene(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // The replay decides the length of each frame and the callback advances the app by it, so
        // game time does not depend on how fast this machine runs.
        mc::ReplayResult r = mc::replaySession(app, journal, true, [&app](float s) { app.frame(s); });
        if (r.status != 0) {
            state.SkipWithError(r.message.c_str());
            return;
        }
        game += r.gameSeconds;
        // Read while the app is still alive, so its destruction is left out here, unlike in the
        // story run.
        wall += std::chrono::duration<double>(Clock::now() - begun).count();
    }
    reportSpeed(state, game, wall, "target: 60 times real time or faster (game time over wall time)");
}
BENCHMARK(BM_ReplayKeptSessionHeadless)->Iterations(3)->Unit(benchmark::kSecond);

// tests/story/story.play in the game's window under a virtual X server at 1280x720 (Mesa's
// software renderer), each scene visit's frames timed whole: input, game and drawing.
void BM_StoryInWindowUnderXvfb(benchmark::State& state) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        state.SkipWithError("xvfb-run is not installed");
        return;
    }
    auto dir = mc::bench::freshTempDir("story_window");
    const std::string log = (dir / "run.log").string();
    // vblank_mode=0 stops Mesa from holding frames to the display's refresh, the dummy driver
    // needs no sound device, and -a picks a free display number. Only stderr goes to the log,
    // which is where the visit lines are looked for below.
    const std::string command = "vblank_mode=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
                                std::string(MC_BINARY_DIR) + "/app/mutantcity --quiet --visits --script " +
                                MC_SOURCE_ROOT + "/tests/story/story.play --data-dir " + dir.string() + " 2> " + log;
    int status = 0;
    for (auto _ : state) status = std::system(command.c_str());
    std::ifstream in(log);
    double worst = 0.0;
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this
        // keeps lines that begin with the word.
        if (line.rfind("visit ", 0) != 0) continue;
        std::printf("  %s\n", line.c_str());
        // Skips the six characters of the key; from "worst 12.5 ms" stod reads 12.5 and stops at
        // the space.
        if (size_t at = line.find("worst "); at != std::string::npos)
            worst = std::max(worst, std::stod(line.substr(at + 6)));
    }
    // The log lies inside this folder, so it goes only after being read, and before the status
    // check so that a failed run is cleaned up too.
    std::filesystem::remove_all(dir);
    if (status != 0) {
        state.SkipWithError("the story did not pass in the window");
        return;
    }
    state.counters["worst_frame_ms"] = worst;
    state.SetLabel("each scene visit's mean and worst frame are printed above");
}
BENCHMARK(BM_StoryInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Defines main, which runs the benchmarks registered above, so it has to stand outside the unnamed
// namespace.
BENCHMARK_MAIN();
