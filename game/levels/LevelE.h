#pragma once
// The mutant-presence guard: a trigger zone around a guarded spot. `engel` is true while a living
// mutant's collider (tag "Finish") is inside the zone, whatever else is inside with it: the
// player who comes to use the guarded thing, and the mutants' own body-part colliders, do not
// hide a mutant that stands there. A dead mutant's colliders are off, so it no longer counts.
// The answer is that of the last physics step.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class LevelE : public Component {
    MC_COMPONENT(LevelE)
public:
    bool engel = false;
    void fixedUpdate() override {
        engel = seenThisStep_;
        seenThisStep_ = false;
    }
    void onTriggerStay(const Contact& other) override {
        if (other.object && other.tag() == "Finish") seenThisStep_ = true;
    }

private:
    bool seenThisStep_ = false;
};

}  // namespace mc
