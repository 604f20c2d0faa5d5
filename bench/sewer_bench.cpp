// The sewer: a headless frame of state 13 with its releases (and the two mutants that come and go
// with their zones) chasing the player, the scene's load (navigation mesh included), and a walk of
// the state-8 visit from the ladder down T2 past the officer and along T3 to the laboratory door
// in a window under a virtual X server (Mesa's software renderer, 1280x720).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "bench/story_scene.h"
#include "bench/temp_dir.h"
#include "bench/window_bench.h"
#include "engine/core/scene.h"
#include "game/core/PauseGAME.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/levels/sewer/LightSewer.h"

namespace {

using mc::bench::findComponent;
using mc::bench::freshTempDir;

void BM_SewerStateThirteenReleaseChasing(benchmark::State& state) {
    auto dir = freshTempDir("sewer");
    mc::GameApp game;
    std::string error;
    if (!mc::bench::startStoryScene(game, dir, "6Sewer", 13, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    auto* light = findComponent<mc::LightSewer>(scene);
    auto* health = findComponent<mc::PlayerPrefHealt>(scene);
    if (!pause || !light || !health || light->zombies.size() != 24) {
        state.SkipWithError("the sewer has no pause menu, lighting script with its 24 mutants or health mirror");
        return;
    }
    pause->LoadPanelOffVoid();
    // State 13 releases elements 15 to 23; 11 and 12 are out whenever the player passes their zones.
    std::vector<mc::Ref<mc::GameObject>> released(light->zombies.begin() + 15, light->zombies.end());
    released.push_back(light->zombies[11]);
    released.push_back(light->zombies[12]);
    mc::bench::measureChase(state, game, *health, released);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SewerStateThirteenReleaseChasing)->Unit(benchmark::kMicrosecond);

// Loading the scene from its file: objects, references, physics and the navigation mesh.
void BM_SewerLoad(benchmark::State& state) { mc::bench::measureSceneLoad(state, "sewerload", "6Sewer", 8); }
BENCHMARK(BM_SewerLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SewerWalkInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "sewer_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_SewerWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
