// The school's upper floor and basement: a headless frame of each with every mutant of the visit
// released and chasing the player (state 23 upstairs, state 25 in the basement), each scene's load
// (navigation mesh included), and a walk of each visit in a window under a virtual X server (Mesa's
// software renderer, 1280x720).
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
#include "game/levels/school/LevelSchoolBasement.h"
#include "game/levels/school/LevelSchoolUstkat.h"
#include "game/levels/school/LightSchoolBasement.h"
#include "game/levels/school/LightSchoolUst.h"
#include "game/levels/school/PositionSchoolBasement.h"

namespace {

using mc::bench::findComponent;
using mc::bench::freshTempDir;

// Starts the scene in `storyState` past its loading screen; null (and the benchmark skipped) when
// it cannot.
mc::Scene* startPlaying(benchmark::State& state, mc::GameApp& game, const std::filesystem::path& dir,
                        const std::string& sceneName, int storyState) {
    std::string error;
    if (!mc::bench::startStoryScene(game, dir, sceneName, storyState, error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    if (!pause) {
        state.SkipWithError("the scene has no pause menu");
        return nullptr;
    }
    pause->LoadPanelOffVoid();
    return &scene;
}

// Both mutant groups of the floor: the three behind the doors and the three of the corridors.
void BM_SchoolUpperFloorAllMutantsChasing(benchmark::State& state) {
    auto dir = freshTempDir("schoolupper");
    mc::GameApp game;
    mc::Scene* scene = startPlaying(state, game, dir, "13SchoolUstKat", 23);
    if (!scene) return;
    auto* level = findComponent<mc::LevelSchoolUstkat>(*scene);
    auto* light = findComponent<mc::LightSchoolUst>(*scene);
    auto* health = findComponent<mc::PlayerPrefHealt>(*scene);
    if (!level || !light || !health) {
        state.SkipWithError("the upper floor has no level or lighting script or health mirror");
        return;
    }
    std::vector<mc::Ref<mc::GameObject>> all = level->Zombies;
    all.insert(all.end(), light->Zombies.begin(), light->Zombies.end());
    mc::bench::measureChase(state, game, *health, all);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SchoolUpperFloorAllMutantsChasing)->Unit(benchmark::kMicrosecond);

// More than one visit meets at once: state 25's three, the girls' room's mutant and state 26's two.
void BM_SchoolBasementAllMutantsChasing(benchmark::State& state) {
    auto dir = freshTempDir("schoolbasement");
    mc::GameApp game;
    mc::Scene* scene = startPlaying(state, game, dir, "14SchoolBodrum", 25);
    if (!scene) return;
    auto* light = findComponent<mc::LightSchoolBasement>(*scene);
    auto* spawn = findComponent<mc::PositionSchoolBasement>(*scene);
    auto* health = findComponent<mc::PlayerPrefHealt>(*scene);
    if (!light || !spawn || !health) {
        state.SkipWithError("the basement has no lighting script, spawn component or health mirror");
        return;
    }
    std::vector<mc::Ref<mc::GameObject>> all = light->zombies;
    all.insert(all.end(), spawn->Zombies.begin(), spawn->Zombies.end());
    mc::bench::measureChase(state, game, *health, all);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SchoolBasementAllMutantsChasing)->Unit(benchmark::kMicrosecond);

// Loading each scene from its file: objects, references, physics and the navigation mesh.
void BM_SchoolUpperFloorLoad(benchmark::State& state) {
    mc::bench::measureSceneLoad(state, "schoolupperload", "13SchoolUstKat", 23);
}
BENCHMARK(BM_SchoolUpperFloorLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SchoolBasementLoad(benchmark::State& state) {
    mc::bench::measureSceneLoad(state, "schoolbasementload", "14SchoolBodrum", 25);
}
BENCHMARK(BM_SchoolBasementLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SchoolUpperFloorWalkInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "school_upper_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_SchoolUpperFloorWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SchoolBasementWalkInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "school_basement_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_SchoolBasementWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
