// The second district: a headless frame of state 7 with every mutant of the district released and
// chasing the player, the scene's load (navigation mesh included), and a walk of the state-7 visit
// through Paris Street and up Berlin Street to the gas can in a window under a virtual X server
// (Mesa's software renderer, 1280x720).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "bench/story_scene.h"
#include "bench/temp_dir.h"
#include "bench/window_bench.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_system.h"
#include "game/core/PauseGAME.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/enemies/Zombie.h"
#include "game/levels/city2/LevelSehir2.h"
#include "game/levels/city2/LightCity2.h"

namespace {

using mc::bench::findComponent;
using mc::bench::freshTempDir;

void BM_SecondDistrictAllMutantsChasing(benchmark::State& state) {
    auto dir = freshTempDir("city2");
    mc::GameApp game;
    std::string error;
    if (!mc::bench::startStoryScene(game, dir, "5Sehir2", 7, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) game.frame(1.0f / 60.0f);
    mc::Scene& scene = *game.runtime().scenes().current();
    auto* pause = findComponent<mc::PauseGAME>(scene);
    auto* level = findComponent<mc::LevelSehir2>(scene);
    auto* light = findComponent<mc::LightCity2>(scene);
    auto* health = findComponent<mc::PlayerPrefHealt>(scene);
    if (!pause || !level || !light || !health) {
        state.SkipWithError("the district has no pause menu, level or lighting script or health mirror");
        return;
    }
    pause->LoadPanelOffVoid();
    light->ps2sFalseVoid();
    // More than any visit releases at once: the thirteen of the streets and the two of state 19,
    // all in sight of the player at gate A3.
    std::vector<mc::Ref<mc::GameObject>> all = light->zombies;
    all.insert(all.end(), level->State18zombiesStart.begin(), level->State18zombiesStart.end());
    mc::bench::measureChase(state, game, *health, all);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SecondDistrictAllMutantsChasing)->Unit(benchmark::kMicrosecond);

// Loading the scene from its file: objects, references, physics and the navigation mesh.
void BM_SecondDistrictLoad(benchmark::State& state) { mc::bench::measureSceneLoad(state, "city2load", "5Sehir2", 7); }
BENCHMARK(BM_SecondDistrictLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SecondDistrictWalkInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "city2_walk.play",
                                       "target: 120 fps or more at 1280x720 (Mesa software renderer)");
}
BENCHMARK(BM_SecondDistrictWalkInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
