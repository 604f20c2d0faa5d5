#pragma once
// Life in a lamp: its light (and the glowing mesh of its tube or bulb, or of a sign) dims and
// stutters by a pattern:
//   "tube"    a broken fluorescent tube: on, with drop-outs and now and then a burst of stutter
//   "dying"   a dying bulb: slow uneven sagging, at times nearly out
//   "candle"  a gentle unsteady glow (a fire, a failing emergency light)
// Several lamps with the same pattern keep apart by their seed.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/render/scene_render.h"

namespace mc {

// The lamp's brightness, 1 full, at `seconds` for the pattern; `depth` (0..1) is how far it dims.
// Unknown patterns stay at 1.
float flickerLevel(const std::string& pattern, double seconds, float depth);

class LightFlicker : public Component {
    MC_COMPONENT(LightFlicker)
public:
    Ref<LightSource> light;
    Ref<MeshRenderer> glow;  // the tube, bulb or sign that glows with it (optional)
    std::string pattern = "tube";
    float depth = 0.85f;
    float rate = 1.0f;  // faster above 1
    float seed = 0.0f;  // seconds of offset into the pattern

    void start() override;
    void update() override;

private:
    float baseIntensity_ = 1.0f;
    Color baseGlow_;
};

}  // namespace mc
