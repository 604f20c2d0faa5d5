// Each pass timed for the frame profiler: on the CPU, and on the GPU by a GL_TIME_ELAPSED query
// (core in GL 3.3). Queries are read back kQueryFrames frames later, when the GPU has long
// finished them, so timing never makes the CPU wait for the GPU.
#include "engine/render/renderer_impl.h"

namespace mc {

void Renderer::Impl::setProfiler(FrameProfiler* p) {
    profiler = p;
    if (!p) return;
    passSections.lights = p->section("draw.lights");
    passSections.shadows = p->section("draw.shadows");
    passSections.depth = p->section("draw.depth");
    passSections.scene = p->section("draw.scene");
    passSections.occlusion = p->section("draw.occlusion");
    passSections.finish = p->section("draw.finish");
    passSections.ui = p->section("draw.ui");
}

void Renderer::Impl::beginPass(int section) {
    if (!profiler || !profiler->enabled() || section < 0) return;
    QueryFrame& slot = queryFrames[static_cast<size_t>(frameNumber) % kQueryFrames];
    if (slot.used == slot.queries.size()) {
        GLuint q = 0;
        glGenQueries(1, &q);
        slot.queries.push_back(q);
        slot.sections.push_back(-1);
    }
    slot.sections[slot.used] = section;
    glBeginQuery(GL_TIME_ELAPSED, slot.queries[slot.used]);
    ++slot.used;
    openPass = section;
    passBegun = std::chrono::steady_clock::now();
}

void Renderer::Impl::endPass() {
    if (openPass < 0) return;
    glEndQuery(GL_TIME_ELAPSED);
    profiler->addCpu(openPass,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - passBegun).count());
    openPass = -1;
}

void Renderer::Impl::collectGpuTimes() {
    QueryFrame& slot = queryFrames[static_cast<size_t>(frameNumber) % kQueryFrames];
    const bool keep = profiler && profiler->enabled();
    for (size_t i = 0; keep && i < slot.used; ++i) {
        GLuint64 nanoseconds = 0;
        glGetQueryObjectui64v(slot.queries[i], GL_QUERY_RESULT, &nanoseconds);
        profiler->addGpu(slot.sections[i], static_cast<double>(nanoseconds) * 1e-6);
    }
    slot.used = 0;
}

void Renderer::Impl::releaseQueries() {
    for (QueryFrame& slot : queryFrames)
        if (!slot.queries.empty()) glDeleteQueries(static_cast<GLsizei>(slot.queries.size()), slot.queries.data());
}

}  // namespace mc
