#pragma once
// The corridor's bridge: 17 s after it starts opening the crossing is free, its sounds stop and
// the mutants on the far side change places.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class LevelLabCorridor1 : public Component {
    MC_COMPONENT(LevelLabCorridor1)
public:
    Ref<GameObject> BrideleCollision, BridleBeepsound, BridleOpenedsound;
    std::vector<Ref<GameObject>> Zombies;

    Routine BridgeIEbir();
};

}  // namespace mc
