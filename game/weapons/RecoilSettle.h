#pragma once
// RecoilSettle: eases its object's local rotation back to rest after a weapon kicked it, so each
// shot's kick is seen and then recovers.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class RecoilSettle : public Component {
    MC_COMPONENT(RecoilSettle)
public:
    float returnPerSecond = 12.0f;  // rate of the exponential return, per second

    void lateUpdate() override;
};

}  // namespace mc
