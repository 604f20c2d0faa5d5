#pragma once
// ArenaChaser: the test arena's stand-in mutant brain. It sends the NavMeshAgent on its object
// after `target` again every `repathSeconds`.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class ArenaChaser : public Component {
    MC_COMPONENT(ArenaChaser)
public:
    Ref<GameObject> target;
    float repathSeconds = 0.25f;

    void update() override;

private:
    float untilRepath_ = 0.0f;
};

}  // namespace mc
