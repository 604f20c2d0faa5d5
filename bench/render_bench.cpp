// A combat-arena frame at 1280x720: about 300 boxes, 16 lights, ambient occlusion on, UI text.
// Target: 90 fps or more under Xvfb (llvmpipe). Run it as
//   xvfb-run -a -s "-screen 0 1280x720x24" build/<dir>/bench/render_bench
// Without X it uses SDL's offscreen driver; without any GL it skips with a message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/material_textures.h"
#include "engine/render/renderer.h"

namespace {

using namespace mc;

// Members are destroyed in reverse order, so the renderer goes before the window it draws to.
struct Arena {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::string error;
};

// The static is built on the first call and shared by all argument sets. A failure is kept too:
// renderer stays null, error says why, and later runs skip without trying again.
Arena& arena() {
    static Arena a = [] {
        Arena out;
        // Must come before the window is created. The final 0 keeps a driver already chosen in the
        // environment.
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        log::setEchoToStderr(false);
        WindowConfig wc;
        // With vsync on, swap could wait for the display and cap the measured frame rate.
        wc.vsync = false;
        WindowResult w = Window::create(wc);
        if (!w.window) {
            out.error = w.error;
            return out;
        }
        RendererConfig rc;
        rc.width = w.window->pixelWidth();
        rc.height = w.window->pixelHeight();
        RendererResult r = Renderer::create(rc);
        // The window is still owned by the local result here, so it is destroyed on return; out
        // gets both objects or neither.
        if (!r.renderer) {
            out.error = r.error;
            return out;
        }
        std::printf("render_bench: %dx%d on %s\n", rc.width, rc.height, w.window->glRenderer().c_str());
        out.window = std::move(w.window);
        out.renderer = std::move(r.renderer);
        return out;
    }();
    return a;
}

void drawArena(Renderer& r, float t, int lightCount) {
    CameraView cam;
    cam.position = {0.0f, 1.7f, 14.0f};
    cam.view = Mat4::lookAt(cam.position, {std::sin(t) * 2.0f, 1.0f, 0.0f}, {0, 1, 0});
    cam.projection = Mat4::perspective(70.0f * kDegToRad, static_cast<float>(r.width()) / r.height(), 0.05f, 80.0f);
    cam.clearColor = {0.02f, 0.02f, 0.03f, 1};
    cam.ambient = {0.1f, 0.1f, 0.12f, 1};
    cam.fog = {FogMode::Linear, {0.03f, 0.03f, 0.04f, 1}, 8.0f, 40.0f, 0.0f};
    r.beginFrame(cam);
    r.submitMesh(PrimitiveKind::Plane, Mat4::trs({0, 0, 0}, Quat{}, {40, 1, 40}), {0.4f, 0.4f, 0.38f, 1});
    // Walls, pillars and crates: 300 boxes in all.
    int n = 0;
    // The loop header adds one to n and the body two, matching the three wall pieces of each pass:
    // 60 boxes after 20 passes.
    for (int i = 0; i < 20; ++i, ++n) {
        float p = -19.0f + 2.0f * i;
        r.submitMesh(PrimitiveKind::Box, Mat4::trs({p, 2.0f, -20.0f}, Quat{}, {2, 4, 0.5f}), {0.5f, 0.5f, 0.5f, 1});
        r.submitMesh(PrimitiveKind::Box, Mat4::trs({-20.0f, 2.0f, p}, Quat{}, {0.5f, 4, 2}), {0.5f, 0.5f, 0.5f, 1});
        r.submitMesh(PrimitiveKind::Box, Mat4::trs({20.0f, 2.0f, p}, Quat{}, {0.5f, 4, 2}), {0.5f, 0.5f, 0.5f, 1});
        n += 2;
    }
    // The remaining 240 boxes fill 15 rows of 16. Both loops test n, so the total stops at exactly
    // 300 even if the wall count changes.
    for (int z = 0; n < 300; ++z)
        for (int x = 0; x < 16 && n < 300; ++x, ++n) {
            // The remainder is 0 to 4, so heights run from 0.6 to 2.2 in steps of 0.4; x = 1, z =
            // 0 gives 7 % 5 = 2 and a height of 1.4. Placing the centre at h * 0.5 rests the box
            // on the floor.
            float h = 0.6f + 0.4f * static_cast<float>((x * 7 + z * 3) % 5);
            Quat yaw = Quat::axisAngle({0, 1, 0}, 0.3f * static_cast<float>(x + z));
            r.submitMesh(PrimitiveKind::Box,
                         Mat4::trs({-15.0f + 2.0f * x, h * 0.5f, -16.0f + 2.5f * z}, yaw, {1, h, 1}),
                         {0.45f, 0.35f, 0.25f, 1});
        }
    for (int i = 0; i < lightCount; ++i) {
        // The divisor is fixed at 16, so 16 lights close the circle and a smaller count would fill
        // only an arc of it. The ring turns slowly with t.
        float a = 6.2831853f * static_cast<float>(i) / 16.0f + t * 0.2f;
        Color c = i % 4 == 0   ? Color{1, 0.1f, 0.05f, 1}
                  : i % 4 == 1 ? Color{0.2f, 1, 0.3f, 1}
                               : Color{1, 0.9f, 0.7f, 1};
        // Of 16 lights, numbers 0, 5, 10 and 15 are spots pointing straight down; the other 12 are
        // point lights.
        if (i % 5 == 0)
            r.submitLight(
                Light::spot({std::cos(a) * 10.0f, 4.0f, std::sin(a) * 10.0f}, {0, -1, 0}, c, 2.0f, 10.0f, 70.0f));
        else
            r.submitLight(Light::point({std::cos(a) * 12.0f, 2.5f, std::sin(a) * 12.0f}, c, 1.5f, 9.0f));
    }
    r.drawRoundedRect({20, 20, 260, 60}, 10.0f, {0, 0, 0, 0.5f});
    r.drawText({30, 30, 240, 40}, "Health 100  Ammo 30/90", 24, {1, 1, 1, 1});
    r.endFrame();
}

void BM_CombatArenaFrame(benchmark::State& state) {
    Arena& a = arena();
    if (!a.renderer) {
        state.SkipWithError(("no OpenGL window: " + a.error).c_str());
        return;
    }
    Renderer& r = *a.renderer;
    // The renderer outlives a run, so both settings are applied every time; otherwise those of the
    // previous argument set would carry over.
    r.setQualityLevel(static_cast<int>(state.range(0)));
    r.setAmbientOcclusion(state.range(1) != 0);
    float t = 0.0f;
    for (int i = 0; i < 5; ++i)
        drawArena(r, t += 0.016f, static_cast<int>(state.range(2)));  // shaders and text warm up
    // Finishing here keeps the warm-up frames' work out of the first timed frame, just as the call
    // after swap charges each frame to its own iteration.
    r.finish();
    for (auto _ : state) {
        drawArena(r, t += 0.016f, static_cast<int>(state.range(2)));
        a.window->swap();
        r.finish();
    }
    // kIsRate divides the count by the elapsed time, which UseRealTime makes wall time: 200 frames
    // in 2 s report 100.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["target_fps"] = 90;
    // These counters describe the last frame drawn, not an average over the run.
    state.counters["meshes"] = r.lastFrame().meshes;
    state.counters["lights"] = r.lastFrame().lightsUsed;
    state.counters["lights_per_mesh"] =
        static_cast<double>(r.lastFrame().meshLights) / std::max(1, r.lastFrame().meshes);
    state.SetLabel("quality " + std::to_string(state.range(0)) + (state.range(1) ? ", AO on, " : ", AO off, ") +
                   std::to_string(state.range(2)) + " lights");
}

// Arguments: quality level, ambient occlusion, lights. The first is the game's default.
BENCHMARK(BM_CombatArenaFrame)
    ->Args({2, 1, 16})
    ->Args({1, 1, 16})
    ->Args({3, 1, 16})
    ->Args({2, 0, 16})
    ->Args({2, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// The material textures the renderer generates when it starts, on the CPU (the upload and its
// mipmaps are a few milliseconds more; the window benchmarks log the whole).
void BM_MaterialTextureGeneration(benchmark::State& state) {
    // The result dies at the end of each pass, so freeing its memory is timed along with
    // generating it.
    for (auto _ : state) {
        MaterialTextures t = generateMaterialTextures(256);
        benchmark::DoNotOptimize(t.texels.data());
    }
    state.SetLabel("target: under 200 ms at start-up");
}
BENCHMARK(BM_MaterialTextureGeneration)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
