#pragma once
// What the story scenes' benchmarks share: starting a scene headless in a story state on a fresh
// data folder, the load of the scene (navigation mesh included), and the chase of a mutant
// release round a player who is kept alive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "bench/temp_dir.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_system.h"
#include "engine/store/pref_store.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/enemies/Zombie.h"

namespace mc::bench {

template <class T>
T* findComponent(Scene& scene) {
    T* found = nullptr;
    scene.forEachObject([&](GameObject& o) {
        if (!found) found = o.getComponent<T>();
    });
    return found;
}

// The scene started headless in `storyState`, on a fresh data folder; false with the reason.
inline bool startStoryScene(GameApp& game, const std::filesystem::path& dir, const std::string& scene, int storyState,
                            std::string& error) {
    log::setEchoToStderr(false);
    GameOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.firstScene = scene;
    if (!game.init(o, error)) return false;
    game.store().setInt("sn", storyState);
    return game.loadFirstScene(error);
}

// Loading the scene from its file: objects, references, physics and the navigation mesh.
inline void benchmarkSceneLoad(benchmark::State& state, const std::string& scene, int storyState) {
    auto dir = freshTempDir(scene + "load");
    GameApp game;
    std::string error;
    if (!startStoryScene(game, dir, scene, storyState, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    float navMs = 0.0f;
    for (auto _ : state) {
        if (!game.runtime().scenes().loadNow(scene)) {
            state.SkipWithError(game.runtime().scenes().lastError().c_str());
            return;
        }
        if (NavSystem* nav = NavSystem::active()) navMs = nav->lastBuildMilliseconds();
    }
    state.counters["nav_ms"] = navMs;
    state.SetLabel("target: under 100 ms");
    std::filesystem::remove_all(dir);
}

// Every mutant of `release` out at once and in sight of the player, who is kept alive so the
// chase goes on; each iteration is one frame.
inline void benchmarkChase(benchmark::State& state, GameApp& game, const std::vector<Ref<GameObject>>& release,
                           PlayerPrefHealt& health) {
    for (const Ref<GameObject>& m : release)
        if (m) m->setActive(true);
    for (const Ref<GameObject>& m : release)
        if (m)
            if (auto* z = m->getComponent<Zombie>()) z->gorusmesafesi = 200.0f;
    for (int i = 0; i < 120; ++i) game.frame(1.0f / 60.0f);
    for (auto _ : state) {
        health.PlayerHealt = 100;
        game.frame(1.0f / 60.0f);
    }
    int chasing = 0;
    for (const Ref<GameObject>& m : release)
        if (m && m->activeInHierarchy()) ++chasing;
    state.counters["mutants"] = chasing;
    state.SetLabel("target: under 0.5 ms a frame");
}

}  // namespace mc::bench
