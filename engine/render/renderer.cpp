/*
 * Collects a frame's meshes, lights and UI quads and draws them with OpenGL 3.3 when endFrame is
 * called. beginFrame has to come first, because it clears the lists and sets the frustum that
 * submitted meshes are culled against. endFrame then settles the order of the lights, redraws
 * stale shadow maps, draws the scene, adds occlusion and the composite if the scene went
 * offscreen, and puts the UI on top. A light's place in the list is its identity from then on: the
 * uniform arrays, the shadow slots and the light bytes packed into the instances use the same
 * index. Impl owns the GL objects, so the context must be current in these calls.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/material_textures.h"
#include "engine/render/png_writer.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/shadow_schedule.h"
#include "engine/render/text_cache.h"

namespace mc {

namespace {

// Locations 0 and 1 are fed per vertex by uploadMesh, 2 to 13 per instance by
// pointInstanceAttributes, and the three must agree. The literal sizes 16 and 4 go with the arrays
// in setLookUniforms and with kMaxShadowedLights. Shadow positions are worked out for slot 0 even
// when a mesh has no shadowed light; the fragment variants with SHADOWS 0 do not read them.
constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
// The same as the depth pass's, which the shading pass matches with an equal-or-nearer test.
invariant gl_Position;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in uvec4 iLights;     // indices of the lights that reach it, four a word
layout(location = 11) in uint iLightCount;
layout(location = 12) in uint iShadowLights;  // shadowed lights that reach it, a byte each
layout(location = 13) in uint iExtra;         // material, and the number of shadowed lights << 8
uniform mat4 uViewProj;
// The look's per-mesh and per-vertex work, done here so that no pixel indexes a uniform array by
// a per-mesh number (a software rasteriser gathers such a read lane by lane).
uniform vec4 uMaterialLook[16];    // tiles per metre, relief, shine
uniform vec3 uMaterialAccent[16];
uniform mat4 uShadowMatrix[4];     // world to the shadow map's [0, 1] cube, per shadowed light
uniform vec4 uShadowParams[4];     // layer, -, normal offset per metre from the light
uniform vec3 uShadowLightPos[4];
out vec3 vWorld;
out vec3 vNormal;
out vec4 vShadowCoord0;  // in the maps of the mesh's first two shadowed lights
out vec4 vShadowCoord1;
flat out vec4 vColor;
flat out uvec4 vLights;
flat out uint vLightCount;
flat out uint vShadowLights;
flat out uint vExtra;
flat out vec2 vShadowLayer;
flat out vec4 vMaterialLook;
flat out vec3 vMaterialAccent;
// Pushed out along the normal by about a map texel where it stands, so a lit face does not
// shadow itself.
vec4 shadowCoord(uint i, vec3 world, vec3 n) {
    float d = distance(uShadowLightPos[i], world);
    return uShadowMatrix[i] * vec4(world + n * (0.01 + uShadowParams[i].z * d), 1.0);
}
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    vLights = iLights;
    vLightCount = iLightCount;
    vShadowLights = iShadowLights;
    vExtra = iExtra;
    uint m = min(iExtra & 255u, 15u);
    vMaterialLook = uMaterialLook[m];
    vMaterialAccent = uMaterialAccent[m];
    vec3 n = normalize(vNormal);
    uint s0 = min(iShadowLights & 255u, 3u), s1 = min((iShadowLights >> 8u) & 255u, 3u);
    vShadowCoord0 = shadowCoord(s0, world.xyz, n);
    vShadowCoord1 = shadowCoord(s1, world.xyz, n);
    vShadowLayer = vec2(uShadowParams[s0].x, uShadowParams[s1].x);
    gl_Position = uViewProj * world;
}
)";

// Fog shared by the mesh and occlusion passes, its mode compiled in (FOG_MODE, see
// kFogModeDefines): a software rasteriser pays for every branch of an if whether taken or not.
// Params: start, end, density.
constexpr const char* kFogFunction = R"(
uniform vec3 uFogParams;
float fogAmount(float d) {
#if FOG_MODE == 1
    return clamp((d - uFogParams.x) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
#elif FOG_MODE == 2
    return 1.0 - exp(-uFogParams.z * d);
#elif FOG_MODE == 3
    float f = uFogParams.z * d;
    return 1.0 - exp(-f * f);
#else
    return 0.0;
#endif
}
)";

// One program per FogMode in enum order, None as 0 to ExponentialSquared as 3. fogMode() yields
// the index, so a new mode needs an entry here, a define below and a branch in kFogFunction.
constexpr int kFogModes = 4;
constexpr const char* kFogModeDefines[kFogModes] = {"#define FOG_MODE 0\n", "#define FOG_MODE 1\n",
                                                    "#define FOG_MODE 2\n", "#define FOG_MODE 3\n"};

// The array sizes of the shaders, from the limits the C++ side sizes its uniforms by.
const std::string& shaderLimits() {
    // Static, so the c_str() pointers that setUp hands to glShaderSource stay valid. The string
    // starts with #version, which GLSL wants ahead of any other code, so it has to be the first
    // source in the list.
    static const std::string defines = "#version 330 core\n#define MAX_LIGHTS " + std::to_string(kMaxLightsAnyLevel) +
                                       "\n#define MAX_AO_SAMPLES " + std::to_string(kMaxOcclusionSamples) + "\n";
    return defines;
}

// Three vec4 arrays carry the lights, with the spare w components holding the inverse squared
// range and the two cone cosines. An emissive surface skips the lighting result but still goes
// through fog and the brightness exponent in kMeshFragmentBody.
constexpr const char* kMeshFragmentHead = R"(
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vColor;   // alpha: 1 emissive, below 0.5 the strength of the rim light
flat in uvec4 vLights;
flat in uint vLightCount;
out vec4 fragColor;
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uInverseBrightness;  // the exponent that lifts dark colours (1: as lit)
uniform vec4 uLightPosRange[MAX_LIGHTS];  // position, 1 / range squared
uniform vec4 uLightColor[MAX_LIGHTS];     // colour * intensity, cos of the inner cone
uniform vec4 uLightSpot[MAX_LIGHTS];      // direction, cos of the outer cone
)";

// What the look adds to the mesh pass, compiled in by LOOK (the plain pass is the benchmarks'
// baseline): named materials tiled by world position, shadow maps, and the finishing touch when
// the mesh pass draws straight into the window (FINISH).
constexpr const char* kMeshFragmentLook = R"(
#if LOOK
flat in uint vShadowLights;
flat in uint vExtra;
#if SHADOWS >= 1
in vec4 vShadowCoord0;
#endif
#if SHADOWS >= 2
in vec4 vShadowCoord1;
#endif
flat in vec2 vShadowLayer;
flat in vec4 vMaterialLook;
flat in vec3 vMaterialAccent;
uniform sampler2DArray uMaterials;
// The one array of maps through two samplers: for a mesh's first shadowed light (the flashlight
// wherever it reaches, being the nearest) and for its second, which may be left hard-edged.
uniform sampler2DArrayShadow uShadowMaps;
uniform sampler2DArrayShadow uOtherShadowMaps;
uniform vec3 uShadowTaps;  // taps (1 or 4), the offset between taps in the map's [0, 1] units
// Hardware-compared lookups: filtered, each blends the comparisons of a 2x2 block, so one tap
// softens the edge over a texel and four over about two (the best quality level); unfiltered,
// one tap gives a hard edge. Each tap costs a software rasteriser dearly, a filtered one most.
float shadowAt(sampler2DArrayShadow maps, vec4 p, float layer) {
    vec3 q = p.xyz / max(p.w, 1e-4);
    float d = uShadowTaps.y;
    int taps = int(uShadowTaps.x);
    float lit = 0.0;
    for (int t = 0; t < taps; ++t) {
        vec2 o = taps == 1 ? vec2(0.0) : vec2((t & 1) == 0 ? -d : d, (t & 2) == 0 ? -d : d);
        lit += texture(maps, vec4(q.xy + o, layer, q.z));
    }
    return p.w > 0.0 ? lit / float(taps) : 1.0;
}
#endif
)";

// The finishing touch on the whole image: a vignette, a cold grade and a light film grain. Few
// instructions and no texture reads, so the software rasteriser hardly notices it.
constexpr const char* kFinishFunction = R"(
uniform vec4 uFinish;  // 1 / width, 1 / height of the window, the frame's grain seed
vec3 finishImage(vec3 c) {
    vec2 d = gl_FragCoord.xy * uFinish.xy - 0.5;
    float vignette = 1.0 - 0.6 * smoothstep(0.06, 0.5, dot(d, d));
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    vec3 cold = mix(vec3(luma), c, 0.75) * vec3(0.9, 1.0, 1.12);
    // Interleaved gradient noise, shifted each frame: no sine, a few multiplies.
    float grain = fract(52.9829189 * fract(dot(gl_FragCoord.xy + uFinish.z, vec2(0.06711056, 0.00583715)))) - 0.5;
    return max(cold * vignette + grain * 0.03, 0.0);
}
)";

// The loop runs over the mesh's own light list (see pickLights), the same for every pixel of a
// triangle. Shadowed lights are added apart from it, so unshadowed lights never pay for shadow
// lookups.
constexpr const char* kMeshFragmentBody = R"(
void addLight(uint i, vec3 n, vec3 v, float shine, uint shadowed, inout vec3 diffuse, inout vec3 highlight) {
    vec3 toLight = uLightPosRange[i].xyz - vWorld;
    float d2 = dot(toLight, toLight);
    float x2 = min(d2 * uLightPosRange[i].w, 1.0);
    vec3 l = toLight * inversesqrt(max(d2, 1e-8));
    float ndl = dot(n, l);
    // Point lights carry a cone that admits every direction.
    float falloff = (1.0 - x2) * (1.0 - x2) *
                    smoothstep(uLightSpot[i].w, uLightColor[i].w, dot(-l, uLightSpot[i].xyz));
    // Lit here: in range, inside the cone and facing the light. Both llvmpipe and a GPU skip the
    // branch for a block of pixels that all fail it (llvmpipe does not skip a loop's first turn,
    // nor what follows a return), which spares most of the screen the highlight and the lookup.
    if (falloff > 0.0 && ndl > 0.0) {
#if LOOK && SHADOWS >= 1
        if (shadowed != 0u) {
#if SHADOWS >= 2
            // `shadowed` is a constant where addLight is called: one side of the choice is compiled.
            falloff *= shadowed == 1u ? shadowAt(uShadowMaps, vShadowCoord0, vShadowLayer.x)
                                      : shadowAt(uOtherShadowMaps, vShadowCoord1, vShadowLayer.y);
#else
            falloff *= shadowAt(uShadowMaps, vShadowCoord0, vShadowLayer.x);
#endif
        }
#endif
        vec3 radiance = uLightColor[i].rgb * falloff;
        diffuse += radiance * ndl;
        // x^32 by squaring: pow costs an exp and a log per light on a software rasteriser.
        float s = max(dot(n, normalize(l + v)), 0.0);
        s *= s; s *= s; s *= s; s *= s; s *= s;
        highlight += radiance * (shine * s);
    }
}
void main() {
    vec3 base = vColor.rgb;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float shine = 0.25;
#if LOOK
    // The texture lies on the two world axes across the face's main direction, so a box of any
    // size shows the same grain per metre.
    float m = float(vExtra & 255u);
    vec3 an = abs(n);
    float px = step(an.y, an.x) * step(an.z, an.x);
    float py = (1.0 - px) * step(an.z, an.y);
    vec3 tu = vec3(1.0 - px, 0.0, px);
    vec3 tv = vec3(0.0, 1.0 - py, py);
    vec2 uv = vec2(dot(vWorld, tu), dot(vWorld, tv)) * vMaterialLook.x;
    vec4 t = texture(uMaterials, vec3(uv, m));
    base *= mix(vec3(1.0), vMaterialAccent, t.a) * (t.r * 1.9922);
    vec2 slope = (t.gb - 0.50196) * (2.0 * vMaterialLook.y);
    n = normalize(n - tu * slope.x - tv * slope.y);
    shine = vMaterialLook.z;
#endif
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 diffuse = uAmbient;
    vec3 highlight = vec3(0.0);
    for (uint k = 0u; k < vLightCount; ++k)
        addLight((vLights[k >> 2u] >> ((k & 3u) * 8u)) & 255u, n, v, shine, 0u, diffuse, highlight);
    // The shadowed lights without a loop: each pass is drawn with exactly its meshes' number of
    // them, and a loop would run its first turn for every pixel, needed or not.
#if LOOK && SHADOWS >= 1
    addLight(vShadowLights & 255u, n, v, shine, 1u, diffuse, highlight);
#endif
#if LOOK && SHADOWS >= 2
    addLight((vShadowLights >> 8u) & 255u, n, v, shine, 2u, diffuse, highlight);
#endif
    // A faint light on the edges facing away from the view, so a dark shape reads against the dark.
    float edge = 1.0 - max(dot(n, v), 0.0);
    edge *= edge;
    edge *= edge;
    vec3 rim = vec3(0.55, 0.62, 0.75) * (vColor.a * edge);
    vec3 color = vColor.a < 0.5 ? base * diffuse + highlight + rim : vColor.rgb;
    float fog = fogAmount(distance(uCameraPos, vWorld));
    color = pow(max(mix(color, uFogColor, fog), vec3(0.0)), vec3(uInverseBrightness));
#if FINISH
    color = finishImage(color);
#endif
    fragColor = vec4(color, 1.0);
}
)";

// The kinds of mesh pass: plain, and with the look, with or without the finishing touch, for
// meshes with none, one or two shadowed lights (see lookVariant).
constexpr int kMaxShadowsPerMeshPass = 2;
// The plain pass plus two finishing choices times none, one or two shadowed lights: 1 + 2 * 3 = 7.
constexpr int kMeshVariants = 1 + 2 * (kMaxShadowsPerMeshPass + 1);
// The order is the one lookVariant computes: plain at 0, the look without FINISH at 1 to 3, with
// it at 4 to 6. A string moved here would pair a mesh with a program for another number of
// shadows.
constexpr const char* kMeshVariantDefines[kMeshVariants] = {
    "#define LOOK 0\n#define FINISH 0\n#define SHADOWS 0\n", "#define LOOK 1\n#define FINISH 0\n#define SHADOWS 0\n",
    "#define LOOK 1\n#define FINISH 0\n#define SHADOWS 1\n", "#define LOOK 1\n#define FINISH 0\n#define SHADOWS 2\n",
    "#define LOOK 1\n#define FINISH 1\n#define SHADOWS 0\n", "#define LOOK 1\n#define FINISH 1\n#define SHADOWS 1\n",
    "#define LOOK 1\n#define FINISH 1\n#define SHADOWS 2\n"};
// Two shadows without the finish give 1 + 0 + 2 = 3; no shadows with it give 1 + 3 + 0 = 4.
// drawScene relies on the finishing variants being the last ones when it compares against
// lookVariant(true, 0).
constexpr int lookVariant(bool finish, int shadows) { return 1 + (finish ? kMaxShadowsPerMeshPass + 1 : 0) + shadows; }

// Depth only: the shadow maps from a light, and the depth pass before the scene's shading.
constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
invariant gl_Position;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0)); }
)";
// Empty on purpose: the rasteriser writes the depth itself, and no colour is wanted from these
// passes.
constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// One triangle that covers the screen, made from the vertex number alone. Vertices 0, 1 and 2 give
// p = (0,0), (2,0) and (0,2), so clip positions (-1,-1), (3,-1) and (-1,3); the part inside the
// screen has vUv running from 0 to 1. It is drawn with emptyVao and no buffers.
constexpr const char* kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uKernel is declared at its largest size, and uSamples says how many entries the loop reads.
// uDepthSize is the size of the scene's depth texture, which may be twice that of the occlusion
// image being drawn.
constexpr const char* kOcclusionFragmentHead = R"(
in vec2 vUv;
out float occlusion;
uniform sampler2D uDepth;
// From the projection matrix: x and y scale, and the two depth terms (m22, m23).
uniform vec4 uProjection;
uniform ivec2 uDepthSize;
uniform int uSamples;
uniform float uRadius;
uniform vec3 uKernel[MAX_AO_SAMPLES];
)";

// With ndcZ = (m22 * z + m23) / -z, solving for z gives -m23 / (ndcZ + m22), which is viewZAt.
// View space looks down -z, so a larger z is nearer the camera, and a sample counts as hidden when
// the scene lies at least 0.03 in front of it. The weight fades once the depth gap passes uRadius:
// at radius 0.5 a gap of 1 weighs 0.5. Samples off the screen are skipped but still divided by, so
// they count as open.
constexpr const char* kOcclusionFragmentBody = R"(
// Inverse of a symmetric perspective projection, without a matrix per sample. Positions come
// from texel centres: a depth fetched at one place and placed at another makes false slopes.
float viewZAt(ivec2 texel) {
    float ndcZ = texelFetch(uDepth, clamp(texel, ivec2(0), uDepthSize - 1), 0).r * 2.0 - 1.0;
    return -uProjection.w / (ndcZ + uProjection.z);
}
vec3 viewPositionAt(ivec2 texel) {
    float z = viewZAt(texel);
    vec2 uv = (vec2(texel) + 0.5) / vec2(uDepthSize);
    return vec3((uv * 2.0 - 1.0) * -z / uProjection.xy, z);
}
void main() {
    ivec2 centre = ivec2(vUv * vec2(uDepthSize));
    if (texelFetch(uDepth, centre, 0).r >= 1.0) { occlusion = 1.0; return; }
    vec3 p = viewPositionAt(centre);
    // Normal from the neighbour on the nearer side, so silhouettes do not smear.
    vec3 right = viewPositionAt(centre + ivec2(1, 0)) - p;
    vec3 left = p - viewPositionAt(centre - ivec2(1, 0));
    vec3 up = viewPositionAt(centre + ivec2(0, 1)) - p;
    vec3 down = p - viewPositionAt(centre - ivec2(0, 1));
    vec3 dx = abs(right.z) < abs(left.z) ? right : left;
    vec3 dy = abs(up.z) < abs(down.z) ? up : down;
    vec3 n = normalize(cross(dx, dy));
    if (dot(n, -p) < 0.0) n = -n;
    // Interleaved gradient noise turns the kernel per pixel; the composite blur hides the pattern.
    float angle = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec3 r = vec3(cos(angle), sin(angle), 0.0);
    vec3 t = normalize(abs(dot(r, n)) > 0.99 ? vec3(0.0, 0.0, 1.0) - n * n.z : r - n * dot(r, n));
    mat3 tbn = mat3(t, cross(n, t), n);
    float occluded = 0.0;
    for (int i = 0; i < uSamples; ++i) {
        vec3 s = p + tbn * uKernel[i] * uRadius;
        vec2 uv = uProjection.xy * s.xy / -s.z * 0.5 + 0.5;
        if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) continue;
        float sceneZ = viewZAt(ivec2(uv * vec2(uDepthSize)));
        float inRange = smoothstep(0.0, 1.0, uRadius / max(abs(p.z - sceneZ), 1e-4));
        occluded += (sceneZ >= s.z + 0.03 ? 1.0 : 0.0) * inRange;
    }
    float ao = 1.0 - occluded / float(max(uSamples, 1));
    occlusion = mix(ao, 1.0, fogAmount(length(p)));
}
)";

// uStrength limits the darkening: at 0.85 an occlusion value of 0.4 multiplies the colour by 1 -
// 0.85 * 0.6 = 0.49, and a fully hidden pixel keeps 15 percent. The finishing touch comes after
// it, at window resolution, so its grain is neither scaled up nor darkened by occlusion.
constexpr const char* kCompositeFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uColor;
uniform sampler2D uOcclusion;
uniform int uUseOcclusion;
uniform vec2 uOcclusionTexel;
uniform float uStrength;
void main() {
    vec3 c = texture(uColor, vUv).rgb;
    if (uUseOcclusion == 1) {
        // Four bilinear taps average a 4x4 block of the noisy occlusion image.
        vec2 o = uOcclusionTexel;
        float ao = 0.25 * (texture(uOcclusion, vUv + vec2(-o.x, -o.y)).r + texture(uOcclusion, vUv + vec2(o.x, -o.y)).r +
                           texture(uOcclusion, vUv + vec2(-o.x, o.y)).r + texture(uOcclusion, vUv + vec2(o.x, o.y)).r);
        c *= mix(1.0, ao, uStrength);
    }
#if FINISH
    c = finishImage(c);
#endif
    fragColor = vec4(c, 1.0);
}
)";

// Turns window pixels into clip space and flips y, since the UI counts downwards: in a window 800
// wide x = 200 becomes -0.5, and y = 0 becomes +1. aStyle can be passed flat because the six
// vertices of a quad carry the same values.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;  // offset from the rect centre, half size
layout(location = 4) in vec2 aStyle;  // mode (0 solid, 1 text, 2 rounded), corner radius
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
flat out vec2 vStyle;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vStyle = aStyle;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The rounded case measures the distance d to the outline, negative inside, and fades alpha over
// one pixel around it. For half size 50 x 20 and radius 10, the middle of the right edge has q =
// (10, -10), d = 0 and half alpha; the square corner has q = (10, 10), d = 4.1 and none. The mode
// arrives as a float, hence the tests halfway between whole numbers.
constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
flat in vec2 vStyle;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    vec4 c = vColor;
    if (vStyle.x > 0.5 && vStyle.x < 1.5) {
        c.a *= texture(uTexture, vUv).r;
    } else if (vStyle.x > 1.5) {
        float r = vStyle.y;
        vec2 q = abs(vShape.xy) - (vShape.zw - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    fragColor = c;
}
)";

// A bare handle: copying or dropping it frees nothing, and ~Impl deletes the programs. An id of 0
// means it was not linked.
struct Program {
    GLuint id = 0;
    // GL answers -1 for a name the linked program does not use, and the glUniform calls ignore
    // location -1. That is why the same setters can serve variants that lack some of the uniforms.
    GLint uniform(const char* name) const { return glGetUniformLocation(id, name); }
};

// GL joins the sources in list order into one text, so defines must stand before the code that
// tests them. On success the caller owns the shader in `out`; on failure it is deleted here and
// `out` is left alone.
bool compileShader(GLenum type, const std::vector<const char*>& sources, GLuint& out, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        error = std::string("shader compile failed: ") + buf;
        glDeleteShader(s);
        return false;
    }
    out = s;
    return true;
}

// Compiles both stages and links them. `out` is written only once the link has succeeded, so after
// a failure the id stays 0, and the error names the program that failed.
bool linkProgram(const char* name, const std::vector<const char*>& vertex, const std::vector<const char*>& fragment,
                 Program& out, std::string& error) {
    GLuint vs = 0, fs = 0;
    if (!compileShader(GL_VERTEX_SHADER, vertex, vs, error)) {
        error = std::string(name) + " " + error;
        return false;
    }
    if (!compileShader(GL_FRAGMENT_SHADER, fragment, fs, error)) {
        error = std::string(name) + " " + error;
        // The vertex shader has compiled by now and is attached to nothing yet, so it has to be
        // released by hand on this way out.
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it together with the program. Doing it
    // before the link status is read covers both outcomes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
        error = std::string(name) + " shader link failed: " + buf;
        glDeleteProgram(p);
        return false;
    }
    out.id = p;
    return true;
}

// Per instance: model matrix, normal matrix (3 columns), colour with the emissive flag in alpha,
// the lights that reach it (indices a byte each, low byte first), the shadowed lights that reach
// it (the same way), and its material with the number of shadowed lights above the low byte.
constexpr int kMaxLightsPerMesh = 16;
// Copied to the GPU as raw bytes and read back through the offsets in pointInstanceAttributes, so
// a new or moved field needs its attribute changed there and in the vertex shaders.
struct InstanceData {
    float model[16];
    float normal[9];
    float color[4];
    // Sixteen indices of one byte each, four to a word. A byte is enough because
    // kMaxLightsAnyLevel is 32.
    std::uint32_t lights[kMaxLightsPerMesh / 4];
    std::uint32_t lightCount;
    std::uint32_t shadowLights;
    // Metal is material 6, so a metal mesh with two shadowed lights holds 0x206. The shader takes
    // the low byte as the texture layer; drawScene shifts it away to sort by the number of
    // shadows.
    std::uint32_t extra;
};
// 16 + 9 + 4 + 4 + 3 = 36 words of four bytes. The check catches padding or a changed field before
// the stride and the vertex attributes can drift apart.
static_assert(sizeof(InstanceData) == 36 * 4);

// Lights with a shadow map at once (the flashlight and a few of the scene's); they take the first
// slots of the frame's light list.
constexpr int kMaxShadowedLights = 4;
// Shadowed lights one mesh takes; more reaching it light it without their shadows.
constexpr std::uint32_t kMaxShadowsPerMesh = kMaxShadowsPerMeshPass;
// A shadow map whose light and casters stood still is drawn again after this many frames anyway.
constexpr int kShadowRefreshFrames = 60;
// Texels along a side of each material texture.
constexpr int kMaterialTextureSize = 256;

// instanceCapacity counts instances, not bytes. It starts at 0, so the first upload allocates the
// buffer's storage.
struct GpuMesh {
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0, instanceBuffer = 0;
    GLsizei indexCount = 0;
    size_t instanceCapacity = 0;
};

// Held back until endFrame, because the lights that reach a mesh can only be picked once the whole
// frame's lights are in. The centre and half extent are kept so that pickLights need not work them
// out again.
struct Submitted {
    Mat4 model;
    Color color;
    bool emissive;
    float rim;
    Material material;
    float depth;              // squared distance to the camera, for front-to-back order
    Vec3 centre, halfExtent;  // the box round it in the world
};

// A piece that may throw a shadow, seen by the camera or not.
struct Caster {
    PrimitiveKind kind;
    Mat4 model;
    Vec3 centre;
    float radius;
};

using Frustum = std::array<std::array<float, 4>, 6>;

// Gribb and Hartmann: each plane is the last row of the view-projection plus or minus another,
// normalised so the distance test can take a radius.
Frustum frustumOf(const Mat4& vp) {
    Frustum f{};
    for (int p = 0; p < 6; ++p) {
        // Planes come in pairs for the x, y and z rows: p = 2 adds row 1 to the last row and gives
        // the bottom plane, y >= -w; p = 3 subtracts it and gives the top one, y <= w.
        const int row = p / 2;
        const float sign = p % 2 == 0 ? 1.0f : -1.0f;
        std::array<float, 4> plane{};
        for (int c = 0; c < 4; ++c) plane[static_cast<size_t>(c)] = vp.at(3, c) + sign * vp.at(row, c);
        float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        // A degenerate matrix can give a plane without a normal; dividing by its zero length would
        // fill it with NaN or infinity.
        if (length > 0.0f)
            for (float& v : plane) v /= length;
        f[static_cast<size_t>(p)] = plane;
    }
    return f;
}

// Errs towards keeping: a sphere counts as outside only when it is wholly behind one single plane.
// One beyond a corner of the frustum may pass, which costs a draw but drops no visible shape.
bool sphereOutside(const Frustum& f, Vec3 c, float radius) {
    for (const auto& plane : f)
        if (plane[0] * c.x + plane[1] * c.y + plane[2] * c.z + plane[3] < -radius) return true;
    return false;
}

// The light's view for its shadow map: along a spot's cone, or down for a point light.
Mat4 shadowViewProjection(const Light& l) {
    const bool spot = l.kind == LightKind::Spot;
    // A point light has no direction of its own here, so its one map looks straight down.
    Vec3 dir = spot ? l.direction.normalized() : Vec3{0.0f, -1.0f, 0.0f};
    // lookAt needs an up vector that is not parallel to the view. A light that points nearly
    // straight up or down, as a point light's view does, takes z instead of y.
    Vec3 up = std::abs(dir.y) > 0.99f ? Vec3{0.0f, 0.0f, 1.0f} : Vec3{0.0f, 1.0f, 0.0f};
    // A spot's map is 6 degrees wider than its cone, so the cone's rim falls inside the map: 30
    // degrees make 36. setLookUniforms repeats this formula to find the size of a texel, and the
    // two have to change together.
    float fov = spot ? std::clamp(l.spotAngleDegrees + 6.0f, 10.0f, 150.0f) : 140.0f;
    // The upper limit is half the range but at least 0.03, which keeps it above the lower limit of
    // 0.02 as std::clamp requires, even for a tiny range.
    float nearZ = std::clamp(l.shadowNearMeters, 0.02f, std::max(0.03f, l.rangeMeters * 0.5f));
    // The far plane is the light's range, pushed to at least 0.1 past the near plane so the depth
    // range cannot collapse.
    return Mat4::perspective(fov * kDegToRad, 1.0f, nearZ, std::max(l.rangeMeters, nearZ + 0.1f)) *
           Mat4::lookAt(l.position, l.position + dir, up);
}

// Folds the floats' bit patterns into h one after another, so the result depends on their order.
// The same casters submitted in another order give another signature, as does any change in a
// matrix's bits.
std::uint64_t mixSignature(std::uint64_t h, const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t bits;
        // memcpy reads the float's bits without breaking the aliasing rules a pointer cast would.
        std::memcpy(&bits, &values[i], sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

// A light as the per-mesh choice needs it: where it reaches, and a spot's cone.
struct LightReach {
    Vec3 position;
    // Squared after drawScene has raised the range to at least 0.01, so pickLights can divide by
    // it.
    float rangeSquared;
    float intensity;
    bool spot = false;
    Vec3 axis;                              // a spot's direction, normalised
    float coneCos = -1.0f, coneSin = 0.0f;  // of half the spot's full angle
};

// True when a sphere lies wholly outside a spot's cone (beside it or behind the light): the spot
// lights nothing of what it holds, so the mesh need not loop over it, nor look up its shadows.
bool sphereOutsideCone(const LightReach& l, Vec3 centre, float radius) {
    if (!l.spot) return false;
    const Vec3 v = centre - l.position;
    const float lengthSquared = v.lengthSquared();
    // The light stands inside the sphere, so part of the sphere is in the cone whichever way the
    // spot points.
    if (lengthSquared <= radius * radius) return false;
    // For a full angle of 60 degrees, cosine 0.866 and sine 0.5 of the half angle, a centre 2 m
    // along the axis and 3 m beside it gives 0.866 * 3 - 0.5 * 2 = 1.6: radius 1 is skipped,
    // radius 2 is kept. Behind the light `along` is negative and the result grows; 5 m straight
    // back it is 2.5, less than the true distance, so the test errs towards keeping the light.
    const float along = dot(v, l.axis);
    // Rounding can push the difference a little below zero when the centre lies on the axis, and
    // the square root would then be NaN.
    const float across = std::sqrt(std::max(lengthSquared - along * along, 0.0f));
    // The distance from the centre to the cone's surface, positive outside it.
    return l.coneCos * across - l.coneSin * along > radius;
}

// The world box round a shape under a model matrix: centre and half size.
void worldBounds(PrimitiveKind kind, const Mat4& model, Vec3& centre, Vec3& half) {
    const Vec3 local = primitiveHalfExtent(kind);
    // The shapes are centred on their own origin, so the matrix's translation is the centre.
    centre = {model.at(0, 3), model.at(1, 3), model.at(2, 3)};
    // The half size along a world axis is the sum of what the three local half axes contribute to
    // it, signs dropped. A unit box turned 45 degrees about y reaches 0.707 * 0.5 + 0.707 * 0.5 =
    // 0.707 along x.
    auto reach = [&](int row) {
        return std::abs(model.at(row, 0)) * local.x + std::abs(model.at(row, 1)) * local.y +
               std::abs(model.at(row, 2)) * local.z;
    };
    half = {reach(0), reach(1), reach(2)};
}

// One slot per shape and level of detail, each its own mesh and instanced draw.
constexpr size_t kMeshSlots = static_cast<size_t>(PrimitiveKind::Count) * kMeshDetailLevels;
// The two levels of a shape lie side by side: a coarse capsule, kind 2 and detail 1, is slot 5.
// The kind must be a real shape, because Count would give the first index past the end.
constexpr size_t meshSlot(PrimitiveKind kind, MeshDetail detail) {
    return static_cast<size_t>(kind) * kMeshDetailLevels + static_cast<size_t>(detail);
}

// A sphere round a shape smaller than this many pixels across takes the coarse mesh.
constexpr float kCoarseBelowPixels = 96.0f;

// Boxes and planes longer than this are drawn as pieces of at most this size, each with its own
// lights: a yard's floor would otherwise share one capped light list over its whole length, and a
// muzzle flash would push a lamp at the far end off it.
constexpr float kPieceMeters = 8.0f;
// With at most eight pieces an axis longer than 64 m is cut into pieces longer than kPieceMeters:
// 100 m become eight of 12.5 m. The cap holds a box to 512 pieces.
constexpr int kMaxPiecesPerAxis = 8;

// All in window pixels except the texture coordinates and the colour. The offset is the corner's
// signed distance from the rect's centre; interpolated over the quad it tells the fragment shader
// where a pixel lies within the shape.
struct UiVertex {
    float x, y, u, v;
    float r, g, b, a;
    float offsetX, offsetY, halfW, halfH;
    float mode, radius;
};

// A run of uiVertices that share a texture, counted in vertices. Runs are drawn in the order they
// were added, so later quads cover earlier ones.
struct UiBatch {
    GLuint texture;
    size_t first, count;
};

// The columns of the cofactor matrix of the model's upper 3x3: the inverse transpose up to a
// scale factor, which the shader's normalize removes. The sign of the determinant keeps
// mirrored objects' normals pointing out.
void normalMatrix(const Mat4& m, float out[9]) {
    float a = m.at(0, 0), b = m.at(0, 1), c = m.at(0, 2);
    float d = m.at(1, 0), e = m.at(1, 1), f = m.at(1, 2);
    float g = m.at(2, 0), h = m.at(2, 1), i = m.at(2, 2);
    // Stretching x by 2 gives the cofactors 1, 2, 2 on the diagonal, the same direction as the
    // inverse scale 0.5, 1, 1, so normals on slanted faces stay at right angles. Nothing is
    // divided, so a shape squashed flat on one axis does not produce infinities.
    float c00 = e * i - f * h, c01 = -(d * i - f * g), c02 = d * h - e * g;
    float c10 = -(b * i - c * h), c11 = a * i - c * g, c12 = -(a * h - b * g);
    float c20 = b * f - c * e, c21 = -(a * f - c * d), c22 = a * e - b * d;
    float det = a * c00 + b * c01 + c * c02;
    float s = det < 0.0f ? -1.0f : 1.0f;
    // Column-major: column j holds row entries (0..2, j) of the cofactor matrix.
    const float cols[9] = {c00, c10, c20, c01, c11, c21, c02, c12, c22};
    for (int k = 0; k < 9; ++k) out[k] = cols[k] * s;
}

// Hemisphere samples for `count` taps, more of them close to the centre, from a fixed seed so
// frames match. The spread is laid out over the taps in use: a prefix of a longer kernel would
// keep every tap near the surface.
std::array<Vec3, kMaxOcclusionSamples> occlusionKernel(int count) {
    std::array<Vec3, kMaxOcclusionSamples> kernel{};
    // At least one sample, so the spread below has something to divide by. Entries past `count`
    // stay zero, and the shader's loop stops before them.
    count = std::clamp(count, 1, kMaxOcclusionSamples);
    std::uint32_t state = 0x9e3779b9u;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits, scaled to [0, 1): a float holds 24 bits exactly, so the result cannot
        // round up to 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        // A braced list is evaluated from left to right, so x, y and z take their numbers in a
        // fixed order and the kernel comes out the same on each run. Starting z at 0.1 lifts the
        // samples off the surface's own plane.
        Vec3 v{next() * 2.0f - 1.0f, next() * 2.0f - 1.0f, next() * 0.9f + 0.1f};
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The square crowds the lengths towards the centre: of eight samples the first has t =
        // 0.0625 and length 0.15, the last t = 0.9375 and length 0.90.
        kernel[static_cast<size_t>(i)] = v.normalized() * (0.15f + 0.85f * t * t);
    }
    return kernel;
}

}  // namespace

// The renderer's whole state: the GL objects it owns, the settings, and the lists that fill
// between beginFrame and endFrame.
struct Renderer::Impl {
    RendererConfig config;
    int width = 0, height = 0;
    RenderQuality quality;
    bool occlusionOn = true;

    // The mesh and occlusion programs come once per fog mode, the mesh ones once per variant.
    std::array<std::array<Program, kFogModes>, kMeshVariants> meshPrograms;
    std::array<Program, kFogModes> occlusionPrograms;
    std::array<Program, 2> compositePrograms;  // without and with the finishing touch
    Program uiProgram, shadowProgram;

    GLuint materialTexture = 0;
    double materialMilliseconds = 0.0;
    // One depth layer per shadowed light, compared in hardware.
    GLuint shadowTexture = 0, shadowFbo = 0;
    // Texels along a side of the present maps, 0 before the first are made, and -1 once making
    // them has failed, which stops ensureShadowTargets from trying again.
    int shadowSize = 0;
    // Compared lookups of the maps: filtered (2x2) and hard-edged.
    GLuint filteredShadowSampler = 0, hardShadowSampler = 0;
    ShadowSchedule shadowSchedule{kMaxShadowedLights, kShadowRefreshFrames};
    // Indexed like `lights`, for the first shadowedCount entries. drawShadows fills plans and
    // matrices and setLookUniforms reads them. A light's layer comes from its plan and need not
    // equal its index.
    std::array<ShadowPlan, kMaxShadowedLights> shadowPlans{};
    std::array<Mat4, kMaxShadowedLights> shadowMatrices{};
    int shadowedCount = 0;  // lights[0 .. shadowedCount) have a shadow map this frame
    // Also holds pieces the camera does not see, since their shadows can fall into view.
    std::vector<Caster> casters;
    std::array<GpuMesh, kMeshSlots> meshes;
    // Instances of one mesh slot drawn with one program (by their number of shadowed lights).
    struct DrawRun {
        size_t slot, program, first, count;
    };
    std::vector<DrawRun> drawRuns;
    // A core-profile context refuses to draw without a vertex array bound, even when the shader
    // reads no attributes, as the full-screen passes do.
    GLuint emptyVao = 0;

    // The 3D image at render scale: colour and a depth texture the occlusion pass reads.
    GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
    int sceneWidth = 0, sceneHeight = 0;
    GLuint occlusionFbo = 0, occlusionTexture = 0;
    int occlusionWidth = 0, occlusionHeight = 0;

    std::vector<LightReach> lightReach;

    GLuint uiVao = 0, uiBuffer = 0;
    size_t uiCapacity = 0;
    // Solid and rounded quads do not sample it; it gives them a common texture name, so neighbours
    // in the list share a batch.
    GLuint whiteTexture = 0;

    // Kept from frame to frame and rebuilt by drawOcclusion only when the number of samples
    // differs from kernelCount, so the two must be set together.
    std::array<Vec3, kMaxOcclusionSamples> kernel = occlusionKernel(8);
    int kernelCount = 8;

    CameraView camera;
    bool inFrame = false;
    std::array<std::vector<Submitted>, kMeshSlots> submitted;
    // The view frustum's six planes (a, b, c, d with a·x + b·y + c·z + d >= 0 inside), for culling.
    Frustum frustum{};
    // One buffer for the shadow and the scene pass, to save allocations. Its contents hold only
    // until the next mesh is gathered, so they are uploaded at once.
    std::vector<InstanceData> instanceScratch;
    // chooseLights may shorten and reorder this list. After that its order must stand until the
    // frame is drawn, because indices into it are packed into the instances.
    std::vector<Light> lights;
    std::vector<UiVertex> uiVertices;
    std::vector<UiBatch> uiBatches;

    std::unique_ptr<TextCache> text;
    // Seeds the film grain, stamps the use of cached texts and goes to the shadow schedule, so it
    // must keep growing; beginFrame adds one.
    long long frameNumber = 0;
    RenderCounters counters;
    FrameStats stats;
    std::chrono::steady_clock::time_point lastEndFrame{};
    bool haveLastEndFrame = false;
    bool lightLimitLogged = false;
    int glErrorsLogged = 0;

    // The glDelete calls for buffers, textures, framebuffers and samplers ignore the name 0, which
    // is what releaseTargets and a shadow map that was not made leave behind.
    ~Impl() {
        text.reset();
        for (GpuMesh& m : meshes) {
            glDeleteBuffers(1, &m.vertexBuffer);
            glDeleteBuffers(1, &m.indexBuffer);
            glDeleteBuffers(1, &m.instanceBuffer);
            glDeleteVertexArrays(1, &m.vao);
        }
        releaseTargets();
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteVertexArrays(1, &uiVao);
        glDeleteBuffers(1, &uiBuffer);
        glDeleteTextures(1, &whiteTexture);
        glDeleteTextures(1, &materialTexture);
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteSamplers(1, &filteredShadowSampler);
        glDeleteSamplers(1, &hardShadowSampler);
        for (auto& group : meshPrograms)
            for (Program& p : group)
                if (p.id) glDeleteProgram(p.id);
        for (auto* group : {&occlusionPrograms})
            for (Program& p : *group)
                if (p.id) glDeleteProgram(p.id);
        for (Program* p : {&compositePrograms[0], &compositePrograms[1], &uiProgram, &shadowProgram})
            if (p->id) glDeleteProgram(p->id);
    }

    void releaseTargets() {
        glDeleteFramebuffers(1, &sceneFbo);
        glDeleteTextures(1, &sceneColor);
        glDeleteTextures(1, &sceneDepth);
        glDeleteFramebuffers(1, &occlusionFbo);
        glDeleteTextures(1, &occlusionTexture);
        // Zeroed names and sizes make the next ensureTargets build everything anew, and keep a
        // second release from deleting names GL may have given out again.
        sceneFbo = sceneColor = sceneDepth = occlusionFbo = occlusionTexture = 0;
        sceneWidth = sceneHeight = occlusionWidth = occlusionHeight = 0;
    }

    // Leaves the new texture bound, which the upload of the white texel in setUp relies on. There
    // are no mipmaps, so the filter has to be GL_NEAREST or GL_LINEAR. Clamping keeps the
    // composite's blur from fetching the opposite edge at the border.
    static GLuint makeTexture(GLint internalFormat, int w, int h, GLenum format, GLenum type, GLint filter) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, type, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    // (Re)creates the offscreen targets when the window size or the quality level changed.
    bool ensureTargets() {
        // A 1280 x 720 window at scale 0.75 gets a 960 x 540 scene, and half-resolution occlusion
        // 480 x 270. The floor of 1 keeps a tiny window from asking for a texture without texels.
        int sw = std::max(1, static_cast<int>(std::lround(width * quality.renderScale)));
        int sh = std::max(1, static_cast<int>(std::lround(height * quality.renderScale)));
        int ow = quality.aoHalfResolution ? std::max(1, sw / 2) : sw;
        int oh = quality.aoHalfResolution ? std::max(1, sh / 2) : sh;
        // endFrame comes through here on each frame drawn offscreen, so the usual case ends at
        // this comparison. A changed level that leads to the same sizes also keeps the targets.
        if (sceneFbo && sw == sceneWidth && sh == sceneHeight && ow == occlusionWidth && oh == occlusionHeight)
            return true;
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
            // Puts sceneFbo back to 0, so the next call tries again.
            releaseTargets();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
        occlusionTexture = makeTexture(GL_R8, ow, oh, GL_RED, GL_UNSIGNED_BYTE, GL_LINEAR);
        glGenFramebuffers(1, &occlusionFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, occlusionFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, occlusionTexture, 0);
        status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            log::error("render: occlusion framebuffer incomplete (status " + std::to_string(status) + ")");
            releaseTargets();
            return false;
        }
        // Recorded only after both framebuffers are complete, since these sizes are what the early
        // return above trusts.
        sceneWidth = sw;
        sceneHeight = sh;
        occlusionWidth = ow;
        occlusionHeight = oh;
        return true;
    }

    void uploadMesh(PrimitiveKind kind, MeshDetail detail) {
        MeshData data = buildPrimitiveMesh(kind, detail);
        GpuMesh& m = meshes[meshSlot(kind, detail)];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glGenBuffers(1, &m.indexBuffer);
        // The index buffer's binding is stored in the vertex array, so this has to happen while
        // m.vao is bound. That of GL_ARRAY_BUFFER is not; it is captured attribute by attribute in
        // the pointer calls.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        m.indexCount = static_cast<GLsizei>(data.indices.size());

        glGenBuffers(1, &m.instanceBuffer);
        // The instance buffer has no storage yet. The attributes remember the buffer's name and an
        // offset, so uploadInstances can allocate or enlarge it later without touching the vertex
        // array.
        pointInstanceAttributes(m, 0);
        glBindVertexArray(0);
    }

    // The per-instance attributes of the mesh's bound vertex array, from instance `first` of its
    // buffer on: one upload serves several draws of a frame.
    static void pointInstanceAttributes(GpuMesh& m, size_t first) {
        // The pointer calls below record whichever buffer is bound here, so this bind must come
        // before them.
        glBindBuffer(GL_ARRAY_BUFFER, m.instanceBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
        // An instance takes 144 bytes, so a run starting at instance 10 reads from byte 1440 on.
        const size_t base = first * sizeof(InstanceData);
        // Every attribute advances once per instance; floats and unsigned integers take their own
        // pointer calls.
        auto floats = [&](GLuint index, GLint count, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
            glVertexAttribDivisor(index, 1);
        };
        auto unsignedInts = [&](GLuint index, GLint count, size_t offset) {
            glEnableVertexAttribArray(index);
            // The integer call passes the bits through unchanged. The float one would convert the
            // packed light bytes to floating point and spoil them.
            glVertexAttribIPointer(index, count, GL_UNSIGNED_INT, stride, reinterpret_cast<void*>(base + offset));
            glVertexAttribDivisor(index, 1);
        };
        // A matrix does not fit one attribute, so the model goes in as four columns at locations 2
        // to 5 and the normal matrix as three at 6 to 8.
        for (int col = 0; col < 4; ++col) floats(2 + col, 4, offsetof(InstanceData, model) + col * 4 * sizeof(float));
        for (int col = 0; col < 3; ++col) floats(6 + col, 3, offsetof(InstanceData, normal) + col * 3 * sizeof(float));
        floats(9, 4, offsetof(InstanceData, color));
        unsignedInts(10, 4, offsetof(InstanceData, lights));
        unsignedInts(11, 1, offsetof(InstanceData, lightCount));
        unsignedInts(12, 1, offsetof(InstanceData, shadowLights));
        unsignedInts(13, 1, offsetof(InstanceData, extra));
    }

    // Builds what does not depend on a frame. It returns false with `error` filled at the first
    // step that fails, and create then drops the whole Impl.
    bool setUp(std::string& error) {
        if (epoxy_gl_version() < 33) {
            error = "OpenGL 3.3 is needed, the context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                    std::to_string(epoxy_gl_version() % 10);
            return false;
        }
        // The plain variant alone when the look is off: nothing else is ever drawn then.
        const int variants = config.lookEffects ? kMeshVariants : 1;
        // With the look on this links 28 mesh programs, seven variants for each of four fog modes,
        // and four for occlusion. Linking them here means that a change of fog or quality compiles
        // no shader in the middle of a frame.
        for (int mode = 0; mode < kFogModes; ++mode) {
            const char* fog = kFogModeDefines[mode];
            // The list order matters: the version and limits first, then the LOOK, FINISH, SHADOWS
            // and FOG_MODE defines, then the functions that test them, and the body that calls
            // those functions last.
            for (int v = 0; v < variants; ++v)
                if (!linkProgram("mesh", {kMeshVertex},
                                 {shaderLimits().c_str(), kMeshFragmentHead, kMeshVariantDefines[v], fog, kFogFunction,
                                  kFinishFunction, kMeshFragmentLook, kMeshFragmentBody},
                                 meshPrograms[static_cast<size_t>(v)][static_cast<size_t>(mode)], error))
                    return false;
            if (!linkProgram(
                    "occlusion", {kFullscreenVertex},
                    {shaderLimits().c_str(), kOcclusionFragmentHead, fog, kFogFunction, kOcclusionFragmentBody},
                    occlusionPrograms[mode], error))
                return false;
        }
        // The index is the value of FINISH. drawComposite picks the second program only when the
        // look is on and the quality level asks for the finishing pass.
        for (int finish = 0; finish < 2; ++finish)
            if (!linkProgram("composite", {kFullscreenVertex},
                             {"#version 330 core\n", finish ? "#define FINISH 1\n" : "#define FINISH 0\n",
                              kFinishFunction, kCompositeFragment},
                             compositePrograms[static_cast<size_t>(finish)], error))
                return false;
        if (!linkProgram("ui", {kUiVertex}, {kUiFragment}, uiProgram, error) ||
            !linkProgram("shadow", {kShadowVertex}, {kShadowFragment}, shadowProgram, error))
            return false;
        // Without the look these names stay 0 and nothing binds them, because lookOn() is then
        // false at any quality level.
        if (config.lookEffects) {
            uploadMaterials();
            filteredShadowSampler = makeShadowSampler(GL_LINEAR);
            hardShadowSampler = makeShadowSampler(GL_NEAREST);
        }
        // Boxes and planes go up twice although both levels are the same, so that meshSlot needs
        // no exception for them and each slot has its own instance buffer.
        for (int k = 0; k < static_cast<int>(PrimitiveKind::Count); ++k)
            for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse})
                uploadMesh(static_cast<PrimitiveKind>(k), detail);
        glGenVertexArrays(1, &emptyVao);

        glGenVertexArrays(1, &uiVao);
        glBindVertexArray(uiVao);
        glGenBuffers(1, &uiBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, r)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, offsetX)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, mode)));
        glBindVertexArray(0);

        const std::uint8_t white = 255;
        whiteTexture = makeTexture(GL_R8, 1, 1, GL_RED, GL_UNSIGNED_BYTE, GL_NEAREST);
        // The source is a single byte per texel, not rows padded to four bytes. The line after the
        // upload puts back 4, GL's default, which other uploads may count on.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED, GL_UNSIGNED_BYTE, &white);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

        text = std::make_unique<TextCache>(config.fontPath, config.fontFaceIndex, config.textEvictAfterFrames);
        // Made here as well as in endFrame, so a driver that cannot provide them fails the
        // creation of the renderer rather than its first frame.
        if (!ensureTargets()) {
            error = "offscreen framebuffers could not be created";
            return false;
        }
        // GL keeps an error until it is asked for, so this one query also finds errors raised by
        // the earlier set-up calls.
        GLenum glError = glGetError();
        if (glError != GL_NO_ERROR) {
            error = "GL error " + std::to_string(glError) + " while setting up the renderer";
            return false;
        }
        return true;
    }

    // The material textures, generated here once: a mipmapped array, one layer per material.
    void uploadMaterials() {
        auto begun = std::chrono::steady_clock::now();
        MaterialTextures textures = generateMaterialTextures(kMaterialTextureSize);
        // Taken before the upload, so the time create logs is that of generating the texels alone.
        materialMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
        glGenTextures(1, &materialTexture);
        glBindTexture(GL_TEXTURE_2D_ARRAY, materialTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The layer is the material's enum value, which is also the third texture coordinate in
        // the mesh shader.
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, textures.size, textures.size,
                     static_cast<GLsizei>(kMaterialCount), 0, GL_RGBA, GL_UNSIGNED_BYTE, textures.texels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
        // Nearest between mip levels: a third of the cost of trilinear on a software rasteriser.
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    }

    // The shadow-map array at the quality level's size; false when it cannot be made (shadows
    // are then left out, and the log says so once).
    bool ensureShadowTargets() {
        const int size = std::max(64, quality.shadowMapSize);
        // The usual case: the maps exist and fit the level. A change of size falls through and
        // replaces texture and framebuffer together.
        if (shadowFbo && size == shadowSize) return true;
        if (shadowFbo == 0 && shadowSize < 0) return false;  // failed before
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &shadowFbo);
        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D_ARRAY, shadowTexture);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, size, size, kMaxShadowedLights, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        // The samplers (makeShadowSampler) say how it is read; its own state only keeps it complete
        // without mipmaps.
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, shadowTexture, 0, 0);
        // The framebuffer holds depth only. In OpenGL 3.3 it would count as incomplete if the draw
        // or read buffer still named a missing colour attachment.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The new texture's contents are undefined, so the schedule must forget which maps it
        // believed to be up to date.
        shadowSchedule.invalidate();
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            log::error("render: shadow framebuffer incomplete (status " + std::to_string(status) +
                       "), shadows are off");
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
    static GLuint makeShadowSampler(GLint filter) {
        GLuint sampler = 0;
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // outside the map is lit
        glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
        // A lookup returns the result of the comparison, not the depth: 1 where the point is no
        // farther from the light than the stored surface, 0 where something lies in front of it.
        glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        return sampler;
    }

    // The maps of this frame's shadowed lights that are out of date, from the pieces within
    // each light's view (the coarse meshes are enough for a shadow).
    void drawShadows() {
        if (shadowedCount == 0) return;
        if (!ensureShadowTargets()) {
            // With the count at 0 these lights are ordinary ones to pickLights, and meshes stay
            // lit by them without shadows.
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
            // Kept beside the request, because the drawing loop below must select the same casters
            // as the signature does.
            frusta[static_cast<size_t>(i)] = frustumOf(q.viewProjection);
            // What stands in the light's view, where it stands: a moved piece changes it.
            std::uint64_t h = 1469598103934665603ull;
            for (const Caster& c : casters)
                if (!sphereOutside(frusta[static_cast<size_t>(i)], c.centre, c.radius))
                    h = mixSignature(h, c.model.m, 16);
            q.contentSignature = h;
            requests.push_back(q);
        }
        // The plans are read in the order of the requests: plans[i] names the layer that holds
        // light i's map and says whether it has to be drawn now.
        std::vector<ShadowPlan> plans = shadowSchedule.plan(requests, frameNumber);
        // [0, 1] texture space from the light's clip space.
        const Mat4 toTexture = Mat4::trs({0.5f, 0.5f, 0.5f}, Quat{}, {0.5f, 0.5f, 0.5f});
        glUseProgram(shadowProgram.id);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, shadowSize, shadowSize);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        // glClear leaves depth alone while the depth mask is off, so the mask must be on before
        // the layers are cleared.
        glDepthMask(GL_TRUE);
        // One side of each closed shape is enough to cast, and half the pixels to fill.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Stores the surfaces a little farther from the light than they are. Together with the
        // shift along the normal in the vertex shader this keeps lit faces from shadowing
        // themselves.
        glPolygonOffset(2.0f, 4.0f);
        for (int i = 0; i < shadowedCount; ++i) {
            const auto si = static_cast<size_t>(i);
            shadowPlans[si] = plans[si];
            // Maps clip coordinates from [-1, 1] to [0, 1] by halving and adding 0.5. It is set
            // even for a light whose map is not redrawn, since the shading pass reads the slots of
            // all shadowed lights.
            shadowMatrices[si] = toTexture * requests[si].viewProjection;
            if (!plans[si].draw) continue;
            // One framebuffer serves all the layers, so the light's own layer has to be attached
            // before the clear.
            glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, shadowTexture, 0, plans[si].layer);
            glClear(GL_DEPTH_BUFFER_BIT);
            glUniformMatrix4fv(shadowProgram.uniform("uViewProj"), 1, GL_FALSE, requests[si].viewProjection.m);
            for (int k = 0; k < static_cast<int>(PrimitiveKind::Count); ++k) {
                instanceScratch.clear();
                for (const Caster& c : casters) {
                    if (static_cast<int>(c.kind) != k || sphereOutside(frusta[si], c.centre, c.radius)) continue;
                    // Only the model matrix is filled in; the depth-only vertex shader reads no
                    // other instance field.
                    InstanceData d{};
                    std::memcpy(d.model, c.model.m, sizeof d.model);
                    instanceScratch.push_back(d);
                }
                if (instanceScratch.empty()) continue;
                drawInstances(meshes[meshSlot(static_cast<PrimitiveKind>(k), MeshDetail::Coarse)]);
            }
            ++counters.shadowMapsDrawn;
        }
        // Left on, the offset would also push back the scene's depth pass, which uses filled
        // triangles too.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(0);
        counters.shadowedLights = shadowedCount;
    }

    // Uploads instanceScratch into the mesh's instance buffer and draws that many.
    void drawInstances(GpuMesh& m) {
        uploadInstances(m);
        drawInstanceRange(m, 0, instanceScratch.size());
    }

    void uploadInstances(GpuMesh& m) {
        glBindBuffer(GL_ARRAY_BUFFER, m.instanceBuffer);
        auto bytes = static_cast<GLsizeiptr>(instanceScratch.size() * sizeof(InstanceData));
        // Growing to twice the need keeps reallocation rare: 10 instances reserve 20, so 15 fit in
        // the next frame and 21 grow it to 42. The buffer keeps its name, so the vertex arrays
        // that point at it stay valid.
        if (instanceScratch.size() > m.instanceCapacity) {
            m.instanceCapacity = instanceScratch.size() * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.instanceCapacity * sizeof(InstanceData)), nullptr,
                         GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instanceScratch.data());
    }

    // Instances [first, first + count) of what uploadInstances put in the mesh's buffer.
    void drawInstanceRange(GpuMesh& m, size_t first, size_t count) {
        if (count == 0) return;
        glBindVertexArray(m.vao);
        // OpenGL 3.3 has no draw call with a starting instance, so the attribute offsets move to
        // the run's first instance instead. They are set before each draw and do not depend on
        // what the last one left.
        pointInstanceAttributes(m, first);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
        ++counters.drawCalls;
    }

    // Appends a rect as two triangles. u0, v0 belong to its top left corner and u1, v1 to its
    // bottom right; `mode` and `radius` go through to the fragment shader.
    void addUiQuad(ScreenRect r, float u0, float v0, float u1, float v1, Color c, float mode, float radius,
                   GLuint texture) {
        if (r.width <= 0.0f || r.height <= 0.0f) return;
        // Only the latest batch can be extended. Adding to an older one with the same texture
        // would draw this quad beneath those added since.
        if (uiBatches.empty() || uiBatches.back().texture != texture)
            uiBatches.push_back({texture, uiVertices.size(), 0});
        float hw = r.width * 0.5f, hh = r.height * 0.5f;
        // sx and sy are -1 or 1 and pick a corner: a rect at x = 10 that is 100 wide has hw = 50,
        // so they give 10 and 110. The same products serve as the offset from the centre.
        auto corner = [&](float sx, float sy, float u, float v) {
            uiVertices.push_back({r.x + hw + sx * hw, r.y + hh + sy * hh, u, v, c.r, c.g, c.b, c.a, sx * hw, sy * hh,
                                  hw, hh, mode, radius});
        };
        corner(-1, -1, u0, v0);
        corner(1, -1, u1, v0);
        corner(1, 1, u1, v1);
        corner(-1, -1, u0, v0);
        corner(1, 1, u1, v1);
        corner(-1, 1, u0, v1);
        uiBatches.back().count += 6;
        ++counters.uiQuads;
    }

    void chooseLights() {
        counters.lightsSubmitted = static_cast<int>(lights.size());
        auto limit = static_cast<size_t>(quality.maxLights);
        // Comes before the choice of shadows, so a shadow-casting light that does not fit the
        // limit is dropped like any other.
        if (lights.size() > limit) {
            if (!lightLimitLogged) {
                lightLimitLogged = true;
                log::info("render: " + std::to_string(lights.size()) + " lights submitted, quality level " +
                          std::to_string(quality.level) + " uses the " + std::to_string(limit) +
                          " nearest (logged once)");
            }
            Vec3 eye = camera.position;
            // The distance to the edge of the light's range, negative when the camera stands
            // inside it. A lamp 30 m away with a range of 25 scores 5 and beats one 12 m away with
            // a range of 4, which scores 8.
            auto reach = [&](const Light& l) { return distance(eye, l.position) - l.rangeMeters; };
            std::partial_sort(lights.begin(), lights.begin() + static_cast<std::ptrdiff_t>(limit), lights.end(),
                              [&](const Light& a, const Light& b) { return reach(a) < reach(b); });
            lights.resize(limit);
        }
        counters.lightsUsed = static_cast<int>(lights.size());
        // The casters nearest the camera take the shadow maps and the first slots.
        shadowedCount = 0;
        // The plain pass has no shadow maps, so a count of 0 is right and the list needs no
        // further sorting.
        if (!lookOn()) return;
        Vec3 eye = camera.position;
        auto reach = [&](const Light& l) { return distance(eye, l.position) - l.rangeMeters; };
        // Both steps are stable, so lights that tie keep their order and slots do not change hands
        // for no reason within an unchanged list.
        auto shadowedEnd =
            std::stable_partition(lights.begin(), lights.end(), [](const Light& l) { return l.castsShadows; });
        std::stable_sort(lights.begin(), shadowedEnd,
                         [&](const Light& a, const Light& b) { return reach(a) < reach(b); });
        // Six casters leave slots 0 to 3 with maps; the other two stay in the list and light the
        // scene unshadowed.
        shadowedCount = std::min(static_cast<int>(shadowedEnd - lights.begin()), kMaxShadowedLights);
    }

    // The lights whose reach touches the box round a mesh, the strongest there first when more
    // than the quality level allows per mesh. A pixel then loops over its own mesh's lights only:
    // a software rasteriser pays for every light in the loop, lit or not. Emissive meshes are
    // unlit and take none.
    void pickLights(const Submitted& mesh, InstanceData& out) {
        const Vec3 centre = mesh.centre, half = mesh.halfExtent;
        const float radius = half.length();
        struct Pick {
            float strength;
            std::uint32_t index;
        };
        // Large enough because chooseLights has cut the list to the level's maxLights, which is at
        // most kMaxLightsAnyLevel. Raising a level's limit means raising that constant too.
        std::array<Pick, kMaxLightsAnyLevel> picks;
        size_t count = 0;
        std::uint32_t shadowLights = 0, shadowCount = 0;
        const size_t candidates = mesh.emissive ? 0 : lightReach.size();
        for (size_t i = 0; i < candidates; ++i) {
            const LightReach& l = lightReach[i];
            Vec3 d = l.position - centre;
            // How far the light is from the box along each axis, 0 where it lies within the box's
            // extent. With half size 1, a light 4 m from the centre along x is 3 m outside; at
            // range 6 that gives x2 = 9 / 36 = 0.25.
            Vec3 outside{std::max(std::abs(d.x) - half.x, 0.0f), std::max(std::abs(d.y) - half.y, 0.0f),
                         std::max(std::abs(d.z) - half.z, 0.0f)};
            float x2 = outside.lengthSquared() / l.rangeSquared;
            if (x2 >= 1.0f || sphereOutsideCone(l, centre, radius)) continue;
            // Relies on chooseLights having put the lights with maps first. A third one that
            // reaches the mesh falls through to the picks and lights it without a shadow.
            if (static_cast<int>(i) < shadowedCount) {
                // The nearest two (the flashlight first): the vertex stage carries two map positions.
                if (shadowCount < kMaxShadowsPerMesh) {
                    shadowLights |= static_cast<std::uint32_t>(i) << (8 * shadowCount++);
                    // Leaving it out of the picks matters: the shader adds the two lists one after
                    // the other, and a light in both would shine twice.
                    continue;
                }
            }
            // The falloff of the shader at the box's nearest point, times the intensity: with x2 =
            // 0.25 the factor is 0.75 * 0.75 = 0.5625. The cone's soft edge and the light's colour
            // are not weighed.
            picks[count++] = {l.intensity * (1.0f - x2) * (1.0f - x2), static_cast<std::uint32_t>(i)};
        }
        out.shadowLights = shadowLights;
        out.extra = static_cast<std::uint32_t>(mesh.material) | (shadowCount << 8);
        counters.meshLights += static_cast<int>(shadowCount);
        // Bounded by what InstanceData can hold as well as by the quality level. Shadowed lights
        // do not count towards it.
        const auto limit = static_cast<size_t>(std::clamp(quality.maxLightsPerMesh, 0, kMaxLightsPerMesh));
        if (count > limit) {
            std::partial_sort(picks.begin(), picks.begin() + static_cast<std::ptrdiff_t>(limit),
                              picks.begin() + static_cast<std::ptrdiff_t>(count),
                              [](const Pick& a, const Pick& b) { return a.strength > b.strength; });
            count = limit;
        }
        // The next line only sets bits with |=, and the instance may still hold those of an
        // earlier frame or pass.
        std::memset(out.lights, 0, sizeof out.lights);
        // Lights 3, 7, 12, 5 and 9 pack into lights[0] = 0x050C0703 and lights[1] = 0x00000009;
        // the shader unpacks them with the same shifts.
        for (size_t k = 0; k < count; ++k) out.lights[k / 4] |= picks[k].index << (8 * (k % 4));
        out.lightCount = static_cast<std::uint32_t>(count);
        counters.meshLights += static_cast<int>(count);
    }

    // One mesh as drawn: culled, its level of detail chosen, queued for its instanced draw.
    void submitPiece(PrimitiveKind kind, const Mat4& model, Color color, bool emissive, float rim, Material material) {
        Vec3 centre, half;
        worldBounds(kind, model, centre, half);
        // The sphere round the box: wholly outside one plane of the frustum means out of sight.
        const float radius = half.length();
        // Lamps and signs glow; they throw no shadow of their own light.
        if (!emissive && lookOn()) casters.push_back({kind, model, centre, radius});
        // The piece has already been listed as a caster above. Culling it earlier would make the
        // shadow of something just out of view vanish.
        for (const auto& plane : frustum) {
            if (plane[0] * centre.x + plane[1] * centre.y + plane[2] * centre.z + plane[3] < -radius) {
                ++counters.culledMeshes;
                return;
            }
        }
        const float distanceSquared = (centre - camera.position).lengthSquared();
        // Pixels across at that distance; inside the sphere counts as large.
        const float pixelsAcross =
            radius * radius >= distanceSquared
                ? kCoarseBelowPixels
                : radius / std::sqrt(distanceSquared) * camera.projection.at(1, 1) * static_cast<float>(height);
        // For a sphere of radius 1 at 20 m, a projection scale of 1.73 and a height of 1080, the
        // width is 1 / 20 * 1.73 * 1080 = 93 pixels, so it takes the coarse mesh; at 10 m it is
        // 187 and takes the full one.
        const MeshDetail detail = pixelsAcross < kCoarseBelowPixels ? MeshDetail::Coarse : MeshDetail::Full;
        submitted[meshSlot(kind, detail)].push_back(
            {model, color, emissive, rim, material, distanceSquared, centre, half});
    }

    // The value indexes the program arrays, so a mode outside the enum must not get through.
    int fogMode() const { return std::clamp(static_cast<int>(camera.fog.mode), 0, kFogModes - 1); }

    void setFogUniforms(const Program& p) {
        const Fog& fog = camera.fog;
        glUniform3f(p.uniform("uFogParams"), fog.startDistance, fog.endDistance, fog.density);
    }

    // Into the offscreen target when occlusion or scaling reads it back, else straight into the
    // window: a full-screen copy costs as much as a light on a software rasteriser.
    // The look (materials, shadow maps, the finishing pass) is built when the renderer is made and
    // drawn at the quality levels that ask for it (not the fastest).
    bool lookOn() const { return config.lookEffects && quality.look; }

    // The mesh pass's variant for meshes with `shadows` shadowed lights: plain, or the look,
    // finishing the image itself when it draws straight into the window.
    int meshVariant(bool intoWindow, int shadows) const {
        if (!lookOn()) return 0;
        // Drawn offscreen, the scene is left unfinished here and drawComposite applies the finish
        // instead, so the vignette and grain go on once.
        return lookVariant(intoWindow && quality.finishingPass, shadows);
    }

    // The texture on its unit for the program's sampler; unit 0 is left active for uploads.
    static void bindTexture(const Program& p, const char* sampler, int unit, GLenum target, GLuint texture) {
        // glUniform1i writes to the program in use, so `p` must have been made current before this
        // call.
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(target, texture);
        glUniform1i(p.uniform(sampler), unit);
        glActiveTexture(GL_TEXTURE0);
    }

    void setFinishUniforms(const Program& p) {
        // The seed repeats after 97 frames and stays below 702, so a long session does not grow it
        // until the noise loses its float precision.
        glUniform4f(p.uniform("uFinish"), 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height),
                    static_cast<float>(frameNumber % 97) * 7.31f, 0.0f);
    }

    void setLookUniforms(const Program& p) {
        // Sixteen entries to match the shader's arrays; those beyond kMaterialCount stay zero, and
        // kMaterialCount must not exceed 16.
        std::array<float, 4 * 16> look{};
        std::array<float, 3 * 16> accent{};
        for (size_t m = 0; m < kMaterialCount; ++m) {
            const MaterialLook& ml = materialLook(static_cast<Material>(m));
            // The shader multiplies world metres by this: 2 m per tile gives 0.5, one repeat every
            // two metres. The floor prevents a division by zero.
            look[m * 4 + 0] = 1.0f / std::max(ml.metresPerTile, 0.01f);
            look[m * 4 + 1] = ml.relief;
            look[m * 4 + 2] = ml.shine;
            accent[m * 3 + 0] = ml.accent.r;
            accent[m * 3 + 1] = ml.accent.g;
            accent[m * 3 + 2] = ml.accent.b;
        }
        glUniform4fv(p.uniform("uMaterialLook"), 16, look.data());
        glUniform3fv(p.uniform("uMaterialAccent"), 16, accent.data());
        bindTexture(p, "uMaterials", 2, GL_TEXTURE_2D_ARRAY, materialTexture);
        bindTexture(p, "uShadowMaps", 3, GL_TEXTURE_2D_ARRAY, shadowTexture);
        bindTexture(p, "uOtherShadowMaps", 4, GL_TEXTURE_2D_ARRAY, shadowTexture);
        // A sampler belongs to a texture unit and overrides the texture's own settings there,
        // which lets one array be read filtered on unit 3 and hard-edged on unit 4. The bindings
        // outlast this call; the other passes here use units 0 to 2.
        glBindSampler(3, quality.shadowFiltered ? filteredShadowSampler : hardShadowSampler);
        glBindSampler(4, quality.otherShadowsFiltered ? filteredShadowSampler : hardShadowSampler);
        std::array<float, 4 * kMaxShadowedLights> params{};
        std::array<float, 3 * kMaxShadowedLights> positions{};
        for (int i = 0; i < shadowedCount; ++i) {
            const Light& l = lights[static_cast<size_t>(i)];
            // The same angle as in shadowViewProjection, since the texel size below must describe
            // the map that was drawn.
            const float fov = l.kind == LightKind::Spot ? std::clamp(l.spotAngleDegrees + 6.0f, 10.0f, 150.0f) : 140.0f;
            // One texel of the map at one metre, in metres: the normal offset that keeps a lit
            // face from shadowing itself grows with it.
            const float texelAtOneMetre =
                2.0f * std::tan(fov * 0.5f * kDegToRad) / static_cast<float>(std::max(shadowSize, 1));
            params[static_cast<size_t>(i) * 4 + 0] = static_cast<float>(shadowPlans[static_cast<size_t>(i)].layer);
            // For a 30 degree spot the map spans 36 degrees; at 1024 texels one covers 0.00063 m
            // per metre of distance, so this is 0.00095. Ten metres away the surface point moves
            // 9.5 mm along the normal, plus the shader's fixed centimetre.
            params[static_cast<size_t>(i) * 4 + 2] = texelAtOneMetre * 1.5f;
            positions[static_cast<size_t>(i) * 3 + 0] = l.position.x;
            positions[static_cast<size_t>(i) * 3 + 1] = l.position.y;
            positions[static_cast<size_t>(i) * 3 + 2] = l.position.z;
        }
        glUniform3f(p.uniform("uShadowTaps"), static_cast<float>(quality.shadowTaps),
                    0.75f / static_cast<float>(std::max(shadowSize, 1)), 0.0f);
        // With no shadowed light the arrays keep older values. That does no harm, as the meshes
        // then carry a shadow count of 0 and use variants that do not read the maps.
        if (shadowedCount > 0) {
            glUniformMatrix4fv(p.uniform("uShadowMatrix"), shadowedCount, GL_FALSE, shadowMatrices[0].m);
            glUniform4fv(p.uniform("uShadowParams"), shadowedCount, params.data());
            glUniform3fv(p.uniform("uShadowLightPos"), shadowedCount, positions.data());
        }
    }

    // Draws the collected meshes into `framebuffer`, where 0 is the window and also selects the
    // variants that finish the image themselves. chooseLights and drawShadows must have run,
    // because the light order and shadowedCount are used throughout.
    void drawScene(GLuint framebuffer, int targetWidth, int targetHeight) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, targetWidth, targetHeight);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
        const Color& cc = camera.clearColor;
        glClearColor(cc.r, cc.g, cc.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        std::array<float, 4 * kMaxLightsAnyLevel> posRange{}, colorKind{}, spot{};
        // Filled in step with `lights`: pickLights uses an entry's position here as the light's
        // index in the uniform arrays.
        lightReach.clear();
        for (size_t i = 0; i < lights.size(); ++i) {
            const Light& l = lights[i];
            float intensity = std::max(0.0f, l.intensity);
            Vec3 dir = l.direction.normalized();
            float halfAngle = std::clamp(l.spotAngleDegrees, 1.0f, 179.0f) * 0.5f * kDegToRad;
            float range = std::max(l.rangeMeters, 0.01f);
            bool isSpot = l.kind == LightKind::Spot;
            // Point lights get edges below any cosine, -3 and -2, so the shader's smoothstep is 1
            // in every direction and needs no branch for the kind of light.
            float cosOuter = isSpot ? std::cos(halfAngle) : -3.0f;
            // The soft share runs from the rim towards the axis in cosines: a 30 degree spot has
            // 0.966 at the rim, and softness 0.2 puts full strength at 0.966 + 0.034 * 0.2 =
            // 0.973. At least 0.02 keeps the two edges apart, as smoothstep is undefined for equal
            // ones.
            float cosInner = isSpot ? cosOuter + (1.0f - cosOuter) * std::clamp(l.coneSoftness, 0.02f, 1.0f) : -2.0f;
            // The last value turns squared distance into a share of the range: at range 10 it is
            // 0.01, so 5 m away gives x2 = 0.25 and a falloff of 0.75 squared, 0.56.
            const float pr[4] = {l.position.x, l.position.y, l.position.z, 1.0f / (range * range)};
            const float ck[4] = {l.color.r * intensity, l.color.g * intensity, l.color.b * intensity, cosInner};
            const float sp[4] = {dir.x, dir.y, dir.z, cosOuter};
            std::memcpy(&posRange[i * 4], pr, sizeof pr);
            std::memcpy(&colorKind[i * 4], ck, sizeof ck);
            std::memcpy(&spot[i * 4], sp, sizeof sp);
            lightReach.push_back(
                {l.position, range * range, intensity, isSpot, dir, std::cos(halfAngle), std::sin(halfAngle)});
        }

        // One program per number of shadowed lights a mesh takes (the plain pass has but one).
        const int passes = lookOn() ? kMaxShadowsPerMeshPass + 1 : 1;
        std::array<const Program*, kMaxShadowsPerMeshPass + 1> programs{};
        const Mat4 viewProj = camera.projection * camera.view;
        // Uniforms belong to a program, so each one that may be used this frame gets the full set
        // here, and the drawing loop only has to switch programs.
        for (int shadows = 0; shadows < passes; ++shadows) {
            const int variant = meshVariant(framebuffer == 0, shadows);
            const Program& meshProgram = meshPrograms[static_cast<size_t>(variant)][static_cast<size_t>(fogMode())];
            programs[static_cast<size_t>(shadows)] = &meshProgram;
            glUseProgram(meshProgram.id);
            if (variant > 0) setLookUniforms(meshProgram);
            // Variants from this index on have FINISH compiled in; the others do not use uFinish.
            if (variant >= lookVariant(true, 0)) setFinishUniforms(meshProgram);
            glUniformMatrix4fv(meshProgram.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
            glUniform3f(meshProgram.uniform("uCameraPos"), camera.position.x, camera.position.y, camera.position.z);
            glUniform3f(meshProgram.uniform("uAmbient"), camera.ambient.r, camera.ambient.g, camera.ambient.b);
            glUniform3f(meshProgram.uniform("uFogColor"), camera.fog.color.r, camera.fog.color.g, camera.fog.color.b);
            // Brightness 2 gives the exponent 0.5, which lifts 0.25 to 0.5 and leaves 0 and 1
            // where they are. The floor caps the exponent at 10.
            glUniform1f(meshProgram.uniform("uInverseBrightness"), 1.0f / std::max(camera.brightness, 0.1f));
            setFogUniforms(meshProgram);
            if (const auto count = static_cast<GLsizei>(lights.size()); count > 0) {
                glUniform4fv(meshProgram.uniform("uLightPosRange"), count, posRange.data());
                glUniform4fv(meshProgram.uniform("uLightColor"), count, colorKind.data());
                glUniform4fv(meshProgram.uniform("uLightSpot"), count, spot.data());
            }
        }

        // Every mesh's instances go up first, as runs of one shape drawn with one program.
        drawRuns.clear();
        for (size_t k = 0; k < submitted.size(); ++k) {
            std::vector<Submitted>& list = submitted[k];
            if (list.empty()) continue;
            // Near first: llvmpipe and real GPUs alike skip shading of hidden pixels.
            std::sort(list.begin(), list.end(),
                      [](const Submitted& a, const Submitted& b) { return a.depth < b.depth; });
            instanceScratch.resize(list.size());
            for (size_t i = 0; i < list.size(); ++i) {
                InstanceData& d = instanceScratch[i];
                std::memcpy(d.model, list[i].model.m, sizeof d.model);
                normalMatrix(list[i].model, d.normal);
                d.color[0] = list[i].color.r;
                d.color[1] = list[i].color.g;
                d.color[2] = list[i].color.b;
                d.color[3] = list[i].emissive ? 1.0f : std::clamp(list[i].rim, 0.0f, kMaxRim);
                // Has to wait until here: it reads lightReach, built above, and shadowedCount,
                // which drawShadows may have reset to 0.
                pickLights(list[i], d);
            }
            counters.meshes += static_cast<int>(list.size());
            // With the look, grouped by their number of shadowed lights, each group near first;
            // those the flashlight reaches, nearest the camera, go first. Without it no light has
            // a shadow map (chooseLights), so every instance counts none and makes one run.
            auto shadowsOf = [](const InstanceData& d) { return d.extra >> 8; };
            if (passes > 1)
                std::stable_sort(instanceScratch.begin(), instanceScratch.end(),
                                 [&](const InstanceData& a, const InstanceData& b) {
                                     // The keys turn the shadow counts 1, 2 and 0 into 0, 1 and 2,
                                     // which is the drawing order. The sort is stable, so the
                                     // near-first order survives within each group.
                                     return (shadowsOf(a) + 2u) % 3u < (shadowsOf(b) + 2u) % 3u;
                                 });
            uploadInstances(meshes[k]);
            size_t first = 0;
            // Splits the sorted instances where the count changes: counts 1, 1, 2, 0, 0, 0 give
            // the runs (first 0, count 2), (2, 1) and (3, 3).
            while (first < instanceScratch.size()) {
                const std::uint32_t shadows = shadowsOf(instanceScratch[first]);
                size_t end = first;
                while (end < instanceScratch.size() && shadowsOf(instanceScratch[end]) == shadows) ++end;
                drawRuns.push_back({k, std::min<size_t>(shadows, kMaxShadowsPerMeshPass), first, end - first});
                first = end;
            }
        }
        // With the look, depth alone first, then colour where the depth matches: each pixel is
        // shaded once, whatever the order the pieces come in (a wall's centre says little of its
        // near end). The plain pass shades too cheaply to win back the second pass.
        if (passes > 1) {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glUseProgram(shadowProgram.id);
            glUniformMatrix4fv(shadowProgram.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
            // Uses the same runs and coarse or full meshes as the colour pass. A different mesh or
            // matrix here would leave depths that the pass below fails to match.
            for (const DrawRun& run : drawRuns) drawInstanceRange(meshes[run.slot], run.first, run.count);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // The nearest surface is already in the buffer with exactly the depth about to be
            // drawn, so GL_LESS would reject everything. Writing depth again would change nothing,
            // hence the mask.
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);
        }
        for (const DrawRun& run : drawRuns) {
            glUseProgram(programs[run.program]->id);
            drawInstanceRange(meshes[run.slot], run.first, run.count);
        }
        // The mask must be back on, or the next clear would leave this depth standing.
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
    }

    // Reads the scene's depth while drawing to a framebuffer of its own, so no texture is read and
    // written at once. It counts on drawScene having switched off depth testing and culling.
    void drawOcclusion() {
        glBindFramebuffer(GL_FRAMEBUFFER, occlusionFbo);
        glViewport(0, 0, occlusionWidth, occlusionHeight);
        const Program& occlusionProgram = occlusionPrograms[static_cast<size_t>(fogMode())];
        glUseProgram(occlusionProgram.id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sceneDepth);
        glUniform1i(occlusionProgram.uniform("uDepth"), 0);
        const Mat4& p = camera.projection;
        // The same projection the scene was drawn with; the shader inverts depth with these four
        // numbers, which fits only a symmetric perspective matrix.
        glUniform4f(occlusionProgram.uniform("uProjection"), p.at(0, 0), p.at(1, 1), p.at(2, 2), p.at(2, 3));
        int samples = std::clamp(quality.aoSamples, 1, kMaxOcclusionSamples);
        if (samples != kernelCount) {
            kernel = occlusionKernel(samples);
            kernelCount = samples;
        }
        glUniform1i(occlusionProgram.uniform("uSamples"), samples);
        glUniform2i(occlusionProgram.uniform("uDepthSize"), sceneWidth, sceneHeight);
        glUniform1f(occlusionProgram.uniform("uRadius"), 0.5f);
        // Passes the whole array as plain floats, which relies on Vec3 being three packed floats
        // with x first.
        glUniform3fv(occlusionProgram.uniform("uKernel"), kMaxOcclusionSamples, &kernel[0].x);
        setFogUniforms(occlusionProgram);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++counters.drawCalls;
    }

    // Copies the offscreen scene to the window, scaling it with the texture's linear filter and
    // darkening it by the occlusion image if there is one for this frame.
    void drawComposite(bool withOcclusion) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        const Program& compositeProgram = compositePrograms[lookOn() && quality.finishingPass ? 1 : 0];
        glUseProgram(compositeProgram.id);
        setFinishUniforms(compositeProgram);
        bindTexture(compositeProgram, "uColor", 0, GL_TEXTURE_2D, sceneColor);
        bindTexture(compositeProgram, "uOcclusion", 1, GL_TEXTURE_2D, occlusionTexture);
        // With occlusion off the bound image is stale or was not drawn at all, and this flag keeps
        // the shader from using it.
        glUniform1i(compositeProgram.uniform("uUseOcclusion"), withOcclusion ? 1 : 0);
        glUniform2f(compositeProgram.uniform("uOcclusionTexel"), 1.0f / static_cast<float>(occlusionWidth),
                    1.0f / static_cast<float>(occlusionHeight));
        glUniform1f(compositeProgram.uniform("uStrength"), 0.85f);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++counters.drawCalls;
    }

    void drawUi() {
        if (uiVertices.empty()) return;
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the window's alpha of 1 stays 1. With the colour
        // factors half-transparent UI would leave 0.5 * 0.5 + 0.5 = 0.75, which readPixels would
        // carry into a screenshot.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(uiProgram.id);
        glUniform2f(uiProgram.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
        glUniform1i(uiProgram.uniform("uTexture"), 0);
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
        if (uiVertices.size() > uiCapacity) {
            uiCapacity = uiVertices.size() * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiCapacity * sizeof(UiVertex)), nullptr,
                         GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(uiVertices.size() * sizeof(UiVertex)),
                        uiVertices.data());
        glActiveTexture(GL_TEXTURE0);
        // In order of submission, since there is no depth test: what was added last lies on top.
        for (const UiBatch& b : uiBatches) {
            glBindTexture(GL_TEXTURE_2D, b.texture);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
            ++counters.drawCalls;
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }

    void checkGlErrors() {
        GLenum e;
        // GL can hold several error flags, so they are read until none is left. After ten messages
        // they are still cleared and counted but no longer logged, so a fault that returns every
        // frame cannot flood the log.
        while ((e = glGetError()) != GL_NO_ERROR) {
            if (glErrorsLogged < 10)
                log::error("render: GL error " + std::to_string(e) + " in frame " + std::to_string(frameNumber));
            if (glErrorsLogged == 9) log::error("render: further GL errors are not logged");
            ++glErrorsLogged;
        }
    }
};

RendererResult Renderer::create(const RendererConfig& config) {
    auto impl = std::make_unique<Impl>();
    impl->config = config;
    // Zero or negative sizes become 1, because the size is later divided by and used for textures.
    impl->width = std::max(1, config.width);
    impl->height = std::max(1, config.height);
    impl->quality = renderQualityForLevel(config.qualityLevel);
    std::string error;
    // On failure the caller gets a null renderer with the reason, and what setUp had made goes
    // with `impl` on return.
    if (!impl->setUp(error)) return {nullptr, "renderer: " + error};
    log::info("renderer ready: " + std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) +
              ", quality level " + std::to_string(impl->quality.level) +
              (config.lookEffects
                   ? ", material textures made in " + std::to_string(std::lround(impl->materialMilliseconds)) + " ms"
                   : ", plain look"));
    return {std::unique_ptr<Renderer>(new Renderer(std::move(impl))), ""};
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is a complete type; unique_ptr cannot delete it where it is only
// declared.
Renderer::~Renderer() = default;

// Only notes the size. The offscreen targets follow in the next endFrame that needs them, so
// repeated calls during a window drag cost nothing.
void Renderer::resize(int width, int height) {
    impl_->width = std::max(1, width);
    impl_->height = std::max(1, height);
}

int Renderer::width() const { return impl_->width; }
int Renderer::height() const { return impl_->height; }

void Renderer::setQualityLevel(int level) {
    // A different level has a different light limit, so its message may be logged once more.
    if (level != impl_->quality.level) impl_->lightLimitLogged = false;
    // Programs for the levels are already linked, so switching is cheap; targets and shadow maps
    // of a new size are made when the next frame is drawn.
    impl_->quality = renderQualityForLevel(level);
}

const RenderQuality& Renderer::quality() const { return impl_->quality; }
void Renderer::setAmbientOcclusion(bool on) { impl_->occlusionOn = on; }
bool Renderer::ambientOcclusion() const { return impl_->occlusionOn; }

void Renderer::beginFrame(const CameraView& camera) {
    Impl& r = *impl_;
    r.camera = camera;
    r.inFrame = true;
    // clear() keeps the vectors' memory, so steady scenes soon stop allocating.
    for (auto& list : r.submitted) list.clear();
    r.lights.clear();
    r.uiVertices.clear();
    r.uiBatches.clear();
    r.counters = {};
    ++r.frameNumber;
    r.casters.clear();
    // Fixed before any mesh comes in, because submitPiece culls at once and does not look back
    // when the camera changes.
    r.frustum = frustumOf(camera.projection * camera.view);
}

void Renderer::submitMesh(PrimitiveKind kind, const Mat4& model, Color color, bool emissive, float rim,
                          Material material) {
    // Count is not a shape, and its mesh slot would lie past the end of the arrays.
    if (kind == PrimitiveKind::Count) return;
    if (kind == PrimitiveKind::Box || kind == PrimitiveKind::Plane) {
        // Pieces along each of the shape's own axes; the outer faces of the pieces tile its faces.
        int pieces[3];
        for (int axis = 0; axis < 3; ++axis) {
            // A column of the matrix is a unit step along one of the shape's own axes, so its
            // length is the shape's size on that axis in world metres, however it is turned.
            const float length = Vec3{model.at(0, axis), model.at(1, axis), model.at(2, axis)}.length();
            // A floor 20 m long gives ceil(20 / 8) = 3 pieces of 6.67 m; anything up to 8 m stays
            // whole.
            pieces[axis] = std::clamp(static_cast<int>(std::ceil(length / kPieceMeters)), 1, kMaxPiecesPerAxis);
        }
        // A plane has no thickness, so cutting it along y would only stack copies that do not lie
        // on its surface.
        if (kind == PrimitiveKind::Plane) pieces[1] = 1;
        if (pieces[0] * pieces[1] * pieces[2] > 1) {
            const Vec3 size{1.0f / static_cast<float>(pieces[0]), 1.0f / static_cast<float>(pieces[1]),
                            1.0f / static_cast<float>(pieces[2])};
            for (int i = 0; i < pieces[0]; ++i)
                for (int j = 0; j < pieces[1]; ++j)
                    for (int k = 0; k < pieces[2]; ++k) {
                        // The piece's centre within the unit shape: three pieces along x sit at
                        // -1/3, 0 and 1/3, each a third as wide, and together fill -0.5 to 0.5.
                        const Vec3 offset{(static_cast<float>(i) + 0.5f) * size.x - 0.5f,
                                          (static_cast<float>(j) + 0.5f) * size.y - 0.5f,
                                          (static_cast<float>(k) + 0.5f) * size.z - 0.5f};
                        // The piece's own transform is applied first and the model after it, so
                        // pieces follow the shape's rotation and scale. Each is then culled, lit
                        // and given its detail separately.
                        impl_->submitPiece(kind, model * Mat4::trs(offset, Quat{}, size), color, emissive, rim,
                                           material);
                    }
            return;
        }
    }
    impl_->submitPiece(kind, model, color, emissive, rim, material);
}

void Renderer::submitLight(const Light& light) {
    // Such a light adds nothing, and letting it in would use up a place under the light limit or
    // even a shadow map.
    if (light.rangeMeters <= 0.0f || light.intensity <= 0.0f) return;
    impl_->lights.push_back(light);
}

void Renderer::drawRect(ScreenRect rect, Color color) {
    impl_->addUiQuad(rect, 0, 0, 1, 1, color, 0.0f, 0.0f, impl_->whiteTexture);
}

void Renderer::drawRoundedRect(ScreenRect rect, float cornerRadiusPixels, Color color) {
    // Past half the shorter side the corners would overlap: a 40 x 20 rect asked for radius 30
    // gets 10 and ends in half circles.
    float radius = std::clamp(cornerRadiusPixels, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    impl_->addUiQuad(rect, 0, 0, 1, 1, color, 2.0f, radius, impl_->whiteTexture);
}

void Renderer::drawText(ScreenRect rect, std::string_view utf8, int pixelSize, Color color, HAlign hAlign,
                        VAlign vAlign, bool wrap) {
    // A width of 0 stands for no wrapping, so a rect narrower than a pixel is raised to 1 when
    // wrapping is wanted.
    int wrapWidth = wrap ? std::max(1, static_cast<int>(rect.width)) : 0;
    const TextCache::Entry* e = impl_->text->get(utf8, pixelSize, wrapWidth, hAlign, impl_->frameNumber);
    // Without an entry there is nothing to place, and the text is left out of the frame.
    if (!e) return;
    auto w = static_cast<float>(e->width), h = static_cast<float>(e->height);
    // The text keeps its own size and is only moved within the rect: 80 pixels centred in a rect
    // 200 wide at x = 50 start at 50 + 60 = 110. Text larger than the rect sticks out and is not
    // clipped.
    float x = hAlign == HAlign::Left     ? rect.x
              : hAlign == HAlign::Center ? rect.x + (rect.width - w) * 0.5f
                                         : rect.x + rect.width - w;
    float y = vAlign == VAlign::Top      ? rect.y
              : vAlign == VAlign::Middle ? rect.y + (rect.height - h) * 0.5f
                                         : rect.y + rect.height - h;
    // Whole pixels keep glyphs as sharp as SDL_ttf drew them.
    impl_->addUiQuad({std::round(x), std::round(y), w, h}, 0, 0, 1, 1, color, 1.0f, 0.0f, e->texture);
}

Vec2 Renderer::measureText(std::string_view utf8, int pixelSize, float wrapWidth) {
    TextCache::Size size = impl_->text->measure(utf8, pixelSize, static_cast<int>(wrapWidth));
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void Renderer::endFrame() {
    Impl& r = *impl_;
    if (!r.inFrame) {
        log::warning("render: endFrame without beginFrame");
        return;
    }
    r.inFrame = false;
    // This order is fixed: chooseLights decides which lights own maps, drawShadows draws them or
    // gives them up, and drawScene packs the outcome into the instances.
    r.chooseLights();
    r.drawShadows();
    // The window can take the scene directly only when nothing has to read it back. Occlusion
    // samples its depth, and a render scale other than 1 needs a copy to stretch.
    const bool offscreen = r.occlusionOn || r.quality.renderScale != 1.0f;
    if (!offscreen) {
        r.drawScene(0, r.width, r.height);
    } else if (r.ensureTargets()) {
        r.drawScene(r.sceneFbo, r.sceneWidth, r.sceneHeight);
        r.counters.ambientOcclusion = r.occlusionOn;
        if (r.occlusionOn) r.drawOcclusion();
        r.drawComposite(r.occlusionOn);
    } else {
        // Without targets the 3D scene is skipped, but the window is still cleared, so the UI does
        // not land on an old image.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, r.width, r.height);
        glClearColor(r.camera.clearColor.r, r.camera.clearColor.g, r.camera.clearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The three branches above leave the window bound with its full viewport, and drawUi sets
    // neither itself.
    r.drawUi();
    // Must follow drawUi, because the batches refer to textures of the text cache by name.
    r.text->evictUnused(r.frameNumber);
    r.checkGlErrors();

    auto now = std::chrono::steady_clock::now();
    // Measures from one endFrame to the next, waiting between frames included, so the first frame
    // has nothing to report.
    if (r.haveLastEndFrame)
        r.stats.addFrame(std::chrono::duration<double, std::milli>(now - r.lastEndFrame).count(),
                         std::chrono::duration<double>(now.time_since_epoch()).count());
    r.lastEndFrame = now;
    r.haveLastEndFrame = true;
}

void Renderer::finish() { glFinish(); }

Image Renderer::readPixels() const {
    Image img;
    img.width = impl_->width;
    img.height = impl_->height;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Reads the back buffer, whose contents are undefined after a swap, so call this between
    // endFrame and the swap.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    GLenum e = glGetError();
    if (e != GL_NO_ERROR) {
        log::error("render: reading pixels failed with GL error " + std::to_string(e));
        // An image without size is the failure sign that saveScreenshotPng tests with empty().
        return {};
    }
    // GL rows run bottom to top.
    const size_t row = static_cast<size_t>(img.width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from the outside in: at height 5 rows 0 and 4, then 1 and 3, while the middle row
    // stays.
    for (int y = 0; y < img.height / 2; ++y) {
        std::uint8_t* a = img.rgba.data() + y * row;
        std::uint8_t* b = img.rgba.data() + (img.height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return img;
}

bool Renderer::saveScreenshotPng(const std::string& path) const {
    Image img = readPixels();
    // Silent here, because readPixels and writePngFile have logged their own reasons.
    if (img.empty()) return false;
    if (!writePngFile(path, img)) return false;
    log::info("screenshot saved: " + path);
    return true;
}

// A reference to the live counters: complete after endFrame, and reset by the next beginFrame, so
// copy them to keep them.
const RenderCounters& Renderer::lastFrame() const { return impl_->counters; }
double Renderer::materialGenerationMilliseconds() const { return impl_->materialMilliseconds; }
FrameStats& Renderer::frameStats() { return impl_->stats; }
size_t Renderer::cachedTextCount() const { return impl_->text->size(); }

}  // namespace mc
