// The laboratory: a headless frame of state 10 with all eight of its mutants out and chasing the
// player (its largest release wakes three at once), the scene's load (navigation mesh included),
// and the state-10 visit, from the entrance hall through the capsule's code panel to the meeting
// in the researcher's room, in a window under a virtual X server (Mesa's software renderer,
// 1280x720).
#include "bench/story_scene.h"
#include "bench/window_bench.h"
#include "game/core/PauseGAME.h"
#include "game/levels/laboratory/LightLabControl.h"

namespace {

using namespace mc::bench;

void BM_Lab10AllMutantsChasing(benchmark::State& state) {
    auto dir = freshTempDir("lab");
    mc::GameApp game;
    std::string error;
    if (!startStoryScene(game, dir, "8Lab", 10, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    auto* lights = findComponent<mc::LightLabControl>(scene);
    auto* health = findComponent<mc::PlayerPrefHealt>(scene);
    if (!pause || !lights || !health) {
        state.SkipWithError("the laboratory has no pause menu, lighting script or health mirror");
        return;
    }
    pause->LoadPanelOffVoid();
    measureChase(state, game, *health, lights->Zombies);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Lab10AllMutantsChasing)->Unit(benchmark::kMicrosecond);

void BM_LabLoad(benchmark::State& state) { measureSceneLoad(state, "labload", "8Lab", 10); }
BENCHMARK(BM_LabLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LabVisitInWindowUnderXvfb(benchmark::State& state) {
    benchmarkScriptInWindow(state, "lab_visit.play", "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_LabVisitInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
