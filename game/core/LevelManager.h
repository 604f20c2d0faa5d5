#pragma once
// A generic scene loader for a button: shows its loading panel and loads the named scene.
#include <string>

#include "engine/core/component.h"

namespace mc {

class LevelManager : public Component {
    MC_COMPONENT(LevelManager)
public:
    Ref<GameObject> LoadingPANEL;

    void LoadLevel(const std::string& sceneName);

private:
    Routine LoadAsynchronously(std::string sceneName);
};

}  // namespace mc
