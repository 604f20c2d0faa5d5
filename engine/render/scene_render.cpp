/*
 * Publishes the drawing components' fields for scene files and turns a scene into one frame of
 * renderer calls. The strings that the describe functions permit are translated later, while
 * drawing, into the renderer's enums. Each frame first applies the quality and scale settings,
 * then picks a camera, opens the frame with its view, submits live meshes and lights, runs the
 * overlay and closes the frame. Without a live camera the frame is still opened and closed, but no
 * mesh or light goes in. The time of the previous render call is kept between frames to steer the
 * dynamic render scale.
 */
#include "engine/render/scene_render.h"

#include <cstdint>
#include <vector>

#include "engine/core/app_services.h"
#include "engine/core/scene.h"
#include "engine/render/material_textures.h"
#include "engine/render/renderer.h"

namespace mc {

void Camera::describe(Schema<Camera>& s) {
    s.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("background", &Camera::background)
        .field("ambient", &Camera::ambient)
        .field("fog", &Camera::fog)
        .oneOf({"none", "linear", "exponential"})
        .field("fogColor", &Camera::fogColor)
        .field("fogStart", &Camera::fogStart)
        .field("fogEnd", &Camera::fogEnd)
        .field("fogDensity", &Camera::fogDensity)
        .field("brightness", &Camera::brightness);
}

void MeshRenderer::describe(Schema<MeshRenderer>& s) {
    // The permitted names are copied from kMaterialNames, so a name added to that table is
    // accepted here without a second list to keep in step.
    std::vector<std::string> materials(kMaterialNames.begin(), kMaterialNames.end());
    s.field("shape", &MeshRenderer::shape)
        .oneOf({"box", "sphere", "capsule", "cylinder", "plane"})
        .field("color", &MeshRenderer::color)
        .field("emissive", &MeshRenderer::emissive)
        .field("rim", &MeshRenderer::rim)
        .field("material", &MeshRenderer::material)
        .oneOf(std::move(materials));
}

void LightSource::describe(Schema<LightSource>& s) {
    s.field("kind", &LightSource::kind)
        .oneOf({"point", "spot"})
        .field("color", &LightSource::color)
        .field("intensity", &LightSource::intensity)
        .field("range", &LightSource::range)
        .field("spotAngle", &LightSource::spotAngle)
        .field("coneSoftness", &LightSource::coneSoftness)
        .field("castShadows", &LightSource::castShadows)
        .field("shadowNear", &LightSource::shadowNear);
}

// There are no fields to describe: being live on the camera's object is the whole setting, and
// render reads just that.
void AmbientOcclusion::describe(Schema<AmbientOcclusion>&) {}

void registerRenderComponents() {
    Registry& r = Registry::instance();
    r.add<Camera>();
    r.add<MeshRenderer>();
    r.add<LightSource>();
    r.add<AmbientOcclusion>();
}

namespace {

// The comparison is exact, and whatever matches none of the four names becomes a box, so both
// "box" and a misspelt "Sphere" give PrimitiveKind::Box.
PrimitiveKind primitiveOf(const std::string& shape) {
    if (shape == "sphere") return PrimitiveKind::Sphere;
    if (shape == "capsule") return PrimitiveKind::Capsule;
    if (shape == "cylinder") return PrimitiveKind::Cylinder;
    if (shape == "plane") return PrimitiveKind::Plane;
    return PrimitiveKind::Box;
}

CameraView viewOf(const Camera& cam, float aspect) {
    CameraView v;
    const Transform& t = cam.transform();
    Vec3 eye = t.position();
    v.position = eye;
    // The world is left-handed (x right, y up, z forward, as the scenes are written); the view
    // mirrors it into GL's right-handed eye space, looking down -z.
    v.view = Mat4::view(eye, t.right(), t.up(), t.forward());
    // The field of view is kept in degrees and converted here: 60 becomes about 1.047 radians. The
    // aspect is width over height.
    v.projection = Mat4::perspective(cam.fieldOfView * kDegToRad, aspect, cam.nearClip, cam.farClip);
    v.clearColor = cam.background;
    v.ambient = cam.ambient;
    v.brightness = cam.brightness;
    v.fog.color = cam.fogColor;
    v.fog.startDistance = cam.fogStart;
    v.fog.endDistance = cam.fogEnd;
    v.fog.density = cam.fogDensity;
    // A string other than the two named here turns fog off; the distances and the density are
    // copied whatever the mode.
    v.fog.mode = cam.fog == "linear"        ? FogMode::Linear
                 : cam.fog == "exponential" ? FogMode::Exponential
                                            : FogMode::None;
    return v;
}

}  // namespace

void SceneRenderer::render(Scene& scene) {
    // Quality levels are the game's settings; the renderer follows them from the next frame.
    if (hasRuntime()) renderer_.setQualityLevel(app().qualityLevel());
    if (hasRuntime()) followRenderScale(app().renderScalePercent(), app().targetFrameRate());
    Camera* camera = nullptr;
    scene.forEachObject([&](GameObject& o) {
        // The walk goes on after a camera is found, so this test is what makes the first live one
        // win over later ones.
        if (camera) return;
        if (auto* c = o.getComponent<Camera>(); c && c->isLive()) camera = c;
    });
    // A height of 0 is taken as 1, which keeps the division defined.
    float aspect = static_cast<float>(renderer_.width()) / static_cast<float>(std::max(1, renderer_.height()));
    CameraView view;
    bool occlusion = false;
    if (camera) {
        view = viewOf(*camera, aspect);
        // The effect counts only on the drawing camera's own object. A missing or disabled
        // component sends false, so switching it off takes effect in the same frame.
        auto* ao = camera->gameObject().getComponent<AmbientOcclusion>();
        occlusion = ao && ao->isLive();
    }
    renderer_.setAmbientOcclusion(occlusion);
    renderer_.beginFrame(view);
    if (camera) {
        scene.forEachObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components()) {
                // Each component is tested by itself, so an object can have one light off while
                // its mesh still draws.
                if (!c->isLive()) continue;
                if (auto* m = componentAs<MeshRenderer>(c.get())) {
                    // The view mirrors the world; the primitives are symmetric in x, so mirroring
                    // each one in its own x keeps its faces' winding as the renderer expects.
                    static const Mat4 kMirrorX = Mat4::trs({}, {}, {-1.0f, 1.0f, 1.0f});
                    renderer_.submitMesh(primitiveOf(m->shape), o.transform.localToWorld() * kMirrorX, m->color,
                                         m->emissive, m->rim, materialNamed(m->material).value_or(Material::Plain));
                } else if (auto* l = componentAs<LightSource>(c.get())) {
                    Vec3 p = o.transform.position();
                    // Kinds other than "spot" shine as point lights, for which direction and
                    // spotAngle are not used.
                    Light light = l->kind == "spot" ? Light::spot(p, o.transform.forward(), l->color, l->intensity,
                                                                  l->range, l->spotAngle)
                                                    : Light::point(p, l->color, l->intensity, l->range);
                    light.coneSoftness = l->coneSoftness;
                    light.castsShadows = l->castShadows;
                    light.shadowNearMeters = l->shadowNear;
                    // The component's address tells its shadow map apart while it lives.
                    light.shadowId = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(l) >> 3);
                    renderer_.submitLight(light);
                }
            }
        });
    }
    // The overlay runs with or without a camera, and before endFrame, so what it adds belongs to
    // this frame.
    if (overlay) overlay(scene);
    renderer_.endFrame();
}

void SceneRenderer::followRenderScale(int percent, int targetFrameRate) {
    const auto now = std::chrono::steady_clock::now();
    // This is the time from one call to the next, so it covers the whole frame and not just the
    // drawing. On the first call lastRender_ holds no real time, and `measured` keeps that value
    // out of the statistics.
    const double milliseconds = std::chrono::duration<double, std::milli>(now - lastRender_).count();
    const bool measured = haveLastRender_;
    lastRender_ = now;
    haveLastRender_ = true;
    if (percent != AppServices::kDynamicRenderScale) {
        // The clock above is updated in fixed mode too, so a later switch to dynamic scaling
        // starts from a reset state and a true single-frame time.
        dynamic_.reset();
        // At 100 % the quality level's own scale holds (the fastest level draws at 75 %).
        renderer_.setRenderScale(percent >= 100 ? 0.0f : static_cast<float>(percent) / 100.0f);
        return;
    }
    // The target is a frame time in milliseconds: 60 frames a second gives about 16.7, 30 gives
    // about 33.3. A rate of zero or less counts as 60.
    dynamic_.setTarget(1000.0 / (targetFrameRate > 0 ? targetFrameRate : 60));
    if (measured) dynamic_.addFrame(milliseconds);
    renderer_.setRenderScale(dynamic_.scale());
}

}  // namespace mc
