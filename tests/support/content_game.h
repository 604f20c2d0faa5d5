#pragma once
// The options of a headless game on the project's own content with nothing stored on disk: how the
// tests that play a real scene start it.
#include <string>

#include "app/game_app.h"

namespace mc {

inline GameOptions contentGameOptions(const std::string& firstScene) {
    GameOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.contentRoot = std::string(MC_SOURCE_ROOT) + "/content";
    options.firstScene = firstScene;
    return options;
}

}  // namespace mc
