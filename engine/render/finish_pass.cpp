// The offscreen targets the 3D image is drawn into when something reads it back (occlusion, a
// render scale below 1), and the composite that brings it to the window with the finishing touch.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/renderer_impl.h"

namespace mc {

// Deleting the name 0 is ignored by GL, so this also works before anything exists and on a
// half-built set. Zeroing the names and sizes makes the reuse test in ensureTargets fail, so the
// next call builds everything again.
void Renderer::Impl::releaseTargets() {
    glDeleteFramebuffers(1, &sceneFbo);
    glDeleteTextures(1, &sceneColor);
    glDeleteTextures(1, &sceneDepth);
    glDeleteFramebuffers(1, &occlusionFbo);
    glDeleteTextures(1, &occlusionTexture);
    sceneFbo = sceneColor = sceneDepth = occlusionFbo = occlusionTexture = 0;
    sceneWidth = sceneHeight = occlusionWidth = occlusionHeight = 0;
}

// (Re)creates the offscreen targets when the window size or the quality level changed, and
// places this frame's view in them.
bool Renderer::Impl::ensureTargets() {
    // The textures take the full window size, and the render scale only shrinks the view drawn
    // into them. A change of scale from frame to frame therefore allocates nothing: at width 1280
    // and scale 0.75 the texture stays 1280 wide and the view is 960.
    const int sw = width, sh = height;
    const float scale = renderScale();
    viewWidth = std::clamp(static_cast<int>(std::lround(static_cast<float>(width) * scale)), 1, sw);
    viewHeight = std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * scale)), 1, sh);
    // Halving rounds down, and the floor of 1 keeps a one-pixel view from becoming an empty
    // viewport.
    occlusionViewWidth = quality.aoHalfResolution ? std::max(1, viewWidth / 2) : viewWidth;
    occlusionViewHeight = quality.aoHalfResolution ? std::max(1, viewHeight / 2) : viewHeight;
    int ow = quality.aoHalfResolution ? std::max(1, sw / 2) : sw;
    int oh = quality.aoHalfResolution ? std::max(1, sh / 2) : sh;
    // The view sizes above are already updated at this point, so returning early still applies a
    // new scale.
    if (sceneFbo && sw == sceneWidth && sh == sceneHeight && ow == occlusionWidth && oh == occlusionHeight) return true;
    releaseTargets();
    sceneColor = makeTexture(GL_RGBA8, sw, sh, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    sceneDepth = makeTexture(GL_DEPTH_COMPONENT32F, sw, sh, GL_DEPTH_COMPONENT, GL_FLOAT, GL_NEAREST);
    glGenFramebuffers(1, &sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sceneDepth, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::error("render: scene framebuffer incomplete (status " + std::to_string(status) + ")");
        // The recorded sizes stay 0 after a failure, so the next call tries again instead of
        // taking the targets as ready.
        releaseTargets();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    occlusionTexture = makeTexture(GL_R8, ow, oh, GL_RED, GL_UNSIGNED_BYTE, GL_LINEAR);
    glGenFramebuffers(1, &occlusionFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, occlusionFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, occlusionTexture, 0);
    status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound before the status is looked at, so success and failure both leave the window's
    // framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::error("render: occlusion framebuffer incomplete (status " + std::to_string(status) + ")");
        releaseTargets();
        return false;
    }
    // Recorded only once both framebuffers are complete, because the reuse test trusts these
    // sizes.
    sceneWidth = sw;
    sceneHeight = sh;
    occlusionWidth = ow;
    occlusionHeight = oh;
    return true;
}

void Renderer::Impl::setFinishUniforms(const Program& p) {
    // x and y hold the size of one window pixel in texture coordinates. z changes each frame and
    // repeats after 97, staying between 0 and 96 * 7.31 = 701.76, so it keeps its float precision
    // however long the run.
    glUniform4f(p.uniform("uFinish"), 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height),
                static_cast<float>(frameNumber % 97) * 7.31f, 0.0f);
}

void Renderer::Impl::drawComposite(bool withOcclusion) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // Compares the rounded pixel sizes, not the scale itself: a scale so near 1 that it rounds to
    // the full size takes the unscaled program.
    const bool scaled = viewWidth != sceneWidth || viewHeight != sceneHeight;
    const Program& compositeProgram = compositePrograms[lookOn() && quality.finishingPass ? 1 : 0][scaled ? 1 : 0];
    glUseProgram(compositeProgram.id);
    setFinishUniforms(compositeProgram);
    bindTexture(compositeProgram, "uColor", 0, GL_TEXTURE_2D, sceneColor);
    bindTexture(compositeProgram, "uOcclusion", 1, GL_TEXTURE_2D, occlusionTexture);
    glUniform1i(compositeProgram.uniform("uUseOcclusion"), withOcclusion ? 1 : 0);
    glUniform2f(compositeProgram.uniform("uOcclusionTexel"), 1.0f / static_cast<float>(occlusionWidth),
                1.0f / static_cast<float>(occlusionHeight));
    glUniform1f(compositeProgram.uniform("uStrength"), 0.85f);
    // The regions are the part of each texture this frame filled, 960 / 1280 = 0.75 in the example
    // above. Occlusion has its own because halving rounds: a view 961 wide fills 0.7508 of the
    // colour but 480 / 640 = 0.75 of the occlusion. Sharpening is 0.3 at scale 0.75 and reaches
    // its cap of 0.6 at 0.5.
    if (scaled) {
        const float sw = static_cast<float>(sceneWidth), sh = static_cast<float>(sceneHeight);
        glUniform2f(compositeProgram.uniform("uColorRegion"), static_cast<float>(viewWidth) / sw,
                    static_cast<float>(viewHeight) / sh);
        glUniform2f(compositeProgram.uniform("uColorTexel"), 1.0f / sw, 1.0f / sh);
        glUniform2f(compositeProgram.uniform("uOcclusionRegion"),
                    static_cast<float>(occlusionViewWidth) / static_cast<float>(occlusionWidth),
                    static_cast<float>(occlusionViewHeight) / static_cast<float>(occlusionHeight));
        // Stronger the more the image is stretched; at 50 % edges still halo faintly at most.
        glUniform1f(compositeProgram.uniform("uSharpen"), std::clamp((1.0f - renderScale()) * 1.2f, 0.0f, 0.6f));
    }
    // A core profile draws only with a vertex array bound, even when no vertex attributes are
    // read.
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counters.drawCalls;
}

}  // namespace mc
