#pragma once
// The school's lighting scripts switch their single light objects by name, several at a time.
#include <initializer_list>

#include "game/levels/level_mechanics.h"

namespace mc {

inline void switchLights(std::initializer_list<const Ref<GameObject>*> lights, bool on) {
    for (const Ref<GameObject>* light : lights) setActive(*light, on);
}

}  // namespace mc
