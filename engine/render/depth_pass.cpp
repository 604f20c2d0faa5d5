// With the look, depth alone first, then colour where the depth matches: each pixel is shaded
// once, whatever the order the pieces come in (a wall's centre says little of its near end). The
// plain pass shades too cheaply to win back the second pass, and draws without it.
#include "engine/render/renderer_impl.h"

namespace mc {

// The frame's draw runs into the depth buffer alone; leaves the shading to test equal-or-nearer
// without writing depth again.
void Renderer::Impl::drawDepth(const Mat4& viewProj) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUseProgram(shadowProgram.id);
    glUniformMatrix4fv(shadowProgram.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    for (const DrawRun& run : drawRuns) drawInstanceRange(meshes[run.slot], run.first, run.count);
    drawSkinnedDepth(viewProj);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
}

}  // namespace mc
