#pragma once
// A story scene started headless in a story state, as continuing would start it, on a fresh data
// folder; the scene's one component of a type; and the two headless measures every story scene
// has: a frame with its largest release chasing the player, and its load. Shared by the scenes'
// benchmarks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "bench/temp_dir.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_system.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/enemies/Zombie.h"

namespace mc::bench {

inline bool startStoryScene(GameApp& game, const std::filesystem::path& dir, const std::string& sceneName,
                            int storyState, std::string& error) {
    log::setEchoToStderr(false);
    GameOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.firstScene = sceneName;
    if (!game.init(o, error)) return false;
    game.store().setInt("sn", storyState);
    return game.loadFirstScene(error);
}

template <class T>
T* findComponent(Scene& scene) {
    T* found = nullptr;
    scene.forEachObject([&](GameObject& o) {
        if (!found) found = o.getComponent<T>();
    });
    return found;
}

// Wakes `mutants` with the whole scene in sight, lets them close in for two seconds, then measures
// one frame at a time while they chase the player, who is kept alive so the chase goes on.
inline void measureChase(benchmark::State& state, GameApp& game, PlayerPrefHealt& health,
                         const std::vector<Ref<GameObject>>& mutants) {
    for (const Ref<GameObject>& m : mutants)
        if (m) {
            m->setActive(true);
            if (auto* z = m->getComponent<Zombie>()) z->gorusmesafesi = 200.0f;
        }
    for (int i = 0; i < 120; ++i) game.frame(1.0f / 60.0f);
    for (auto _ : state) {
        health.PlayerHealt = 100;
        game.frame(1.0f / 60.0f);
    }
    int chasing = 0;
    for (const Ref<GameObject>& m : mutants)
        if (m && m->activeInHierarchy()) ++chasing;
    state.counters["mutants"] = chasing;
    state.SetLabel("target: under 0.5 ms a frame");
}

// Loading the scene from its file again and again: objects, references, physics and the
// navigation mesh.
inline void measureSceneLoad(benchmark::State& state, const std::string& tag, const std::string& sceneName,
                             int storyState) {
    auto dir = freshTempDir(tag);
    GameApp game;
    std::string error;
    if (!startStoryScene(game, dir, sceneName, storyState, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    float navMs = 0.0f;
    for (auto _ : state) {
        if (!game.runtime().scenes().loadNow(sceneName)) {
            state.SkipWithError(game.runtime().scenes().lastError().c_str());
            return;
        }
        if (NavSystem* nav = NavSystem::active()) navMs = nav->lastBuildMilliseconds();
    }
    state.counters["nav_ms"] = navMs;
    state.SetLabel("target: under 100 ms");
    std::filesystem::remove_all(dir);
}

}  // namespace mc::bench
