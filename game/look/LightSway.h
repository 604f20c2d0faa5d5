#pragma once
// A hanging lamp's slow swing: turns its object (the pivot where the cord hangs from, with the
// lamp and its light below) back and forth about its rest pose, a little around two axes so the
// swing is not a flat pendulum.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class LightSway : public Component {
    MC_COMPONENT(LightSway)
public:
    float amplitudeDegrees = 5.0f;
    float periodSeconds = 3.4f;
    float phaseSeconds = 0.0f;

    void start() override;
    void update() override;

private:
    Vec3 restEuler_;
};

}  // namespace mc
