/*
 * Computes a brightness from the time alone: the patterns hash whole steps of time, so the same
 * second gives the same level at any frame rate. start captures the light's intensity and the
 * glow's colour, and update scales those captured values rather than the current ones, so the
 * dimming does not compound.
 */
#include "game/look/LightFlicker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/time.h"

namespace mc {

namespace {

// Gives a repeatable value from 0 up to but not including 1; the 24 bits kept fit a float exactly.
float hash01(std::int64_t i) {
    auto h = static_cast<std::uint32_t>(i * 2654435761ll);
    h = (h ^ (h >> 15)) * 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

// Smooth noise in time: hashes at whole steps, eased between.
float smoothNoise(double t) {
    // Rounding down, not towards zero, keeps the fraction in 0..1 for negative times too, as a
    // negative seed can give.
    const double f = std::floor(t);
    const auto i = static_cast<std::int64_t>(f);
    float x = static_cast<float>(t - f);
    // The easing is flat at both ends, so the curve has no corner where two steps meet.
    x = x * x * (3.0f - 2.0f * x);
    return hash01(i) + (hash01(i + 1) - hash01(i)) * x;
}

}  // namespace

float flickerLevel(const std::string& pattern, double seconds, float depth) {
    depth = std::clamp(depth, 0.0f, 1.0f);
    if (pattern == "tube") {
        // A drop-out in one of twelve tenths of a second, and in two of five three-second spells a
        // half-second burst of stutter.
        const auto tenth = static_cast<std::int64_t>(std::floor(seconds * 10.0));
        const auto spell = static_cast<std::int64_t>(std::floor(seconds / 3.0));
        const double intoSpell = seconds - static_cast<double>(spell) * 3.0;
        // During a burst this result is replaced, not combined, by a draw made thirty times a
        // second. The offsets added below make the spell and stutter draws use other steps of the
        // hash.
        bool off = hash01(tenth) < 0.08f;
        if (hash01(spell + 7919) < 0.4f && intoSpell < 0.5)
            off = hash01(static_cast<std::int64_t>(std::floor(seconds * 30.0)) + 104729) < 0.55f;
        return off ? 1.0f - depth : 1.0f;
    }
    if (pattern == "dying") {
        const float sag = smoothNoise(seconds * 1.7);
        const float nearlyOut = smoothNoise(seconds * 0.4 + 31.0) > 0.8f ? 0.6f : 0.0f;
        // With depth 0.85, sag 0.5 and nearlyOut 0.6 this gives 1 - 0.85 * 0.875, about 0.26. A
        // sag of 1 would give about 0.02, which the clamp raises to 0.15.
        return std::clamp(1.0f - depth * (0.55f * sag + nearlyOut), 1.0f - depth, 1.0f);
    }
    if (pattern == "candle")
        return 1.0f - depth * 0.35f * (0.6f * smoothNoise(seconds * 6.0) + 0.4f * smoothNoise(seconds * 13.0 + 5.0));
    return 1.0f;
}

void LightFlicker::describe(Schema<LightFlicker>& s) {
    s.field("light", &LightFlicker::light)
        .field("glow", &LightFlicker::glow)
        .field("pattern", &LightFlicker::pattern)
        .oneOf({"tube", "dying", "candle"})
        .field("depth", &LightFlicker::depth)
        .field("rate", &LightFlicker::rate)
        .field("seed", &LightFlicker::seed);
}

void LightFlicker::start() {
    if (light) baseIntensity_ = light->intensity;
    if (glow) baseGlow_ = glow->color;
}

void LightFlicker::update() {
    // The seed is added after the rate, so lamps stay the same distance apart in the pattern at
    // any rate.
    const float level = flickerLevel(pattern, Time::time * rate + seed, depth);
    if (light) light->intensity = baseIntensity_ * level;
    if (glow) {
        // A glowing tube never goes wholly black: the phosphor keeps a little.
        const float g = 0.2f + 0.8f * level;
        glow->color = {baseGlow_.r * g, baseGlow_.g * g, baseGlow_.b * g, baseGlow_.a};
    }
}

}  // namespace mc
