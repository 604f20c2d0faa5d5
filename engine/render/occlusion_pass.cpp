// Ambient occlusion: creases and contact areas darkened from the scene's depth texture, at half
// resolution or full as the quality level says; the composite pass blurs and applies it.
#include <algorithm>

#include "engine/render/renderer_impl.h"

namespace mc {

// Hemisphere samples for `count` taps, more of them close to the centre, from a fixed seed so
// frames match. The spread is laid out over the taps in use: a prefix of a longer kernel would
// keep every tap near the surface.
std::array<Vec3, kMaxOcclusionSamples> occlusionKernel(int count) {
    std::array<Vec3, kMaxOcclusionSamples> kernel{};
    count = std::clamp(count, 1, kMaxOcclusionSamples);
    std::uint32_t state = 0x9e3779b9u;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        Vec3 v{next() * 2.0f - 1.0f, next() * 2.0f - 1.0f, next() * 0.9f + 0.1f};
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        kernel[static_cast<size_t>(i)] = v.normalized() * (0.15f + 0.85f * t * t);
    }
    return kernel;
}

void Renderer::Impl::drawOcclusion() {
    glBindFramebuffer(GL_FRAMEBUFFER, occlusionFbo);
    glViewport(0, 0, occlusionViewWidth, occlusionViewHeight);
    const Program& occlusionProgram = occlusionPrograms[static_cast<size_t>(fogMode())];
    glUseProgram(occlusionProgram.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneDepth);
    glUniform1i(occlusionProgram.uniform("uDepth"), 0);
    const Mat4& p = camera.projection;
    glUniform4f(occlusionProgram.uniform("uProjection"), p.at(0, 0), p.at(1, 1), p.at(2, 2), p.at(2, 3));
    int samples = std::clamp(quality.aoSamples, 1, kMaxOcclusionSamples);
    if (samples != kernelCount) {
        kernel = occlusionKernel(samples);
        kernelCount = samples;
    }
    glUniform1i(occlusionProgram.uniform("uSamples"), samples);
    glUniform2i(occlusionProgram.uniform("uDepthSize"), viewWidth, viewHeight);
    glUniform1f(occlusionProgram.uniform("uRadius"), 0.5f);
    glUniform3fv(occlusionProgram.uniform("uKernel"), kMaxOcclusionSamples, &kernel[0].x);
    setFogUniforms(occlusionProgram);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counters.drawCalls;
}

}  // namespace mc
