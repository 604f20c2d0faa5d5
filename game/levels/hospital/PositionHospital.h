#pragma once
// The ground-floor scene's spawn component: in state 14 the player comes in from the sewer at the
// entrance; in state 17 the player comes down from the upper floor onto the 1st floor, where the
// key has already been taken, the hall's lights burn and the ammunition has been picked up.
#include <vector>

#include "game/levels/spawn_placement.h"

namespace mc {

class PositionHospital : public SpawnPlacement {
    MC_COMPONENT(PositionHospital)
public:
    Ref<GameObject> Key;
    std::vector<Ref<GameObject>> Light;
    Ref<GameObject> Bullets;
    Ref<GameObject> UpstairKeyImage, UpstairKeyPanel;

    void start() override;
    // In every state: the key's panel and icon are built showing, so they can be laid out.
    Routine KeyPanelFalseIE();

protected:
    std::vector<SpawnRow> rows() override;
};

}  // namespace mc
