#pragma once
// A story scene started headless in a story state, as continuing would start it, on a fresh data
// folder; and the scene's one component of a type. Shared by the scenes' benchmarks.
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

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

}  // namespace mc::bench
