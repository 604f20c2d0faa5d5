// Manual check of the renderer: a dark, fogged room with a few boxes, coloured lights and a line
// of text in each script, saved as a PNG. Run under
//   xvfb-run -a -s "-screen 0 1280x720x24" build/<dir>/tests/engine/render/render_demo out.png [--no-ao] [--quality N]
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

using namespace mc;

// Returns 1 when the window or the renderer cannot be made or the picture cannot be saved, and 0
// after printing the counters.
int main(int argc, char** argv) {
    std::string out = "render_demo.png";
    bool occlusion = true;
    int quality = 2;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-ao") == 0)
            occlusion = false;
        else if (std::strcmp(argv[i], "--quality") == 0 && i + 1 < argc)
            quality = std::atoi(argv[++i]);
        else
            out = argv[i];
    }
    WindowResult w = Window::create(WindowConfig{});
    if (!w.window) {
        std::fprintf(stderr, "%s\n", w.error.c_str());
        return 1;
    }
    RendererConfig config;
    config.width = w.window->pixelWidth();
    config.height = w.window->pixelHeight();
    config.qualityLevel = quality;
    // Made after the window, whose pixel size it takes. As r is declared after w, it is also
    // destroyed first, while the window still exists.
    RendererResult r = Renderer::create(config);
    if (!r.renderer) {
        std::fprintf(stderr, "%s\n", r.error.c_str());
        return 1;
    }
    Renderer& renderer = *r.renderer;
    renderer.setAmbientOcclusion(occlusion);

    CameraView cam;
    cam.position = {0.0f, 1.6f, 5.5f};
    cam.view = Mat4::lookAt(cam.position, {0.0f, 1.0f, -2.0f}, {0, 1, 0});
    cam.projection =
        Mat4::perspective(70.0f * kDegToRad, static_cast<float>(config.width) / config.height, 0.05f, 80.0f);
    cam.clearColor = {0.02f, 0.02f, 0.03f, 1};
    cam.ambient = {0.12f, 0.12f, 0.14f, 1};
    // The haze ramps up between 4 and 16 units. The back wall is about 14.4 from the camera, so
    // (14.4 - 4) / 12 puts it at roughly 0.87 of full fog.
    cam.fog = {FogMode::Linear, {0.03f, 0.03f, 0.04f, 1}, 4.0f, 16.0f, 0.0f};

    auto box = [&](Vec3 p, Vec3 s, Color c, bool emissive = false) {
        renderer.submitMesh(PrimitiveKind::Box, Mat4::trs(p, Quat{}, s), c, emissive);
    };
    const Color wall{0.55f, 0.55f, 0.5f, 1};
    // The scene is the same in all 30 passes; the last one is saved, and the statistics printed at
    // the end have more than a single frame behind them.
    for (int frame = 0; frame < 30; ++frame) {
        w.window->pollEvents();
        renderer.beginFrame(cam);
        renderer.submitMesh(PrimitiveKind::Plane, Mat4::trs({0, 0, -4}, Quat{}, {10, 1, 20}), {0.4f, 0.4f, 0.38f, 1});
        // The thickness of 0.2 is set outside the room: the ceiling's underside is at 3.0 and the
        // side walls' inner faces are at x = -5 and 5, flush with the floor's edges.
        box({0, 3.1f, -4}, {10, 0.2f, 20}, wall);     // ceiling
        box({-5.1f, 1.5f, -4}, {0.2f, 3, 20}, wall);  // side walls
        box({5.1f, 1.5f, -4}, {0.2f, 3, 20}, wall);
        box({0, 1.5f, -9}, {10, 3, 0.2f}, wall);                      // back wall
        box({-2.0f, 0.5f, -3.0f}, {1, 1, 1}, {0.6f, 0.3f, 0.2f, 1});  // crates
        // Spans heights 1.0 to 1.6, so it rests on top of the first crate.
        box({-2.2f, 1.3f, -3.1f}, {0.6f, 0.6f, 0.6f}, {0.6f, 0.3f, 0.2f, 1});
        box({2.5f, 0.4f, -5.0f}, {1.5f, 0.8f, 0.8f}, {0.3f, 0.35f, 0.4f, 1});
        // The cylinder mesh is 2 units tall before scaling, so 0.5 makes it 1 unit tall, and a
        // centre at 0.5 stands it on the floor. The capsule below works the same way: 0.9 gives 0
        // to 1.8.
        renderer.submitMesh(PrimitiveKind::Cylinder, Mat4::trs({0.8f, 0.5f, -1.5f}, Quat{}, {0.6f, 0.5f, 0.6f}),
                            {0.2f, 0.4f, 0.25f, 1});  // barrel
        renderer.submitMesh(PrimitiveKind::Capsule, Mat4::trs({-0.6f, 0.9f, -6.0f}, Quat{}, {0.6f, 0.9f, 0.6f}),
                            {0.35f, 0.45f, 0.3f, 1});  // a mutant's body
        // The head reaches from 1.75 to 2.15 and sinks 0.05 into the capsule, which leaves no gap
        // at the neck.
        renderer.submitMesh(PrimitiveKind::Sphere, Mat4::trs({-0.6f, 1.95f, -6.0f}, Quat{}, {0.4f, 0.4f, 0.4f}),
                            {0.35f, 0.45f, 0.3f, 1});
        box({-4.9f, 2.6f, -6.0f}, {0.1f, 0.2f, 0.4f}, {1, 0.1f, 0.05f, 1}, true);  // emergency lamp
        box({4.9f, 2.0f, -2.0f}, {0.1f, 0.3f, 0.3f}, {0.2f, 1, 0.3f, 1}, true);    // lab lamp
        // An emissive box is submitted as a mesh and not as a light, so each lamp gets a point
        // light as well, placed a little into the room from its box.
        renderer.submitLight(Light::point({-4.6f, 2.6f, -6.0f}, {1, 0.1f, 0.05f, 1}, 2.5f, 7.0f));
        renderer.submitLight(Light::point({4.6f, 2.0f, -2.0f}, {0.2f, 1, 0.3f, 1}, 1.8f, 6.0f));
        renderer.submitLight(Light::spot({0, 3.0f, -3.0f}, {0, -1, -0.2f}, {1, 0.9f, 0.7f, 1}, 2.5f, 8.0f, 60.0f));
        renderer.submitLight(Light::point({0, 1.5f, 3.0f}, {0.6f, 0.6f, 0.8f, 1}, 0.6f, 6.0f));

        // The panel ends at y = 196 and the last line's box at 184, so all four lines fit. It is
        // drawn before them to lie behind the text.
        renderer.drawRoundedRect({20, 20, 600, 176}, 12.0f, {0, 0, 0, 0.55f});
        renderer.drawText({36, 28, 580, 40}, "Mutant City — Laboratory", 30, {1, 1, 1, 1});
        renderer.drawText({36, 68, 580, 40}, "Kapı kilitli: anahtarı bulmalısın (ğ ş İ ı)", 24, {1, 0.85f, 0.6f, 1});
        renderer.drawText({36, 106, 580, 40}, "Дверь заперта. Найди ключ.", 24, {0.7f, 0.9f, 1, 1});
        renderer.drawText({36, 144, 580, 40}, "门锁着。找到钥匙。", 24, {0.7f, 1, 0.7f, 1});
        // Two bars centred on the window: 1 and 8 pixels are half of their 2 by 16 size.
        renderer.drawRect({config.width / 2.0f - 1, config.height / 2.0f - 8, 2, 16}, {1, 1, 1, 0.8f});  // crosshair
        renderer.drawRect({config.width / 2.0f - 8, config.height / 2.0f - 1, 16, 2}, {1, 1, 1, 0.8f});
        // The box stops 20 pixels short of the right and bottom edges, which becomes the margin of
        // the aligned text.
        renderer.drawText({0, 0, static_cast<float>(config.width) - 20, static_cast<float>(config.height) - 20},
                          "30 / 90", 36, {1, 1, 1, 1}, HAlign::Right, VAlign::Bottom);
        renderer.endFrame();
        // Saved after endFrame, when the picture is complete, and before swap, after which the
        // back buffer's contents are no longer defined.
        if (frame == 29 && !renderer.saveScreenshotPng(out)) return 1;
        w.window->swap();
    }
    const RenderCounters& c = renderer.lastFrame();
    std::printf("meshes %d, draw calls %d, lights %d, %s\n", c.meshes, c.drawCalls, c.lightsUsed,
                renderer.frameStats().summary().c_str());
    return 0;
}
