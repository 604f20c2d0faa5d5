#pragma once
// The mutant-presence guard: a trigger zone around a guarded spot. Every physics step, for each
// collider inside it, `engel` becomes true if that collider is a living mutant's (tag "Finish")
// and false otherwise; with living mutants and nothing else in the zone it stays true.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class LevelE : public Component {
    MC_COMPONENT(LevelE)
public:
    bool engel = false;
    void onTriggerStay(const Contact& other) override { engel = other.object && other.tag() == "Finish"; }
};

}  // namespace mc
