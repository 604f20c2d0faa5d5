// The laboratory corridor: a headless frame of state 9 with every mutant of the scene's lighting
// releases out and chasing the player, the scene's load (navigation mesh included), and the
// state-9 visit with the chess panel played over the corridor in a window under a virtual X server
// (Mesa's software renderer, 1280x720).
#include "bench/story_scene.h"
#include "bench/window_bench.h"
#include "game/core/PauseGAME.h"
#include "game/levels/laboratory/LightLabCorridorConrtol.h"

namespace {

using namespace mc::bench;

void BM_Corridor9AllMutantsChasing(benchmark::State& state) {
    auto dir = freshTempDir("labcorridor");
    mc::GameApp game;
    std::string error;
    if (!startStoryScene(game, dir, "7LabCoridor", 9, error)) {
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
    // The largest release of the scene: all seventeen of the lighting script's mutants.
    measureChase(state, game, *health, lights->Zombies);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Corridor9AllMutantsChasing)->Unit(benchmark::kMicrosecond);

void BM_CorridorLoad(benchmark::State& state) { measureSceneLoad(state, "labcorridorload", "7LabCoridor", 9); }
BENCHMARK(BM_CorridorLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CorridorVisitInWindowUnderXvfb(benchmark::State& state) {
    benchmarkScriptInWindow(state, "labcorridor_visit.play",
                            "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_CorridorVisitInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
