#pragma once
// The story state: one integer 1..28 that decides where the game continues.
#include "game/core/pref_mirror.h"
#include "game/levels/story_catalogue.h"

namespace mc {

class StatesControl : public PrefMirror {
    MC_COMPONENT(StatesControl)
public:
    int32_t StateNumber = kFirstStoryState;
    bool Delete = false;  // a scene setting: wipe the whole store before loading

protected:
    std::vector<Binding> bindings() override;
    bool wipesOnLoad() const override { return Delete; }
};

}  // namespace mc
