#pragma once
// SimpleFpsController: our small first-person controller for the second kind of rig. It walks its
// CharacterController with the keyboard or a gamepad's left stick and turns by `lookInput`, a
// drag in pixels (x right, y up) that LookAxisCH fills every frame from a look field.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_components.h"

namespace mc {

class SimpleFpsController : public Component {
    MC_COMPONENT(SimpleFpsController)
public:
    float walkSpeed = 5.0f;
    float runSpeed = 9.0f;
    float gravity = 20.0f;
    float horizontalSensitivity = 2.0f;  // degrees of yaw per pixel of lookInput
    float verticalSensitivity = 2.0f;    // degrees of pitch per pixel of lookInput
    float verticalClamp = 80.0f;         // degrees either way
    Ref<GameObject> cameraObject;
    Vec2 lookInput;

    void update() override;

    float yawDegrees() const { return yaw_; }
    float pitchDegrees() const { return pitch_; }

private:
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    bool yawRead_ = false;
    float fallSpeed_ = 0.0f;
};

}  // namespace mc
