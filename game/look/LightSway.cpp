#include "game/look/LightSway.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace mc {

void LightSway::describe(Schema<LightSway>& s) {
    s.field("amplitudeDegrees", &LightSway::amplitudeDegrees)
        .field("periodSeconds", &LightSway::periodSeconds)
        .field("phaseSeconds", &LightSway::phaseSeconds);
}

void LightSway::start() { restEuler_ = transform().localEulerDegrees(); }

void LightSway::update() {
    const double w = 6.283185307 / std::max(periodSeconds, 0.1f);
    const double t = Time::time + phaseSeconds;
    const auto swing = static_cast<float>(std::sin(t * w));
    const auto across = static_cast<float>(std::sin(t * w * 0.61 + 1.3));
    transform().setLocalEulerDegrees(
        {restEuler_.x + amplitudeDegrees * swing, restEuler_.y, restEuler_.z + amplitudeDegrees * 0.35f * across});
}

}  // namespace mc
