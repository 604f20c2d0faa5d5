#pragma once
// Whether the rifle has been taken from the laboratory capsule. Once it has, every later visit
// shows the capsule open and empty a moment after the scene starts.
#include "engine/anim/animator.h"
#include "game/core/pref_mirror.h"

namespace mc {

class LabAkmPerefap : public PrefMirror {
    MC_COMPONENT(LabAkmPerefap)
public:
    int32_t akmCapsule = 0;
    Ref<GameObject> akmGO;  // the rifle in the capsule
    Ref<Animator> capsuleDoorAnim;

    Routine capsuleEmptyIE();

protected:
    std::vector<Binding> bindings() override;
    void afterLoad() override;
};

}  // namespace mc
