// The hospital: a headless frame of each floor with its mutants released and chasing the player
// (the ground floor's six and the entrance mutant in state 14; the upper floor's eleven in state
// 15, more than one visit releases at once), the two scenes' loads (navigation mesh included),
// and in a window under a virtual X server (Mesa's software renderer, 1280x720) a walk of each
// floor's visit: the ground floor from the entrance up the stairwell to the archive's key, the
// upper floor from the stairs through the doctors' doors to the doctor's room.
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
#include "game/levels/hospital/LevelHospital1.h"
#include "game/levels/hospital/LevelHospital2.h"
#include "game/levels/hospital/LightHospital1Control.h"
#include "game/levels/hospital/LightHospital2.h"

namespace {

using mc::bench::findComponent;
using mc::bench::freshTempDir;

// Starts `sceneName` in `storyState`, begins play and hands the chase its mutants.
template <class Light>
void chaseOn(benchmark::State& state, const char* tag, const char* sceneName, int storyState,
             std::vector<mc::Ref<mc::GameObject>> (*mutantsOf)(mc::Scene&)) {
    auto dir = freshTempDir(tag);
    mc::GameApp game;
    std::string error;
    if (!mc::bench::startStoryScene(game, dir, sceneName, storyState, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    auto* health = findComponent<mc::PlayerPrefHealt>(scene);
    if (!pause || !health || !findComponent<Light>(scene)) {
        state.SkipWithError("the floor has no pause menu, lighting script or health mirror");
        return;
    }
    pause->LoadPanelOffVoid();
    mc::bench::measureChase(state, game, *health, mutantsOf(scene));
    std::filesystem::remove_all(dir);
}

std::vector<mc::Ref<mc::GameObject>> groundMutants(mc::Scene& scene) {
    std::vector<mc::Ref<mc::GameObject>> all = findComponent<mc::LightHospital1Control>(scene)->Zombies;
    all.push_back(findComponent<mc::LevelHospital1>(scene)->GirisZombie);
    return all;
}

std::vector<mc::Ref<mc::GameObject>> upperMutants(mc::Scene& scene) {
    return findComponent<mc::LightHospital2>(scene)->zombies;
}

void BM_HospitalGroundFloorAllMutantsChasing(benchmark::State& state) {
    chaseOn<mc::LightHospital1Control>(state, "hospital1", "9Hastahane 1", 14, groundMutants);
}
BENCHMARK(BM_HospitalGroundFloorAllMutantsChasing)->Unit(benchmark::kMicrosecond);

void BM_HospitalUpperFloorAllMutantsChasing(benchmark::State& state) {
    chaseOn<mc::LightHospital2>(state, "hospital2", "10HastahaneUstKAT 1", 15, upperMutants);
}
BENCHMARK(BM_HospitalUpperFloorAllMutantsChasing)->Unit(benchmark::kMicrosecond);

void BM_HospitalGroundFloorLoad(benchmark::State& state) {
    mc::bench::measureSceneLoad(state, "hospital1load", "9Hastahane 1", 14);
}
BENCHMARK(BM_HospitalGroundFloorLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HospitalUpperFloorLoad(benchmark::State& state) {
    mc::bench::measureSceneLoad(state, "hospital2load", "10HastahaneUstKAT 1", 15);
}
BENCHMARK(BM_HospitalUpperFloorLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HospitalGroundFloorWalkInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "hospital_ground_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_HospitalGroundFloorWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HospitalUpperFloorWalkInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "hospital_upper_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_HospitalUpperFloorWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
