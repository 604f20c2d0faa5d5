#pragma once
// The block's start placement: when the scene starts it puts the player at the block's door
// (state 3) or, in state 5, where the spawn component then takes over, and shows the one of its
// two direct exits that fits the state. The exits skip the way the story goes (down to the
// basement without the lever, out without the keycard), so the scene keeps their buttons in a
// group that is never shown to the player.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/core/StatesControl.h"

namespace mc {

class LevelApartment : public Component {
    MC_COMPONENT(LevelApartment)
public:
    Ref<GameObject> LoadingPanel, LoadingTextGO;
    Ref<StatesControl> scs;
    Ref<GameObject> Hand3, Hand5;
    Ref<GameObject> PlayerTransform;

    void start() override;
    void hand3void();
    void hand5void();
    Routine scsIE();
    Routine scsIE2();

private:
    void leave();
    // The block's row of the story table from `fromState`: its waits, state and scene.
    Routine leaveBy(int fromState);
};

}  // namespace mc
