#pragma once
// A hanging lamp's slow swing: its object (the lamp, with its light and bulb, and the cord as
// a child reaching up) swings as a pendulum hung `cordMetres` above its rest place, a little
// around both level axes so the swing is not flat.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class LightSway : public Component {
    MC_COMPONENT(LightSway)
public:
    float amplitudeDegrees = 5.0f;
    float periodSeconds = 3.4f;
    float phaseSeconds = 0.0f;
    float cordMetres = 0.6f;

    void start() override;
    void update() override;

private:
    Vec3 restPosition_;
    Quat restRotation_;
};

}  // namespace mc
