#pragma once
// Fixes the frame rate once, when its object is created: vertical sync off, 60 frames a second.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class FpsMeter : public Component {
    MC_COMPONENT(FpsMeter)
public:
    void awake() override;
};

}  // namespace mc
