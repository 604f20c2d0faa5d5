#pragma once
// Scene wiring: keeps `target` active exactly while `source` is. One interact button can thus lead
// to one handler before something happens and another after (the house's front door shows the
// button of whichever of its two zone objects is active).
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class FollowActive : public Component {
    MC_COMPONENT(FollowActive)
public:
    Ref<GameObject> target;
    Ref<GameObject> source;
    void start() override { follow(); }
    void update() override { follow(); }

private:
    void follow() {
        if (target && source && target->activeSelf() != source->activeSelf()) target->setActive(source->activeSelf());
    }
};

}  // namespace mc
