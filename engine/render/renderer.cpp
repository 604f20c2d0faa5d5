/*
 * Sets up the GL side of the renderer and runs each frame from submission to finished image.
 * Renderer is a thin shell over Impl, which holds the GL objects, the settings and the frame's
 * lists. create compiles the programs and uploads the shapes, beginFrame empties the lists and
 * takes the camera, and the submit calls add to them. endFrame then picks lights, draws shadow
 * maps, the scene, the optional occlusion and composite passes, and the UI. Pixels are read back
 * afterwards, before the window swaps. Everything that touches GL, the destructor included, needs
 * the context to be current.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/shader_sources.h"

namespace mc {

namespace {

// Indexed by the FogMode value as fogMode() returns it, so the order here has to follow the enum:
// 0 None, 1 Linear, 2 Exponential, 3 ExponentialSquared.
constexpr const char* kFogModeDefines[kFogModes] = {"#define FOG_MODE 0\n", "#define FOG_MODE 1\n",
                                                    "#define FOG_MODE 2\n", "#define FOG_MODE 3\n"};

// The array sizes of the shaders, from the limits the C++ side sizes its uniforms by.
const std::string& shaderLimits() {
    // Static because setUp keeps raw c_str() pointers to this text in meshFragmentPieces; a
    // temporary string would leave them dangling. The #version line is part of it since GLSL wants
    // that before anything else, so this piece has to come first in a shader's list.
    static const std::string defines = "#version 330 core\n#define MAX_LIGHTS " + std::to_string(kMaxLightsAnyLevel) +
                                       "\n#define MAX_AO_SAMPLES " + std::to_string(kMaxOcclusionSamples) + "\n";
    return defines;
}

// Row 0 is the plain look. Rows 1 to 3 are the look with zero, one and two shadowed lights, and
// rows 4 to 6 are the same three with the finishing touch built in. setUp compiles by row number
// and meshVariant() picks by it, so a reordering here has to be matched in the variant numbering.
constexpr const char* kMeshVariantDefines[kMeshVariants] = {
    "#define LOOK 0\n#define FINISH 0\n#define SHADOWS 0\n", "#define LOOK 1\n#define FINISH 0\n#define SHADOWS 0\n",
    "#define LOOK 1\n#define FINISH 0\n#define SHADOWS 1\n", "#define LOOK 1\n#define FINISH 0\n#define SHADOWS 2\n",
    "#define LOOK 1\n#define FINISH 1\n#define SHADOWS 0\n", "#define LOOK 1\n#define FINISH 1\n#define SHADOWS 1\n",
    "#define LOOK 1\n#define FINISH 1\n#define SHADOWS 2\n"};

}  // namespace

// Also runs when setUp fails partway, as create then drops the Impl. GL ignores the name 0 in its
// delete calls.
Renderer::Impl::~Impl() {
    text.reset();
    releaseSkinned();
    releaseQueries();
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
    for (auto& group : compositePrograms)
        for (Program& p : group)
            if (p.id) glDeleteProgram(p.id);
    for (Program* p : {&uiProgram, &shadowProgram})
        if (p->id) glDeleteProgram(p->id);
}

bool Renderer::Impl::setUp(std::string& error) {
    // epoxy gives the version as ten times the major number plus the minor: 33 is 3.3, and a
    // context that reports 21 is named "2.1" in the error.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    // The plain variant alone when the look is off: nothing else is ever drawn then.
    const int variants = config.lookEffects ? kMeshVariants : 1;
    for (int mode = 0; mode < kFogModes; ++mode) {
        const char* fog = kFogModeDefines[mode];
        for (int v = 0; v < variants; ++v) {
            auto& pieces = meshFragmentPieces[static_cast<size_t>(v)][static_cast<size_t>(mode)];
            // The defines have to stand before the sources that test them, and the shared fog and
            // finish functions before the main shader that uses them.
            pieces = {shaderLimits().c_str(), kMeshVariantDefines[v], fog,
                      shader::kFog,           shader::kFinish,        shader::kMeshFrag};
            if (!linkProgram("mesh", {shader::kMeshVert}, pieces,
                             meshPrograms[static_cast<size_t>(v)][static_cast<size_t>(mode)], error))
                return false;
        }
        if (!linkProgram("occlusion", {shader::kFullscreenVert},
                         {shaderLimits().c_str(), fog, shader::kFog, shader::kOcclusionFrag},
                         occlusionPrograms[static_cast<size_t>(mode)], error))
            return false;
    }
    // Four composite programs, one for each pairing of finishing touch and scaling, so the choice
    // is made by picking a program and not by branching per pixel.
    for (int finish = 0; finish < 2; ++finish)
        for (int scaled = 0; scaled < 2; ++scaled)
            if (!linkProgram(
                    "composite", {shader::kFullscreenVert},
                    {"#version 330 core\n", finish ? "#define FINISH 1\n" : "#define FINISH 0\n",
                     scaled ? "#define SCALED 1\n" : "#define SCALED 0\n", shader::kFinish, shader::kCompositeFrag},
                    compositePrograms[static_cast<size_t>(finish)][static_cast<size_t>(scaled)], error))
                return false;
    if (!linkProgram("ui", {shader::kUiVert}, {shader::kUiFrag}, uiProgram, error) ||
        !linkProgram("shadow", {shader::kDepthVert}, {shader::kDepthFrag}, shadowProgram, error))
        return false;
    if (config.lookEffects) {
        uploadMaterials();
        filteredShadowSampler = makeShadowSampler(GL_LINEAR);
        hardShadowSampler = makeShadowSampler(GL_NEAREST);
    }
    // Every shape is uploaded at both details, although boxes and planes are identical at both, so
    // that a lookup by kind and detail needs no special case.
    for (int k = 0; k < static_cast<int>(PrimitiveKind::Count); ++k)
        for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse})
            uploadMesh(static_cast<PrimitiveKind>(k), detail);
    glGenVertexArrays(1, &emptyVao);
    setUpUi();

    text = std::make_unique<TextCache>(config.fontPath, config.fontFaceIndex, config.textEvictAfterFrames);
    if (!ensureTargets()) {
        error = "offscreen framebuffers could not be created";
        return false;
    }
    // Catches an error left by any of the uploads above, which don't report their own here; a
    // renderer with half-made buffers is refused at creation.
    GLenum glError = glGetError();
    if (glError != GL_NO_ERROR) {
        error = "GL error " + std::to_string(glError) + " while setting up the renderer";
        return false;
    }
    return true;
}

// Drains every pending error, since GL may hold several. The tenth one logged is followed by the
// notice that logging stops; later ones are still cleared and counted, so an error repeated each
// frame can't flood the log.
void Renderer::Impl::checkGlErrors() {
    GLenum e;
    while ((e = glGetError()) != GL_NO_ERROR) {
        if (glErrorsLogged < 10)
            log::error("render: GL error " + std::to_string(e) + " in frame " + std::to_string(frameNumber));
        if (glErrorsLogged == 9) log::error("render: further GL errors are not logged");
        ++glErrorsLogged;
    }
}

// The result indexes the program arrays, so a mode outside the enum is clamped into range.
int Renderer::Impl::fogMode() const { return std::clamp(static_cast<int>(camera.fog.mode), 0, kFogModes - 1); }

// glUniform writes to the program in use, so p has to be the current one. The fog mode isn't sent:
// it is compiled into the program.
void Renderer::Impl::setFogUniforms(const Program& p) {
    const Fog& fog = camera.fog;
    glUniform3f(p.uniform("uFogParams"), fog.startDistance, fog.endDistance, fog.density);
}

// Into the offscreen target when occlusion or scaling reads it back, else straight into the
// window: a full-screen copy costs as much as a light on a software rasteriser.
// The look (materials, shadow maps, the finishing pass) is built when the renderer is made and
// drawn at the quality levels that ask for it (not the fastest).
bool Renderer::Impl::lookOn() const { return config.lookEffects && quality.look; }

// The mesh pass's variant for meshes with `shadows` shadowed lights: plain, or the look,
// finishing the image itself when it draws straight into the window.
int Renderer::Impl::meshVariant(bool intoWindow, int shadows) const {
    if (!lookOn()) return 0;
    // The mesh pass may finish the image only when it writes straight to the window. Offscreen,
    // occlusion or scaling still has to follow, and the finishing touch belongs after them.
    return lookVariant(intoWindow && quality.finishingPass, shadows);
}

// The texture on its unit for the program's sampler; unit 0 is left active for uploads.
void Renderer::Impl::bindTexture(const Program& p, const char* sampler, int unit, GLenum target, GLuint texture) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(target, texture);
    glUniform1i(p.uniform(sampler), unit);
    glActiveTexture(GL_TEXTURE0);
}

RendererResult Renderer::create(const RendererConfig& config) {
    auto impl = std::make_unique<Impl>();
    impl->config = config;
    // A minimised window can report a size of 0; at least one pixel keeps the viewport and render
    // targets valid.
    impl->width = std::max(1, config.width);
    impl->height = std::max(1, config.height);
    impl->quality = renderQualityForLevel(config.qualityLevel);
    std::string error;
    if (!impl->setUp(error)) return {nullptr, "renderer: " + error};
    log::info("renderer ready: " + std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) +
              ", quality level " + std::to_string(impl->quality.level) +
              (config.lookEffects
                   ? ", material textures made in " + std::to_string(std::lround(impl->materialMilliseconds)) + " ms"
                   : ", plain look"));
    // The constructor is private, so std::make_unique can't reach it.
    return {std::unique_ptr<Renderer>(new Renderer(std::move(impl))), ""};
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type; in the header unique_ptr could not delete it.
Renderer::~Renderer() = default;

// Only records the size. endFrame passes it on to the viewport and calls ensureTargets before it
// draws offscreen.
void Renderer::resize(int width, int height) {
    impl_->width = std::max(1, width);
    impl_->height = std::max(1, height);
}

int Renderer::width() const { return impl_->width; }
int Renderer::height() const { return impl_->height; }

void Renderer::setQualityLevel(int level) {
    // Setting the level already in force leaves the flag alone, so a caller may do so every frame.
    if (level != impl_->quality.level) impl_->lightLimitLogged = false;
    impl_->quality = renderQualityForLevel(level);
}

const RenderQuality& Renderer::quality() const { return impl_->quality; }
void Renderer::setRenderScale(float scale) {
    // 0 stands for no override, and then renderScale() falls back to the quality level's scale.
    // Otherwise 0.3 becomes 0.5 and 1.4 becomes 1.
    impl_->scaleOverride = scale <= 0.0f ? 0.0f : std::clamp(scale, 0.5f, 1.0f);
}
float Renderer::renderScale() const { return impl_->renderScale(); }
float Renderer::Impl::renderScale() const { return scaleOverride > 0.0f ? scaleOverride : quality.renderScale; }
void Renderer::setAmbientOcclusion(bool on) { impl_->occlusionOn = on; }
bool Renderer::ambientOcclusion() const { return impl_->occlusionOn; }

void Renderer::beginFrame(const CameraView& camera) {
    Impl& r = *impl_;
    r.camera = camera;
    r.inFrame = true;
    for (auto& list : r.submitted) list.clear();
    r.lights.clear();
    r.uiVertices.clear();
    r.uiBatches.clear();
    // The counters of the last frame are lost here, so lastFrame() has to be read between endFrame
    // and the next beginFrame.
    r.counters = {};
    ++r.frameNumber;
    r.casters.clear();
    r.skinnedSubmitted.clear();
    r.skinnedBones.clear();
    // Projection times view gives planes in world space, where model matrices place the meshes. It
    // is worked out before any submission of the frame.
    r.frustum = frustumOf(camera.projection * camera.view);
}

// Cuts large boxes and planes into a grid of smaller ones, each submitted as a mesh of its own,
// because the quality level limits lights per mesh: a long floor taken whole would have to share
// one short list. Round shapes go in whole, as scaled copies of them don't tile.
void Renderer::submitMesh(PrimitiveKind kind, const Mat4& model, Color color, bool emissive, float rim,
                          Material material) {
    if (kind == PrimitiveKind::Count) return;
    if (kind == PrimitiveKind::Box || kind == PrimitiveKind::Plane) {
        // Pieces along each of the shape's own axes; the outer faces of the pieces tile its faces.
        int pieces[3];
        for (int axis = 0; axis < 3; ++axis) {
            // Column `axis` of the matrix is where the shape's unit edge ends up, so its length is
            // the side's size in the world, whatever the rotation.
            const float length = Vec3{model.at(0, axis), model.at(1, axis), model.at(2, axis)}.length();
            // Rounded up, so a side 2.5 pieces long gets 3 slightly shorter ones. A side of length
            // 0 still gets one, and past the cap the pieces grow longer instead of more numerous.
            pieces[axis] = std::clamp(static_cast<int>(std::ceil(length / kPieceMeters)), 1, kMaxPiecesPerAxis);
        }
        // A plane has no thickness, but its matrix may still scale y; cutting along y would stack
        // copies of it at several heights.
        if (kind == PrimitiveKind::Plane) pieces[1] = 1;
        if (pieces[0] * pieces[1] * pieces[2] > 1) {
            const Vec3 size{1.0f / static_cast<float>(pieces[0]), 1.0f / static_cast<float>(pieces[1]),
                            1.0f / static_cast<float>(pieces[2])};
            for (int i = 0; i < pieces[0]; ++i)
                for (int j = 0; j < pieces[1]; ++j)
                    for (int k = 0; k < pieces[2]; ++k) {
                        // Centre of the piece within the unit shape, which runs from -0.5 to 0.5.
                        // With 4 pieces the size is 0.25 and the centres are -0.375, -0.125, 0.125
                        // and 0.375; with one piece it is 0.
                        const Vec3 offset{(static_cast<float>(i) + 0.5f) * size.x - 0.5f,
                                          (static_cast<float>(j) + 0.5f) * size.y - 0.5f,
                                          (static_cast<float>(k) + 0.5f) * size.z - 0.5f};
                        // The piece is placed inside the unit shape first and the model applied
                        // after, so the pieces turn, stretch and move together as the whole would.
                        impl_->submitPiece(kind, model * Mat4::trs(offset, Quat{}, size), color, emissive, rim,
                                           material);
                    }
            return;
        }
    }
    impl_->submitPiece(kind, model, color, emissive, rim, material);
}

void Renderer::submitLight(const Light& light) {
    // Such a light would add nothing, and dropping it here keeps it from taking a place among the
    // limited number.
    if (light.rangeMeters <= 0.0f || light.intensity <= 0.0f) return;
    impl_->lights.push_back(light);
}

void Renderer::endFrame() {
    Impl& r = *impl_;
    if (!r.inFrame) {
        log::warning("render: endFrame without beginFrame");
        return;
    }
    r.inFrame = false;
    r.collectGpuTimes();
    r.beginPass(r.passSections.lights);
    // Choosing comes before the shadow maps, and those before the scene that reads them.
    r.chooseLights();
    r.endPass();
    r.beginPass(r.passSections.shadows);
    r.drawShadows();
    r.endPass();
    // Occlusion reads the depth of the finished scene and scaling stretches it, so both need a
    // texture to read from; otherwise the extra full-screen copy is saved.
    const bool offscreen = r.occlusionOn || r.renderScale() != 1.0f;
    if (!offscreen) {
        r.drawScene(0, r.width, r.height);
    } else if (r.ensureTargets()) {
        r.drawScene(r.sceneFbo, r.viewWidth, r.viewHeight);
        r.counters.ambientOcclusion = r.occlusionOn;
        if (r.occlusionOn) {
            r.beginPass(r.passSections.occlusion);
            r.drawOcclusion();
            r.endPass();
        }
        r.beginPass(r.passSections.finish);
        r.drawComposite(r.occlusionOn);
        r.endPass();
    } else {
        // Without targets the 3D image is skipped, but the window is still cleared to the camera's
        // colour so no stale picture shows, and the UI is drawn over it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, r.width, r.height);
        glClearColor(r.camera.clearColor.r, r.camera.clearColor.g, r.camera.clearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    r.beginPass(r.passSections.ui);
    r.drawUi();
    r.endPass();
    // Waits until drawUi is done, so no text texture is released while this frame may still draw
    // it.
    r.text->evictUnused(r.frameNumber);
    r.checkGlErrors();

    auto now = std::chrono::steady_clock::now();
    // Measures from the end of one frame to the end of the next, so time spent outside the
    // renderer counts too. The first frame has nothing to measure from and is left out. The
    // interval goes in as milliseconds, the time stamp as seconds.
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
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    GLenum e = glGetError();
    if (e != GL_NO_ERROR) {
        log::error("render: reading pixels failed with GL error " + std::to_string(e));
        // The empty image is the failure sign that saveScreenshotPng tests for.
        return {};
    }
    // GL rows run bottom to top.
    const size_t row = static_cast<size_t>(img.width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from the outside in, up to half the height. With 5 rows, 0 trades with 4 and 1
    // with 3, while row 2 is already in place.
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
    if (img.empty()) return false;
    if (!writePngFile(path, img)) return false;
    log::info("screenshot saved: " + path);
    return true;
}

void Renderer::setProfiler(FrameProfiler* profiler) { impl_->setProfiler(profiler); }
const RenderCounters& Renderer::lastFrame() const { return impl_->counters; }
double Renderer::materialGenerationMilliseconds() const { return impl_->materialMilliseconds; }
FrameStats& Renderer::frameStats() { return impl_->stats; }
size_t Renderer::cachedTextCount() const { return impl_->text->size(); }

}  // namespace mc
