#pragma once
// What the quality levels of the settings menu change in the renderer:
//
//   level 1 (fast):  8 lights, 4 on any one mesh, 3D drawn at 75 % of the window and scaled up,
//                    ambient occlusion with 6 samples at half resolution; the plain pass: flat
//                    colours, and lights (the flashlight too) without shadows
//   level 2:         16 lights, 8 on any one mesh, full resolution, ambient occlusion 8 samples
//                    at half resolution; the look: named materials, shadow maps 256 texels square
//                    with one lookup a pixel, which for the flashlight blends the comparisons of
//                    a 2x2 block (a soft edge) and for a second shadowed light on the same
//                    surface is hard-edged; the finishing pass (vignette, grain, cold grade)
//   level 3 (best):  32 lights, 16 on any one mesh, full resolution, ambient occlusion 16 samples
//                    at full resolution; the look with shadow maps 1024 and four 2x2-filtered
//                    lookups a pixel
//
// UI and text are always drawn at full resolution. When a frame has more lights than the level
// allows, the ones nearest the camera (by the edge of their range) are kept; when more of them
// reach one mesh than it may take, the strongest there are kept.
namespace mc {

struct RenderQuality {
    int level = 2;
    int maxLights = 16;
    int maxLightsPerMesh = 8;
    float renderScale = 1.0f;
    int aoSamples = 8;
    bool aoHalfResolution = true;
    // A flashlight's map is drawn every frame it moves: its size is most of what shadows cost.
    int shadowMapSize = 512;
    int shadowTaps = 1;  // lookups per shadowed pixel (1 or 4)
    // Each lookup a 2x2 filter (else one texel: a hard edge), for a mesh's first shadowed light
    // (the flashlight wherever it reaches, being the nearest) and for its second.
    bool shadowFiltered = true;
    bool otherShadowsFiltered = true;
    bool finishingPass = true;
    // Materials, shadow maps and the finishing pass; without them lights cast no shadows.
    bool look = false;
};

inline constexpr int kMaxLightsAnyLevel = 32;
// The most ambient-occlusion taps a level may ask for (the size of the shader's kernel).
inline constexpr int kMaxOcclusionSamples = 32;

// Levels outside 1..3 are clamped.
RenderQuality renderQualityForLevel(int level);

}  // namespace mc
