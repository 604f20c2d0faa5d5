// The house: a headless frame with the player walking, and the house played in a window under a
// virtual X server with Mesa's software renderer at 1280x720.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "bench/temp_dir.h"
#include "bench/window_bench.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/core/PauseGAME.h"

namespace {

using mc::bench::freshTempDir;

void BM_HouseFramePlayerWalking(benchmark::State& state) {
    mc::log::setEchoToStderr(false);
    auto dir = freshTempDir("house");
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
    game.input().push({mc::InputEvent::keyDown(mc::Key::W)});
    long frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0)
            game.input().push({mc::InputEvent::keyUp(mc::Key::W), mc::InputEvent::keyDown(mc::Key::A)});
        game.frame(1.0f / 60.0f);
    }
    game.input().push({mc::InputEvent::keyUp(mc::Key::W), mc::InputEvent::keyUp(mc::Key::A)});
    state.SetLabel("target: under 0.3 ms a frame");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HouseFramePlayerWalking)->Unit(benchmark::kMicrosecond);

// The house played in the window: the walk of bench/scripts/house_walk.play, every frame of it.
void BM_HouseInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "house_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer) with the "
                                       "flashlight and its shadows; textures under 200 ms");
}
BENCHMARK(BM_HouseInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
