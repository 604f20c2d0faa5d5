// The house: a headless frame with the player walking, and the house drawn in a window under a
// virtual X server with Mesa's software renderer at 1280x720.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/frame_input.h"
#include "game/core/PauseGAME.h"

namespace {

std::filesystem::path tempDir(const char* tag) {
    auto d = std::filesystem::temp_directory_path() / (std::string("mc_bench_") + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

void BM_HouseFramePlayerWalking(benchmark::State& state) {
    mc::log::setEchoToStderr(false);
    auto dir = tempDir("house");
    mc::GameApp game;
    mc::GameOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.firstScene = "1Evv";
    std::string error;
    if (!game.init(o, error) || !game.loadFirstScene(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    mc::Scene& scene = *game.runtime().scenes().current();
    mc::PauseGAME* pause = nullptr;
    scene.forEachObject([&](mc::GameObject& obj) {
        if (auto* p = obj.getComponent<mc::PauseGAME>()) pause = p;
    });
    if (pause) pause->LoadPanelOffVoid();
    // Walk forward and turn slowly, round the bedroom, as a player holding W and nudging the mouse.
    mc::frameInput().update({mc::InputEvent::keyDown(mc::Key::W)});
    long frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0) mc::frameInput().update({mc::InputEvent::keyUp(mc::Key::W), mc::InputEvent::keyDown(mc::Key::A)});
        game.frame(1.0f / 60.0f);
    }
    mc::frameInput().update({mc::InputEvent::keyUp(mc::Key::W), mc::InputEvent::keyUp(mc::Key::A)});
    state.SetLabel("target: under 0.3 ms a frame");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HouseFramePlayerWalking)->Unit(benchmark::kMicrosecond);

// The game binary draws the house for ten seconds of frames; its own frame statistics give the rate.
void BM_HouseInWindowUnderXvfb(benchmark::State& state) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        state.SkipWithError("xvfb-run is not installed");
        return;
    }
    auto dir = tempDir("house_window");
    std::string log = (dir / "run.log").string();
    std::string command = "vblank_mode=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " + std::string(MC_BINARY_DIR) +
                          "/app/mutantcity --scene 1Evv --frames 900 --data-dir " + dir.string() + " 2> " + log;
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the windowed run failed");
            break;
        }
    }
    // The last statistics line covers the last frames drawn, when the house has settled.
    FILE* f = std::fopen(log.c_str(), "r");
    char line[512];
    double fps = 0.0, mean = 0.0;
    while (f && std::fgets(line, sizeof line, f)) {
        double m, r;
        if (std::sscanf(line, "frames: mean %lf ms (%lf fps)", &m, &r) == 2) mean = m, fps = r;
    }
    if (f) std::fclose(f);
    state.counters["fps"] = fps;
    state.counters["mean_ms"] = mean;
    state.SetLabel("target: 120 fps or more at 1280x720 (Mesa software renderer)");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HouseInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
