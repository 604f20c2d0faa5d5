#include "game/core/LevelManager.h"

#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

namespace mc {

void LevelManager::describe(Schema<LevelManager>& s) {
    s.field("LoadingPANEL", &LevelManager::LoadingPANEL).handler("LoadLevel", &LevelManager::LoadLevel);
}

void LevelManager::LoadLevel(const std::string& sceneName) { startRoutine(LoadAsynchronously(sceneName)); }

Routine LevelManager::LoadAsynchronously(std::string sceneName) {
    bool started = scenes().loadAsync(sceneName);
    if (LoadingPANEL) LoadingPANEL->setActive(started);  // a refused load leaves the scene usable
    if (!started) co_return;
    // The scene is replaced at the end of the frame in which the load is done; until then this
    // scene keeps running.
    co_await until([] { return !scenes().isLoading(); });
}

}  // namespace mc
