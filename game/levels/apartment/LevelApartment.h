#pragma once
// The block's start placement: when the scene starts it puts the player at the block's door
// (on the way in from the city) or, back from the basement, where the spawn component then takes
// over, and shows the one of its two direct exits that fits the visit. The exits skip the way the
// story goes (down to the basement without the lever, out without the keycard), so the scene
// keeps their buttons in a group that is never shown to the player. They leave by the block's own
// rows of the story table, the rows of its level script LevelApertmentControl.
#include "game/levels/level_script.h"

namespace mc {

class LevelApartment : public LevelScript {
    MC_COMPONENT(LevelApartment)
public:
    Ref<GameObject> Hand3, Hand5;
    Ref<GameObject> PlayerTransform;

    void start() override;
    void hand3void();
    void hand5void();
    Routine scsIE();
    Routine scsIE2();

protected:
    // The start script has no message label: nothing to clear.
    Routine clearing() override { return clearMessageAfter(0.0f); }
    bool takesRow(const StoryTransition& row) const override;
};

}  // namespace mc
