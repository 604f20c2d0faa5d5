// The first district: a headless frame of state 20 with all sixteen of its mutants released and
// chasing the player, the scene's load (navigation mesh included), and a walk of the state-2 visit
// down the five streets in a window under a virtual X server (Mesa's software renderer, 1280x720).
#include "bench/story_scene_bench.h"
#include "bench/window_bench.h"
#include "game/core/PauseGAME.h"
#include "game/levels/city/LevelSehir1.h"

namespace {

using namespace mc::bench;

void BM_District20AllMutantsChasing(benchmark::State& state) {
    auto dir = freshTempDir("city1");
    mc::GameApp game;
    std::string error;
    if (!startStoryScene(game, dir, "2Sehir1", 20, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    auto* level = findComponent<mc::LevelSehir1>(scene);
    auto* health = findComponent<mc::PlayerPrefHealt>(scene);
    if (!pause || !level || !health) {
        state.SkipWithError("the district has no pause menu, level script or health mirror");
        return;
    }
    pause->LoadPanelOffVoid();
    level->PositionSehitScriptFalseVoid();
    // The largest release of the scene: every state-20 mutant at once, the player in Washington Street.
    benchmarkChase(state, game, level->State20ZombieStartGO, *health);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_District20AllMutantsChasing)->Unit(benchmark::kMicrosecond);

void BM_DistrictLoad(benchmark::State& state) { benchmarkSceneLoad(state, "2Sehir1", 2); }
BENCHMARK(BM_DistrictLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DistrictWalkInWindowUnderXvfb(benchmark::State& state) {
    benchmarkScriptInWindow(state, "city1_walk.play", "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_DistrictWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
