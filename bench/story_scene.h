#pragma once
// A story scene started headless for a benchmark, as "continue" would start it in a story state,
// and the first component of a type in it.
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace mc::bench {

// `scene` started in `storyState` on the data folder `dir`; false with the reason.
inline bool startStoryScene(GameApp& game, const std::filesystem::path& dir, const char* scene, int storyState,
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

template <class T>
T* findComponent(Scene& scene) {
    T* found = nullptr;
    scene.forEachObject([&](GameObject& o) {
        if (!found) found = o.getComponent<T>();
    });
    return found;
}

}  // namespace mc::bench
