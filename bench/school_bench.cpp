// The school corridor and entrance: a headless frame of each with every mutant of the scene out
// and chasing the player (the corridor in state 21, the entrance in state 22, whose visit has the
// most), their loads (navigation mesh included), and each visit walked in a window under a virtual
// X server (Mesa's software renderer, 1280x720).
#include <filesystem>
#include <string>
#include <vector>

#include "bench/story_scene.h"
#include "bench/window_bench.h"
#include "game/core/PauseGAME.h"

namespace {

using namespace mc::bench;

// Every mutant the scene holds, out or not: more than any one visit releases at once.
std::vector<mc::Ref<mc::GameObject>> everyMutant(mc::Scene& scene) {
    std::vector<mc::Ref<mc::GameObject>> all;
    scene.forEachObject([&](mc::GameObject& o) {
        if (o.getComponent<mc::Zombie>()) all.emplace_back(&o);
    });
    return all;
}

void measureSceneChase(benchmark::State& state, const char* tag, const char* sceneName, int storyState) {
    auto dir = freshTempDir(tag);
    mc::GameApp game;
    std::string error;
    if (!startStoryScene(game, dir, sceneName, storyState, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 70; ++i) game.frame(1.0f / 60.0f);  // past the spawn component's first second
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    auto* health = findComponent<mc::PlayerPrefHealt>(scene);
    if (!pause || !health) {
        state.SkipWithError("the scene has no pause menu or health mirror");
        return;
    }
    pause->LoadPanelOffVoid();
    measureChase(state, game, *health, everyMutant(scene));
    std::filesystem::remove_all(dir);
}

void BM_SchoolCorridor21AllMutantsChasing(benchmark::State& state) {
    measureSceneChase(state, "schoolcorridor", "11SchollCorridor", 21);
}
BENCHMARK(BM_SchoolCorridor21AllMutantsChasing)->Unit(benchmark::kMicrosecond);

void BM_SchoolEntrance22AllMutantsChasing(benchmark::State& state) {
    measureSceneChase(state, "schoolentrance", "12SchoolGiris 1", 22);
}
BENCHMARK(BM_SchoolEntrance22AllMutantsChasing)->Unit(benchmark::kMicrosecond);

void BM_SchoolCorridorLoad(benchmark::State& state) {
    measureSceneLoad(state, "schoolcorridorload", "11SchollCorridor", 21);
}
BENCHMARK(BM_SchoolCorridorLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SchoolEntranceLoad(benchmark::State& state) {
    measureSceneLoad(state, "schoolentranceload", "12SchoolGiris 1", 22);
}
BENCHMARK(BM_SchoolEntranceLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SchoolCorridorVisitInWindowUnderXvfb(benchmark::State& state) {
    benchmarkScriptInWindow(state, "school_corridor_visit.play",
                            "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_SchoolCorridorVisitInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SchoolEntranceVisitInWindowUnderXvfb(benchmark::State& state) {
    benchmarkScriptInWindow(state, "school_entrance_visit.play",
                            "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_SchoolEntranceVisitInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
