// The first district: a headless frame of state 20 with all sixteen of its mutants released and
// chasing the player, the scene's load (navigation mesh included), and a walk of the state-2 visit
// down the five streets in a window under a virtual X server (Mesa's software renderer, 1280x720).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "bench/story_scene.h"
#include "bench/temp_dir.h"
#include "bench/window_bench.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_system.h"
#include "engine/store/pref_store.h"
#include "game/core/PauseGAME.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/enemies/Zombie.h"
#include "game/levels/city/LevelSehir1.h"

namespace {

using mc::bench::findComponent;
using mc::bench::freshTempDir;

void BM_District20AllMutantsChasing(benchmark::State& state) {
    auto dir = freshTempDir("city1");
    mc::GameApp game;
    std::string error;
    if (!mc::bench::startStoryScene(game, dir, "2Sehir1", 20, error)) {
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
    // The largest release of the scene: every state-20 mutant at once, all in sight of the player,
    // who stands in Washington Street and is kept alive so the chase goes on.
    for (auto& m : level->State20ZombieStartGO)
        if (m) m->setActive(true);
    for (auto& m : level->State20ZombieStartGO)
        if (m)
            if (auto* z = m->getComponent<mc::Zombie>()) z->gorusmesafesi = 200.0f;
    for (int i = 0; i < 120; ++i) game.frame(1.0f / 60.0f);
    for (auto _ : state) {
        health->PlayerHealt = 100;
        game.frame(1.0f / 60.0f);
    }
    int chasing = 0;
    for (auto& m : level->State20ZombieStartGO)
        if (m && m->activeInHierarchy()) ++chasing;
    state.counters["mutants"] = chasing;
    state.SetLabel("target: under 0.5 ms a frame");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_District20AllMutantsChasing)->Unit(benchmark::kMicrosecond);

// Loading the scene from its file: objects, references, physics and the navigation mesh.
void BM_DistrictLoad(benchmark::State& state) { mc::bench::measureSceneLoad(state, "city1load", "2Sehir1", 2); }
BENCHMARK(BM_DistrictLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DistrictWalkInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "city1_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_DistrictWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
