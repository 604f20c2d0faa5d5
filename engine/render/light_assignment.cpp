// Which lights each mesh's pixels loop over: the frame's lights cut to the quality level's limit,
// the shadowed ones first, then per mesh those whose reach touches it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/renderer_impl.h"

namespace mc {
namespace {

// True when a sphere lies wholly outside a spot's cone (beside it or behind the light): the spot
// lights nothing of what it holds, so the mesh need not loop over it, nor look up its shadows.
bool sphereOutsideCone(const LightReach& l, Vec3 centre, float radius) {
    if (!l.spot) return false;
    const Vec3 v = centre - l.position;
    const float lengthSquared = v.lengthSquared();
    if (lengthSquared <= radius * radius) return false;
    const float along = dot(v, l.axis);
    const float across = std::sqrt(std::max(lengthSquared - along * along, 0.0f));
    // The distance from the centre to the cone's surface, positive outside it.
    return l.coneCos * across - l.coneSin * along > radius;
}

}  // namespace

void Renderer::Impl::chooseLights() {
    counters.lightsSubmitted = static_cast<int>(lights.size());
    // A light whose reach lies wholly outside the view lights nothing seen: it takes no place under
    // the limit, no pixel loops over it and it gets no shadow map.
    const size_t submitted = lights.size();
    std::erase_if(lights, [&](const Light& l) { return sphereOutside(frustum, l.position, l.rangeMeters); });
    counters.culledLights = static_cast<int>(submitted - lights.size());
    auto limit = static_cast<size_t>(quality.maxLights);
    if (lights.size() > limit) {
        if (!lightLimitLogged) {
            lightLimitLogged = true;
            log::info("render: " + std::to_string(lights.size()) + " lights submitted, quality level " +
                      std::to_string(quality.level) + " uses the " + std::to_string(limit) + " nearest (logged once)");
        }
        Vec3 eye = camera.position;
        auto reach = [&](const Light& l) { return distance(eye, l.position) - l.rangeMeters; };
        std::partial_sort(lights.begin(), lights.begin() + static_cast<std::ptrdiff_t>(limit), lights.end(),
                          [&](const Light& a, const Light& b) { return reach(a) < reach(b); });
        lights.resize(limit);
    }
    counters.lightsUsed = static_cast<int>(lights.size());
    // The casters nearest the camera take the shadow maps and the first slots.
    shadowedCount = 0;
    if (!lookOn()) return;
    Vec3 eye = camera.position;
    auto reach = [&](const Light& l) { return distance(eye, l.position) - l.rangeMeters; };
    auto shadowedEnd =
        std::stable_partition(lights.begin(), lights.end(), [](const Light& l) { return l.castsShadows; });
    std::stable_sort(lights.begin(), shadowedEnd, [&](const Light& a, const Light& b) { return reach(a) < reach(b); });
    shadowedCount = std::min(static_cast<int>(shadowedEnd - lights.begin()), kMaxShadowedLights);
}

// The lights as the mesh shader's uniforms take them, and their reach for pickLights.
void Renderer::Impl::prepareLights() {
    lightReach.clear();
    for (size_t i = 0; i < lights.size(); ++i) {
        const Light& l = lights[i];
        float intensity = std::max(0.0f, l.intensity);
        Vec3 dir = l.direction.normalized();
        float halfAngle = std::clamp(l.spotAngleDegrees, 1.0f, 179.0f) * 0.5f * kDegToRad;
        float range = std::max(l.rangeMeters, 0.01f);
        bool isSpot = l.kind == LightKind::Spot;
        float cosOuter = isSpot ? std::cos(halfAngle) : -3.0f;
        float cosInner = isSpot ? cosOuter + (1.0f - cosOuter) * std::clamp(l.coneSoftness, 0.02f, 1.0f) : -2.0f;
        const float pr[4] = {l.position.x, l.position.y, l.position.z, 1.0f / (range * range)};
        const float ck[4] = {l.color.r * intensity, l.color.g * intensity, l.color.b * intensity, cosInner};
        const float sp[4] = {dir.x, dir.y, dir.z, cosOuter};
        std::memcpy(&lightUniforms.posRange[i * 4], pr, sizeof pr);
        std::memcpy(&lightUniforms.colorKind[i * 4], ck, sizeof ck);
        std::memcpy(&lightUniforms.spot[i * 4], sp, sizeof sp);
        lightReach.push_back(
            {l.position, range * range, intensity, isSpot, dir, std::cos(halfAngle), std::sin(halfAngle)});
    }
}

// The lights whose reach touches the box round a mesh, the strongest there first when more
// than the quality level allows per mesh. A pixel then loops over its own mesh's lights only:
// a software rasteriser pays for every light in the loop, lit or not. Emissive meshes are
// unlit and take none.
void Renderer::Impl::pickLights(const Submitted& mesh, InstanceData& out) {
    const Vec3 centre = mesh.centre, half = mesh.halfExtent;
    const float radius = half.length();
    struct Pick {
        float strength;
        std::uint32_t index;
    };
    std::array<Pick, kMaxLightsAnyLevel> picks;
    size_t count = 0;
    std::uint32_t shadowLights = 0, shadowCount = 0;
    const size_t candidates = mesh.emissive ? 0 : lightReach.size();
    for (size_t i = 0; i < candidates; ++i) {
        const LightReach& l = lightReach[i];
        Vec3 d = l.position - centre;
        Vec3 outside{std::max(std::abs(d.x) - half.x, 0.0f), std::max(std::abs(d.y) - half.y, 0.0f),
                     std::max(std::abs(d.z) - half.z, 0.0f)};
        float x2 = outside.lengthSquared() / l.rangeSquared;
        if (x2 >= 1.0f || sphereOutsideCone(l, centre, radius)) continue;
        if (static_cast<int>(i) < shadowedCount) {
            // The nearest two (the flashlight first): the vertex stage carries two map positions.
            if (shadowCount < kMaxShadowsPerMesh) {
                shadowLights |= static_cast<std::uint32_t>(i) << (8 * shadowCount++);
                continue;
            }
        }
        picks[count++] = {l.intensity * (1.0f - x2) * (1.0f - x2), static_cast<std::uint32_t>(i)};
    }
    out.shadowLights = shadowLights;
    out.extra = static_cast<std::uint32_t>(mesh.material) | (shadowCount << 8);
    counters.meshLights += static_cast<int>(shadowCount);
    const auto limit = static_cast<size_t>(std::clamp(quality.maxLightsPerMesh, 0, kMaxLightsPerMesh));
    if (count > limit) {
        std::partial_sort(picks.begin(), picks.begin() + static_cast<std::ptrdiff_t>(limit),
                          picks.begin() + static_cast<std::ptrdiff_t>(count),
                          [](const Pick& a, const Pick& b) { return a.strength > b.strength; });
        count = limit;
    }
    std::memset(out.lights, 0, sizeof out.lights);
    for (size_t k = 0; k < count; ++k) out.lights[k / 4] |= picks[k].index << (8 * (k % 4));
    out.lightCount = static_cast<std::uint32_t>(count);
    counters.meshLights += static_cast<int>(count);
}

}  // namespace mc
