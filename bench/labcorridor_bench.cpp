// The laboratory corridor: a headless frame of state 9 with every mutant of the scene's lighting
// releases out and chasing the player, the scene's load (navigation mesh included), and the
// state-9 visit with the chess panel played over the corridor in a window under a virtual X server
// (Mesa's software renderer, 1280x720).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "bench/temp_dir.h"
#include "bench/window_bench.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_system.h"
#include "engine/store/pref_store.h"
#include "game/core/PauseGAME.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/enemies/Zombie.h"
#include "game/levels/laboratory/LightLabCorridorConrtol.h"

namespace {

using mc::bench::freshTempDir;

template <class T>
T* findComponent(mc::Scene& scene) {
    T* found = nullptr;
    scene.forEachObject([&](mc::GameObject& o) {
        if (!found) found = o.getComponent<T>();
    });
    return found;
}

// The corridor started headless in `storyState`, on a fresh data folder; false with the reason.
bool startCorridor(mc::GameApp& game, const std::filesystem::path& dir, int storyState, std::string& error) {
    mc::log::setEchoToStderr(false);
    mc::GameOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.firstScene = "7LabCoridor";
    if (!game.init(o, error)) return false;
    game.store().setInt("sn", storyState);
    return game.loadFirstScene(error);
}

void BM_Corridor9AllMutantsChasing(benchmark::State& state) {
    auto dir = freshTempDir("labcorridor");
    mc::GameApp game;
    std::string error;
    if (!startCorridor(game, dir, 9, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    auto* lights = findComponent<mc::LightLabCorridorConrtol>(scene);
    auto* health = findComponent<mc::PlayerPrefHealt>(scene);
    if (!pause || !lights || !health) {
        state.SkipWithError("the corridor has no pause menu, lighting script or health mirror");
        return;
    }
    pause->LoadPanelOffVoid();
    // The largest release of the scene: all seventeen of the lighting script's mutants at once,
    // in sight of the player, who is kept alive so the chase goes on.
    for (auto& m : lights->Zombies)
        if (m) m->setActive(true);
    for (auto& m : lights->Zombies)
        if (m)
            if (auto* z = m->getComponent<mc::Zombie>()) z->gorusmesafesi = 200.0f;
    for (int i = 0; i < 120; ++i) game.frame(1.0f / 60.0f);
    for (auto _ : state) {
        health->PlayerHealt = 100;
        game.frame(1.0f / 60.0f);
    }
    int chasing = 0;
    for (auto& m : lights->Zombies)
        if (m && m->activeInHierarchy()) ++chasing;
    state.counters["mutants"] = chasing;
    state.SetLabel("target: under 0.5 ms a frame");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Corridor9AllMutantsChasing)->Unit(benchmark::kMicrosecond);

// Loading the scene from its file: objects, references, physics and the navigation mesh.
void BM_CorridorLoad(benchmark::State& state) {
    auto dir = freshTempDir("labcorridorload");
    mc::GameApp game;
    std::string error;
    if (!startCorridor(game, dir, 9, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    float navMs = 0.0f;
    for (auto _ : state) {
        if (!game.runtime().scenes().loadNow("7LabCoridor")) {
            state.SkipWithError(game.runtime().scenes().lastError().c_str());
            return;
        }
        if (mc::NavSystem* nav = mc::NavSystem::active()) navMs = nav->lastBuildMilliseconds();
    }
    state.counters["nav_ms"] = navMs;
    state.SetLabel("target: under 100 ms");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CorridorLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CorridorVisitInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "labcorridor_visit.play", "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_CorridorVisitInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
