// The apartment block and its basement: a headless frame of each with its largest release chasing
// the player (in the block, flat 1's two and the three that entering it wakes; in the basement,
// all six), each scene's load (navigation mesh included), and the state-3 walk through the block
// and the state-4 walk through the basement in a window under a virtual X server (Mesa's software
// renderer, 1280x720).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "bench/story_scene.h"
#include "bench/temp_dir.h"
#include "bench/window_bench.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_system.h"
#include "game/core/PauseGAME.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/enemies/Zombie.h"
#include "game/levels/apartment/LevelApertmentControl.h"
#include "game/levels/apartment/LightApertment.h"
#include "game/levels/apartment/LightBodrum.h"

namespace {

using mc::bench::findComponent;
using mc::bench::freshTempDir;

// Plays headless frames with `mutants` released and chasing; the player is kept alive.
void chase(benchmark::State& state, mc::GameApp& game, const std::vector<mc::GameObject*>& mutants) {
    // The scene is looked up once, so it must stay the current one until the last frame here.
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* health = findComponent<mc::PlayerPrefHealt>(scene);
    if (!health) {
        state.SkipWithError("the scene has no health mirror");
        return;
    }
    // An object without a Zombie component is still activated and counted below; only the setting
    // of 200 is skipped for it.
    for (mc::GameObject* m : mutants) {
        m->setActive(true);
        if (auto* z = m->getComponent<mc::Zombie>()) z->gorusmesafesi = 200.0f;
    }
    // Two seconds of game time pass before the timed loop, so waking the mutants and their first
    // steps stay out of the figure.
    for (int i = 0; i < 120; ++i) game.frame(1.0f / 60.0f);
    for (auto _ : state) {
        // Refilled before each timed frame, since the library decides how many frames run and
        // damage would otherwise add up over them.
        health->PlayerHealt = 100;
        game.frame(1.0f / 60.0f);
    }
    int chasing = 0;
    // Each bool adds 0 or 1, so the counter shows how many were still active after the last frame.
    // A lower number than expected means that the timing covers a lighter load.
    for (mc::GameObject* m : mutants) chasing += m->activeInHierarchy();
    state.counters["mutants"] = chasing;
    // The label is only printed beside the result; nothing compares the time with it.
    state.SetLabel("target: under 0.5 ms a frame");
}

void BM_BlockFlat1ReleaseChasing(benchmark::State& state) {
    auto dir = freshTempDir("apartment");
    mc::GameApp game;
    std::string error;
    // The scene is started in a fresh directory. On failure the benchmark reports the error and
    // returns before its timed loop, which the library allows after SkipWithError.
    if (!mc::bench::startStoryScene(game, dir, "3Apartment", 3, error)) return state.SkipWithError(error.c_str());
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    // Fetched after the ten frames, so the lookups below search the scene that is current by then.
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    auto* level = findComponent<mc::LevelApertmentControl>(scene);
    auto* light = findComponent<mc::LightApertment>(scene);
    // All three are checked together before any is used, so a changed scene ends in a reported
    // error, not a null dereference.
    if (!pause || !level || !light) return state.SkipWithError("the block has no pause menu, level or lighting script");
    // Both calls come before chase(), so whatever they cost is left out of the measured frames.
    pause->LoadPanelOffVoid();
    level->PositionApertmentOff();
    std::vector<mc::GameObject*> mutants;
    // Two mutants come from the level script and three from the lighting script, five at most. An
    // empty slot is skipped, which the "mutants" counter then reveals.
    for (int i : {0, 1})
        if (level->ZombiesGO[i]) mutants.push_back(level->ZombiesGO[i].get());
    for (int i : {0, 1, 2})
        if (light->Zombies[i]) mutants.push_back(light->Zombies[i].get());
    chase(state, game, mutants);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BlockFlat1ReleaseChasing)->Unit(benchmark::kMicrosecond);

// Follows the same course as the block's benchmark, but all its mutants come from the lighting
// script.
void BM_BasementAllSixChasing(benchmark::State& state) {
    auto dir = freshTempDir("bodrum");
    mc::GameApp game;
    std::string error;
    if (!mc::bench::startStoryScene(game, dir, "4Bodrum", 4, error)) return state.SkipWithError(error.c_str());
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    auto* light = findComponent<mc::LightBodrum>(scene);
    if (!pause || !light) return state.SkipWithError("the basement has no pause menu or lighting script");
    pause->LoadPanelOffVoid();
    std::vector<mc::GameObject*> mutants;
    // Walks the whole container rather than fixed indices, so the load follows the number of
    // filled slots. The list takes plain pointers that own nothing and is good only while the
    // scene keeps the objects.
    for (auto& m : light->zombies)
        if (m) mutants.push_back(m.get());
    chase(state, game, mutants);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BasementAllSixChasing)->Unit(benchmark::kMicrosecond);

void BM_BlockLoad(benchmark::State& state) { mc::bench::measureSceneLoad(state, "apartmentload", "3Apartment", 3); }
// Iterations(10) fixes the number of loads, where the library would otherwise choose its own count
// from the time each one takes.
BENCHMARK(BM_BlockLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BasementLoad(benchmark::State& state) { mc::bench::measureSceneLoad(state, "basementload", "4Bodrum", 4); }
BENCHMARK(BM_BasementLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BlockWalkInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "apartment_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
// One iteration, so the script is not repeated to fill the library's minimum time and the result
// is a single sample.
BENCHMARK(BM_BlockWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BasementWalkInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "basement_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_BasementWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main(), which runs the benchmarks registered above; --benchmark_filter on the command
// line picks some of them by name.
BENCHMARK_MAIN();
