#pragma once
// The player's flashlight: a spot light held a little left of the camera, with a soft cone and
// shadows, that sways as the player walks. F, the gamepad's top face button or the HUD button
// (FlashlightVoid) switch it. The player's choice is kept under the key "flashlight" (1 on, 0 off);
// until there is one it is on in dark scenes, those whose camera ambient is darker than
// darkAmbientBelow.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"
#include "game/localisation/DilNumber.h"

namespace mc {

inline constexpr const char* kFlashlightKey = "flashlight";

class Flashlight : public Component {
    MC_COMPONENT(Flashlight)
public:
    Ref<LightSource> beam;     // a spot on this object; switched and swayed here
    Ref<Camera> view;          // whose ambient says whether the scene is dark
    Ref<UiImage> buttonImage;  // the HUD button: brighter while the light is on
    Ref<Text> buttonLabel;
    Ref<DilNumber> DNS;
    float darkAmbientBelow = 0.12f;  // brightness (0..1) of the ambient below which it starts on
    float swayDegrees = 1.4f;        // sideways swing at walking pace
    float bobDegrees = 0.8f;         // dip of each step
    float stepsPerMetre = 0.75f;
    Color buttonOn{0.55f, 0.5f, 0.3f, 0.75f};
    Color buttonOff{0.16f, 0.14f, 0.1f, 0.6f};

    bool on = false;

    void start() override;
    void update() override;
    void lateUpdate() override;
    void FlashlightVoid();
    void setOn(bool lit);

private:
    Vec3 restEuler_;
    Vec3 lastPosition_;
    bool havePosition_ = false;
    float phase_ = 0.0f;
    float walk_ = 0.0f;  // 0 standing .. 1 walking, eased
};

}  // namespace mc
