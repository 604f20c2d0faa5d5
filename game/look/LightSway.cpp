/*
 * Works out the swing afresh each frame from the clock and the rest pose that start captured, so
 * errors do not accumulate. Position and rotation come from the same tilt, which keeps the lamp in
 * line with its hanging point.
 */
#include "game/look/LightSway.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace mc {

void LightSway::describe(Schema<LightSway>& s) {
    s.field("amplitudeDegrees", &LightSway::amplitudeDegrees)
        .field("periodSeconds", &LightSway::periodSeconds)
        .field("phaseSeconds", &LightSway::phaseSeconds)
        .field("cordMetres", &LightSway::cordMetres);
}

void LightSway::start() {
    restPosition_ = transform().localPosition;
    restRotation_ = transform().localRotation;
}

void LightSway::update() {
    // The lower limit keeps a zero or negative period from dividing by zero or reversing the
    // swing.
    const double w = 6.283185307 / std::max(periodSeconds, 0.1f);
    const double t = Time::time + phaseSeconds;
    const float along = amplitudeDegrees * kDegToRad * static_cast<float>(std::sin(t * w));
    // Running at 0.61 of the main frequency, this swing drifts in and out of step with the other.
    const float across = amplitudeDegrees * 0.35f * kDegToRad * static_cast<float>(std::sin(t * w * 0.61 + 1.3));
    // Turning about the hanging point: the lamp moves out along its arc and tilts with the cord.
    const Quat tilt = Quat::axisAngle({1.0f, 0.0f, 0.0f}, along) * Quat::axisAngle({0.0f, 0.0f, 1.0f}, across);
    // Worked out in the parent's space; with no tilt the next line gives back the rest position.
    const Vec3 hook = restPosition_ + Vec3{0.0f, cordMetres, 0.0f};
    transform().localPosition = hook + tilt.rotate({0.0f, -cordMetres, 0.0f});
    transform().localRotation = tilt * restRotation_;
}

}  // namespace mc
