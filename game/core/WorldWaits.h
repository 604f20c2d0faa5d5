#pragma once
// WorldWaits: put on a panel that covers the view (the graphics settings under the pause menu).
// While its object is shown the world's time is held (holds.h), so no
// mutant walks up and no blow lands while the player reads; when the panel goes away, or its scene
// unloads, the hold is given back and the world resumes at the pace last asked for.
//
// The chess board and the keypad do not carry it: black's replies and the code's timers run on
// game time.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/core/holds.h"

namespace mc {

class WorldWaits : public Component {
    MC_COMPONENT(WorldWaits)
public:
    void onEnable() override;
    void onDisable() override;

private:
    HoldToken still_;
};

}  // namespace mc
