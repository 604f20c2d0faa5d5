/*
 * Blends the local rotation towards identity in lateUpdate.
 */
#include "game/weapons/RecoilSettle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace mc {

void RecoilSettle::describe(Schema<RecoilSettle>& s) { s.field("returnPerSecond", &RecoilSettle::returnPerSecond); }

void RecoilSettle::lateUpdate() {
    // Frame-rate independent exponential return.
    float keep = std::exp(-std::max(0.0f, returnPerSecond) * Time::deltaTime);
    // At 12 per second and a 1/60 s frame, keep is exp(-0.2), about 0.82, so 18% of the kick goes.
    transform().localRotation = slerp(transform().localRotation, Quat{}, 1.0f - keep);
}

}  // namespace mc
