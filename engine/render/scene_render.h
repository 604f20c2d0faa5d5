#pragma once
// The scene components of drawing, and the system that draws a scene with them.
//
// The first live Camera in scene order draws; a cutscene switches cameras by switching their
// objects. A MeshRenderer draws a unit primitive through its object's transform (the scale is
// the size). A LightSource is a scene object and lights only while live. AmbientOcclusion on the camera
// is the switchable screen-space effect.
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/render/dynamic_resolution.h"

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

// Materials a MeshRenderer may name (scene files are checked against this list):
//
//   "plain"     the colour as it stands (the default)
//   "concrete"  grey blotches and pits, water stains          walls of yards, basements, pillars
//   "plaster"   smooth with faint relief and damp stains      inner walls, ceilings
//   "tiles"     30 cm tiles with dark grout                   bathrooms, kitchens, hospital floors
//   "wood"      planks with grain, along the texture's u      floors, doors, furniture, crates
//   "asphalt"   fine grit with lighter stones                 streets, yards
//   "metal"     brushed, a sharp highlight                    doors of safes, rails, lockers, guns
//   "rust"      steel scaled with orange rust                 barrels, old gates, sewer pipes
//   "cloth"     a fine weave                                  sofas, beds, curtains, clothes
//   "skin"      soft blotches and pores                       mutants, hands, faces
//
// The texture lies on the world's axes, so it keeps its size on boxes of any size; the mesh's
// colour tints it (a white colour shows the material's own greys).
class MeshRenderer : public Component {
    MC_COMPONENT(MeshRenderer)
public:
    std::string shape = "box";  // box | sphere | capsule | cylinder | plane
    Color color{0.6f, 0.6f, 0.6f, 1.0f};
    bool emissive = false;  // shows its colour unlit (signs, lamps, screens)
    float rim = 0.0f;       // a faint light on its silhouette's edges (mutants in the dark)
    std::string material = "plain";
};

class LightSource : public Component {
    MC_COMPONENT(LightSource)
public:
    std::string kind = "point";  // point | spot (spots shine along the object's forward)
    Color color{1.0f, 0.95f, 0.85f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 40.0f;
    float coneSoftness = 0.2f;  // share of a spot's cone over which its edge fades
    // A few lights of a scene may cast shadows (a street lamp, a ceiling lamp over the table).
    // Their maps are drawn again only when something moves in their reach, or at a low rate;
    // a point light's shadows fall downward. Casters nearer the light than shadowNear are left
    // out (the hand that holds a flashlight).
    bool castShadows = false;
    float shadowNear = 0.1f;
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
    const char* profileName() const override { return "draw"; }
    explicit SceneRenderer(Renderer& renderer) : renderer_(renderer) {}
    void render(Scene& scene) override;
    std::function<void(Scene&)> overlay;

private:
    // The render scale the settings ask for, or the one that holds the frame-time target.
    void followRenderScale(int percent, int targetFrameRate);

    Renderer& renderer_;
    DynamicResolution dynamic_;
    std::chrono::steady_clock::time_point lastRender_{};
    bool haveLastRender_ = false;
};

}  // namespace mc
