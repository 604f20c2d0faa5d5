#pragma once
// The renderer's inside, shared by the files of its passes and by no one else: renderer.cpp
// (the frame, set-up, the public calls), light_assignment.cpp (which lights each mesh loops
// over), shadow_pass.cpp, scene_pass.cpp (instances and shading), depth_pass.cpp,
// occlusion_pass.cpp, finish_pass.cpp (the offscreen targets and the composite onto the window)
// and ui_pass.cpp. The shaders are engine/render/shaders/*.glsl (shader_sources.h).
#include <epoxy/gl.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_profiler.h"
#include "engine/render/frustum.h"
#include "engine/render/gl_program.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_schedule.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/text_cache.h"

namespace mc {

constexpr int kFogModes = 4;

// The kinds of mesh pass: plain, and with the look, with or without the finishing touch, for
// meshes with none, one or two shadowed lights (see lookVariant).
constexpr int kMaxShadowsPerMeshPass = 2;
constexpr int kMeshVariants = 1 + 2 * (kMaxShadowsPerMeshPass + 1);
constexpr int lookVariant(bool finish, int shadows) { return 1 + (finish ? kMaxShadowsPerMeshPass + 1 : 0) + shadows; }

// Per instance: model matrix, normal matrix (3 columns), colour with the emissive flag in alpha,
// the lights that reach it (indices a byte each, low byte first), the shadowed lights that reach
// it (the same way), and its material with the number of shadowed lights above the low byte.
constexpr int kMaxLightsPerMesh = 16;
struct InstanceData {
    float model[16];
    float normal[9];
    float color[4];
    std::uint32_t lights[kMaxLightsPerMesh / 4];
    std::uint32_t lightCount;
    std::uint32_t shadowLights;
    std::uint32_t extra;
};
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

struct GpuMesh {
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0, instanceBuffer = 0;
    GLsizei indexCount = 0;
    size_t instanceCapacity = 0;
};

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

// A light as the per-mesh choice needs it: where it reaches, and a spot's cone.
struct LightReach {
    Vec3 position;
    float rangeSquared;
    float intensity;
    bool spot = false;
    Vec3 axis;                              // a spot's direction, normalised
    float coneCos = -1.0f, coneSin = 0.0f;  // of half the spot's full angle
};

// The frame's lights as the mesh shader's uniform arrays take them.
struct LightUniforms {
    std::array<float, 4 * kMaxLightsAnyLevel> posRange{}, colorKind{}, spot{};
};

// One slot per shape and level of detail, each its own mesh and instanced draw.
constexpr size_t kMeshSlots = static_cast<size_t>(PrimitiveKind::Count) * kMeshDetailLevels;
constexpr size_t meshSlot(PrimitiveKind kind, MeshDetail detail) {
    return static_cast<size_t>(kind) * kMeshDetailLevels + static_cast<size_t>(detail);
}

// A sphere round a shape smaller than this many pixels across takes the coarse mesh.
constexpr float kCoarseBelowPixels = 96.0f;

// Boxes and planes longer than this are drawn as pieces of at most this size, each with its own
// lights: a yard's floor would otherwise share one capped light list over its whole length, and a
// muzzle flash would push a lamp at the far end off it.
constexpr float kPieceMeters = 8.0f;
constexpr int kMaxPiecesPerAxis = 8;

struct UiVertex {
    float x, y, u, v;
    float r, g, b, a;
    float offsetX, offsetY, halfW, halfH;
    float mode, radius;
};

struct UiBatch {
    GLuint texture;
    size_t first, count;
};

// Hemisphere samples for `count` taps (occlusion_pass.cpp).
std::array<Vec3, kMaxOcclusionSamples> occlusionKernel(int count);

struct Renderer::Impl {
    RendererConfig config;
    int width = 0, height = 0;
    RenderQuality quality;
    bool occlusionOn = true;

    // The mesh and occlusion programs come once per fog mode, the mesh ones once per variant.
    std::array<std::array<Program, kFogModes>, kMeshVariants> meshPrograms;
    std::array<Program, kFogModes> occlusionPrograms;
    // By finishing touch (without, with) and scale (full, scaled): compositePrograms[finish][scaled].
    std::array<std::array<Program, 2>, 2> compositePrograms;
    Program uiProgram, shadowProgram;

    GLuint materialTexture = 0;
    double materialMilliseconds = 0.0;
    // One depth layer per shadowed light, compared in hardware.
    GLuint shadowTexture = 0, shadowFbo = 0;
    int shadowSize = 0;
    // Compared lookups of the maps: filtered (2x2) and hard-edged.
    GLuint filteredShadowSampler = 0, hardShadowSampler = 0;
    ShadowSchedule shadowSchedule{kMaxShadowedLights, kShadowRefreshFrames};
    std::array<ShadowPlan, kMaxShadowedLights> shadowPlans{};
    std::array<Mat4, kMaxShadowedLights> shadowMatrices{};
    int shadowedCount = 0;  // lights[0 .. shadowedCount) have a shadow map this frame
    std::vector<Caster> casters;
    std::array<GpuMesh, kMeshSlots> meshes;
    // Instances of one mesh slot drawn with one program (by their number of shadowed lights).
    struct DrawRun {
        size_t slot, program, first, count;
    };
    std::vector<DrawRun> drawRuns;
    GLuint emptyVao = 0;

    // The 3D image at render scale: colour and a depth texture the occlusion pass reads.
    GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
    // Allocated at the window's size; the 3D image takes the lower left viewWidth x viewHeight
    // of them (the render scale), so changing the scale never makes new targets.
    int sceneWidth = 0, sceneHeight = 0;
    int viewWidth = 0, viewHeight = 0;
    GLuint occlusionFbo = 0, occlusionTexture = 0;
    int occlusionWidth = 0, occlusionHeight = 0;
    int occlusionViewWidth = 0, occlusionViewHeight = 0;
    float scaleOverride = 0.0f;  // setRenderScale; 0: the quality level's
    float renderScale() const;

    std::vector<LightReach> lightReach;

    GLuint uiVao = 0, uiBuffer = 0;
    size_t uiCapacity = 0;
    GLuint whiteTexture = 0;

    std::array<Vec3, kMaxOcclusionSamples> kernel = occlusionKernel(8);
    int kernelCount = 8;

    CameraView camera;
    bool inFrame = false;
    std::array<std::vector<Submitted>, kMeshSlots> submitted;
    // The view frustum's six planes (a, b, c, d with a·x + b·y + c·z + d >= 0 inside), for culling.
    Frustum frustum{};
    std::vector<InstanceData> instanceScratch;
    std::vector<Light> lights;
    std::vector<UiVertex> uiVertices;
    std::vector<UiBatch> uiBatches;

    std::unique_ptr<TextCache> text;
    long long frameNumber = 0;
    RenderCounters counters;
    FrameStats stats;
    std::chrono::steady_clock::time_point lastEndFrame{};
    bool haveLastEndFrame = false;
    bool lightLimitLogged = false;
    int glErrorsLogged = 0;
    LightUniforms lightUniforms;

    ~Impl();
    bool setUp(std::string& error);
    void checkGlErrors();
    int fogMode() const;
    void setFogUniforms(const Program& p);
    bool lookOn() const;
    int meshVariant(bool intoWindow, int shadows) const;
    // The texture on its unit for the program's sampler; unit 0 is left active for uploads.
    static void bindTexture(const Program& p, const char* sampler, int unit, GLenum target, GLuint texture);

    // light_assignment.cpp
    void chooseLights();
    void prepareLights();
    void pickLights(const Submitted& mesh, InstanceData& out);

    // shadow_pass.cpp
    bool ensureShadowTargets();
    static GLuint makeShadowSampler(GLint filter);
    void drawShadows();

    // scene_pass.cpp
    void uploadMesh(PrimitiveKind kind, MeshDetail detail);
    static void pointInstanceAttributes(GpuMesh& m, size_t first);
    // The InstanceData attributes (locations 2 to 13) of the bound buffer, whose records are
    // `stride` bytes from byte `base` on; the skinned pass's records lead with one and have no normals.
    static void pointInstanceData(int stride, size_t base, bool withNormals);
    void uploadMaterials();
    void submitPiece(PrimitiveKind kind, const Mat4& model, Color color, bool emissive, float rim, Material material);
    void drawInstances(GpuMesh& m);
    void uploadInstances(GpuMesh& m);
    void drawInstanceRange(GpuMesh& m, size_t first, size_t count);
    void setLookUniforms(const Program& p);
    void buildDrawRuns(bool look);
    void drawScene(GLuint framebuffer, int targetWidth, int targetHeight);

    // depth_pass.cpp
    void drawDepth(const Mat4& viewProj);

    // occlusion_pass.cpp
    void drawOcclusion();

    // finish_pass.cpp
    void releaseTargets();
    bool ensureTargets();
    void setFinishUniforms(const Program& p);
    void drawComposite(bool withOcclusion);

    // pass_timing.cpp
    FrameProfiler* profiler = nullptr;
    struct PassSections {
        int lights = -1, shadows = -1, depth = -1, scene = -1, occlusion = -1, finish = -1, ui = -1;
    } passSections;
    // The queries begun in one frame, read kQueryFrames frames later.
    struct QueryFrame {
        std::vector<GLuint> queries;
        std::vector<int> sections;
        size_t used = 0;
    };
    static constexpr size_t kQueryFrames = 4;
    std::array<QueryFrame, kQueryFrames> queryFrames;
    int openPass = -1;
    std::chrono::steady_clock::time_point passBegun{};
    void setProfiler(FrameProfiler* p);
    // One pass at a time: GL time queries do not nest.
    void beginPass(int section);
    void endPass();
    void collectGpuTimes();
    void releaseQueries();

    // skinned_pass.cpp: bodies, each with its own bones, drawn after the shapes in every pass.
    struct SkinnedGpuMesh {
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
        GLsizei indexCount = 0;
        int boneCount = 0;
        Vec3 restCentre;
        float restRadius = 0.0f;
    };
    struct SkinnedSubmitted {
        int mesh;
        Mat4 model;
        Color color;
        float rim;
        std::uint32_t firstBone;  // in skinnedBones, in matrices
        float depth;
        Vec3 centre;
        float radius;
        bool visible;
    };
    // An instance as the skinned shaders take it: a mesh's, and where its bones start.
    struct SkinnedInstance {
        InstanceData mesh;
        std::uint32_t firstBone;
    };
    struct SkinnedRun {
        int mesh;
        size_t program, first, count;
    };
    std::vector<SkinnedGpuMesh> skinnedMeshes;
    std::vector<SkinnedSubmitted> skinnedSubmitted;
    std::vector<float> skinnedBones;  // three rows of each matrix, as submitted
    std::vector<SkinnedInstance> skinnedInstances;
    std::vector<SkinnedRun> skinnedRuns;
    GLuint skinnedInstanceBuffer = 0, skinnedBoneBuffer = 0, skinnedBoneTexture = 0;
    size_t skinnedInstanceCapacity = 0, skinnedBoneCapacity = 0;
    long long skinnedBonesUploaded = -1;  // the frame whose bones the buffer holds
    // The fragment pieces of each mesh program (setUp), which the skinned programs share; these
    // are linked when first drawn with.
    std::array<std::array<std::vector<const char*>, kFogModes>, kMeshVariants> meshFragmentPieces;
    std::array<std::array<Program, kFogModes>, kMeshVariants> skinnedPrograms;
    Program skinnedDepthProgram;
    bool skinnedBroken = false;  // a skinned program failed to link: logged once, bodies not drawn
    const Program* skinnedProgram(int variant);
    const Program* skinnedDepth();
    void releaseSkinned();
    void uploadSkinnedBones();
    void uploadSkinnedInstances();
    void drawSkinnedRange(int mesh, size_t first, size_t count);
    void buildSkinnedRuns(bool look);
    void drawSkinned(bool intoWindow, const Mat4& viewProj);
    void drawSkinnedDepth(const Mat4& viewProj);
    void drawSkinnedShadows(const Frustum& light, const Mat4& viewProj);
    std::uint64_t skinnedShadowSignature(std::uint64_t h, const Frustum& light) const;

    // ui_pass.cpp
    void setUpUi();
    void addUiQuad(ScreenRect r, float u0, float v0, float u1, float v1, Color c, float mode, float radius,
                   GLuint texture);
    void drawUi();
};

}  // namespace mc
