// The shadow maps: one depth layer per shadowed light, drawn when its light or what stands in its
// view moved (ShadowSchedule), from the coarse meshes.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/renderer_impl.h"

namespace mc {
namespace {

// The light's view for its shadow map: along a spot's cone, or down for a point light.
Mat4 shadowViewProjection(const Light& l) {
    const bool spot = l.kind == LightKind::Spot;
    Vec3 dir = spot ? l.direction.normalized() : Vec3{0.0f, -1.0f, 0.0f};
    Vec3 up = std::abs(dir.y) > 0.99f ? Vec3{0.0f, 0.0f, 1.0f} : Vec3{0.0f, 1.0f, 0.0f};
    float fov = spot ? std::clamp(l.spotAngleDegrees + 6.0f, 10.0f, 150.0f) : 140.0f;
    float nearZ = std::clamp(l.shadowNearMeters, 0.02f, std::max(0.03f, l.rangeMeters * 0.5f));
    return Mat4::perspective(fov * kDegToRad, 1.0f, nearZ, std::max(l.rangeMeters, nearZ + 0.1f)) *
           Mat4::lookAt(l.position, l.position + dir, up);
}

std::uint64_t mixSignature(std::uint64_t h, const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &values[i], sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

}  // namespace

// The shadow-map array at the quality level's size; false when it cannot be made (shadows
// are then left out, and the log says so once).
bool Renderer::Impl::ensureShadowTargets() {
    const int size = std::max(64, quality.shadowMapSize);
    if (shadowFbo && size == shadowSize) return true;
    if (shadowFbo == 0 && shadowSize < 0) return false;  // failed before
    glDeleteTextures(1, &shadowTexture);
    glDeleteFramebuffers(1, &shadowFbo);
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, shadowTexture);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, size, size, kMaxShadowedLights, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // The samplers (makeShadowSampler) say how it is read; its own state only keeps it complete
    // without mipmaps.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, shadowTexture, 0, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shadowSchedule.invalidate();
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::error("render: shadow framebuffer incomplete (status " + std::to_string(status) + "), shadows are off");
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &shadowFbo);
        shadowTexture = shadowFbo = 0;
        shadowSize = -1;
        return false;
    }
    shadowSize = size;
    return true;
}

// A filtered lookup compares the four texels around the point and blends them; it costs a
// software rasteriser two to three times a hard-edged one.
GLuint Renderer::Impl::makeShadowSampler(GLint filter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // outside the map is lit
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
    glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return sampler;
}

// The maps of this frame's shadowed lights that are out of date, from the pieces within
// each light's view (the coarse meshes are enough for a shadow).
void Renderer::Impl::drawShadows() {
    if (shadowedCount == 0) return;
    if (!ensureShadowTargets()) {
        shadowedCount = 0;
        return;
    }
    std::vector<ShadowRequest> requests;
    std::array<Frustum, kMaxShadowedLights> frusta{};
    for (int i = 0; i < shadowedCount; ++i) {
        const Light& l = lights[static_cast<size_t>(i)];
        ShadowRequest q;
        q.lightId = l.shadowId;
        q.viewProjection = shadowViewProjection(l);
        frusta[static_cast<size_t>(i)] = frustumOf(q.viewProjection);
        // What stands in the light's view, where it stands: a moved piece changes it.
        std::uint64_t h = 1469598103934665603ull;
        for (const Caster& c : casters)
            if (!sphereOutside(frusta[static_cast<size_t>(i)], c.centre, c.radius)) h = mixSignature(h, c.model.m, 16);
        h = skinnedShadowSignature(h, frusta[static_cast<size_t>(i)]);
        q.contentSignature = h;
        requests.push_back(q);
    }
    std::vector<ShadowPlan> plans = shadowSchedule.plan(requests, frameNumber);
    // [0, 1] texture space from the light's clip space.
    const Mat4 toTexture = Mat4::trs({0.5f, 0.5f, 0.5f}, Quat{}, {0.5f, 0.5f, 0.5f});
    glUseProgram(shadowProgram.id);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // One side of each closed shape is enough to cast, and half the pixels to fill.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    for (int i = 0; i < shadowedCount; ++i) {
        const auto si = static_cast<size_t>(i);
        shadowPlans[si] = plans[si];
        shadowMatrices[si] = toTexture * requests[si].viewProjection;
        if (!plans[si].draw) continue;
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, shadowTexture, 0, plans[si].layer);
        glClear(GL_DEPTH_BUFFER_BIT);
        glUniformMatrix4fv(shadowProgram.uniform("uViewProj"), 1, GL_FALSE, requests[si].viewProjection.m);
        for (int k = 0; k < static_cast<int>(PrimitiveKind::Count); ++k) {
            instanceScratch.clear();
            for (const Caster& c : casters) {
                if (static_cast<int>(c.kind) != k || sphereOutside(frusta[si], c.centre, c.radius)) continue;
                InstanceData d{};
                std::memcpy(d.model, c.model.m, sizeof d.model);
                instanceScratch.push_back(d);
            }
            if (instanceScratch.empty()) continue;
            drawInstances(meshes[meshSlot(static_cast<PrimitiveKind>(k), MeshDetail::Coarse)]);
        }
        drawSkinnedShadows(frusta[si], requests[si].viewProjection);
        glUseProgram(shadowProgram.id);
        ++counters.shadowMapsDrawn;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    counters.shadowedLights = shadowedCount;
}

}  // namespace mc
