#pragma once
// The scene components of drawing, and the system that draws a scene with them.
//
// The first live Camera in scene order draws; a cutscene switches cameras by switching their
// objects. A MeshRenderer draws a unit primitive through its object's transform (the scale is
// the size). A LightSource is a scene object and lights only while live. AmbientOcclusion on the camera
// is the switchable screen-space effect.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

namespace mc {

class Renderer;

class Camera : public Component {
    MC_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 300.0f;
    Color background{0.02f, 0.02f, 0.03f, 1.0f};
    Color ambient{0.12f, 0.12f, 0.14f, 1.0f};
    std::string fog = "none";  // none | linear | exponential
    Color fogColor{0.05f, 0.05f, 0.06f, 1.0f};
    float fogStart = 5.0f;
    float fogEnd = 60.0f;
    float fogDensity = 0.04f;
    float brightness = 1.0f;  // lifts dark colours (a player's setting); 1 shows the scene as lit
};

class MeshRenderer : public Component {
    MC_COMPONENT(MeshRenderer)
public:
    std::string shape = "box";  // box | sphere | capsule | cylinder | plane
    Color color{0.6f, 0.6f, 0.6f, 1.0f};
    bool emissive = false;      // shows its colour unlit (signs, lamps, screens)
    float rim = 0.0f;           // a faint light on its silhouette's edges (mutants in the dark)
};

class LightSource : public Component {
    MC_COMPONENT(LightSource)
public:
    std::string kind = "point";  // point | spot (spots shine along the object's forward)
    Color color{1.0f, 0.95f, 0.85f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 40.0f;
};

// The camera's ambient-occlusion effect: on while the component is enabled.
class AmbientOcclusion : public Component {
    MC_COMPONENT(AmbientOcclusion)
};

void registerRenderComponents();

// Draws the scene's first live camera view, its meshes and lights, then whatever `overlay` adds
// (the UI), and keeps the frame-time statistics.
class SceneRenderer : public EngineSystem {
public:
    explicit SceneRenderer(Renderer& renderer) : renderer_(renderer) {}
    void render(Scene& scene) override;
    std::function<void(Scene&)> overlay;

private:
    Renderer& renderer_;
};

}  // namespace mc
