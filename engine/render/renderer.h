#pragma once
// The forward renderer on the current OpenGL 3.3 context. Each frame:
//
//   renderer.beginFrame(camera);
//   renderer.submitMesh(PrimitiveKind::Box, model, color);   // any number
//   renderer.submitLight(Light::point(...));                 // up to the quality level's limit
//   renderer.drawText(...); renderer.drawRect(...);          // UI, in screen pixels, drawn on top
//   renderer.endFrame();                                     // 3D, ambient occlusion, UI
//   (readPixels / saveScreenshotPng here, before the window swaps)
//
// Meshes are opaque (colour alpha is ignored) and drawn instanced per shape. Light is the
// ambient colour plus diffuse and a soft highlight from each point or spot light; fog is applied
// per pixel by distance from the camera; emissive meshes show their colour unlit (still fogged).
// A mesh's material (material_textures.h) gives it a texture and relief tiled by world position.
// A few lights that cast shadows get shadow maps, drawn before the 3D pass when out of date.
// Ambient occlusion darkens creases and contact areas from the depth buffer after the 3D pass;
// the finishing touch (vignette, grain, a cold grade) goes on in the last pass the image takes.
// UI is drawn in the order of the calls, after the 3D image.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/frame_stats.h"
#include "engine/render/material_textures.h"
#include "engine/render/render_quality.h"
#include "engine/render/render_types.h"
#include "engine/render/skinned_mesh.h"

namespace mc {

class FrameProfiler;

struct RendererConfig {
    int width = 1280, height = 720;  // drawable pixels of the window
    int qualityLevel = 2;
    // One face that covers Latin, Turkish, Cyrillic and Chinese.
    std::string fontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    int fontFaceIndex = 0;
    // A text texture not drawn or measured for this many frames is released.
    int textEvictAfterFrames = 300;
    // Materials, shadow maps and the finishing pass. Off, the renderer draws the plain look
    // it had before them: the benchmarks' baseline.
    bool lookEffects = true;
};

// What the last endFrame drew, for tests, benchmarks and the debug overlay.
struct RenderCounters {
    int meshes = 0;
    int culledMeshes = 0;  // wholly outside the view, not drawn
    int drawCalls = 0;
    int lightsSubmitted = 0;
    int culledLights = 0;  // their reach wholly outside the view
    int lightsUsed = 0;
    // Lights the meshes' pixels loop over, summed over the meshes; the main cost of a frame.
    int meshLights = 0;
    int uiQuads = 0;
    bool ambientOcclusion = false;
    int shadowedLights = 0;   // lights with a shadow map this frame
    int shadowMapsDrawn = 0;  // of those, the maps drawn again this frame
};

class Renderer;

struct RendererResult {
    std::unique_ptr<Renderer> renderer;
    std::string error;  // shader, framebuffer or GL loading failures
};

class Renderer {
public:
    // Needs a current GL 3.3 core context (the Window makes one). A missing font is not fatal:
    // text then draws nothing and says so once in the log.
    static RendererResult create(const RendererConfig& config);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Call on WindowResized with the drawable size.
    void resize(int width, int height);
    int width() const;
    int height() const;

    // 1..3, see render_quality.h; takes effect at the next endFrame.
    void setQualityLevel(int level);
    const RenderQuality& quality() const;
    // The 3D view drawn at this fraction of the window (0.5 to 1) and stretched over it with a light
    // sharpening; the UI stays at full resolution. 0 goes back to the quality level's scale.
    // Changing it from one frame to the next costs nothing: the targets keep their size.
    void setRenderScale(float scale);
    float renderScale() const;
    void setAmbientOcclusion(bool on);
    bool ambientOcclusion() const;

    void beginFrame(const CameraView& camera);
    // `rim` (0 to kMaxRim) lights the mesh's edges faintly, whatever the lights around it; the
    // material's texture tiles by world position and the colour tints it.
    static constexpr float kMaxRim = 0.45f;
    void submitMesh(PrimitiveKind kind, const Mat4& model, Color color, bool emissive = false, float rim = 0.0f,
                    Material material = Material::Plain);
    void submitLight(const Light& light);
    // Skinned meshes (skinned_mesh.h) go up once and are drawn any number of times a frame, each
    // with its own bones. Returns the mesh's number, or -1 (logged) for one the renderer cannot take.
    int uploadSkinnedMesh(const SkinnedMeshData& mesh);
    // `skin` holds the mesh's boneCount skinning matrices; `model` places the posed body in the
    // world and must not stretch it. The colour multiplies the vertices' colours.
    void submitSkinned(int mesh, const Mat4& model, const Mat4* skin, Color color = {}, float rim = 0.0f);

    void drawRect(ScreenRect rect, Color color);
    void drawRoundedRect(ScreenRect rect, float cornerRadiusPixels, Color color);
    // wrap breaks lines at rect.width; without it a line runs past the rect. Text is rendered
    // once per (text, size, wrap width, alignment) and cached as a texture; colour is free.
    void drawText(ScreenRect rect, std::string_view utf8, int pixelSize, Color color, HAlign hAlign = HAlign::Left,
                  VAlign vAlign = VAlign::Top, bool wrap = false);
    // Size in pixels the same text would take; wrapWidth 0 means one line. Measures, draws nothing.
    Vec2 measureText(std::string_view utf8, int pixelSize, float wrapWidth = 0.0f);

    void endFrame();
    // Waits until the GPU has drawn everything; for timing, not needed before readPixels.
    void finish();

    // The image of the last endFrame, rows top to bottom. Valid until the window swaps.
    Image readPixels() const;
    bool saveScreenshotPng(const std::string& path) const;

    const RenderCounters& lastFrame() const;
    // Times each pass into the profiler's "draw.*" sections while it is on; null stops it.
    void setProfiler(FrameProfiler* profiler);
    // How long generating the material textures took when the renderer was created.
    double materialGenerationMilliseconds() const;
    FrameStats& frameStats();
    size_t cachedTextCount() const;

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace mc
