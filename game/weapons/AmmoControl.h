#pragma once
// A box's side of an ammunition pickup: while the player stands in the box's zone and a grant has
// just been made, the box goes away.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/weapons/AmmoWhat.h"

namespace mc {

class AmmoControl : public Component {
    MC_COMPONENT(AmmoControl)
public:
    Ref<AmmoWhat> aws;

    AmmoControl() = default;
    AmmoControl(const AmmoControl& other) : Component(other), aws(other.aws) {}

    void onTriggerStay(const Contact& other) override;

private:
    bool removing_ = false;  // the removal is scheduled once; later steps would change nothing
};

}  // namespace mc
