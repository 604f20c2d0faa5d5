/*
 * Turns the body and camera from lookInput, then walks and drops the body through its
 * CharacterController. Yaw and pitch are kept as angles and the rotations rebuilt from them each
 * frame, so turns made elsewhere to the body are overwritten.
 */
#include "game/player/SimpleFpsController.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "game/core/holds.h"
#include "game/player/desktop_input.h"

namespace mc {

void SimpleFpsController::describe(Schema<SimpleFpsController>& s) {
    s.field("walkSpeed", &SimpleFpsController::walkSpeed)
        .field("runSpeed", &SimpleFpsController::runSpeed)
        .field("gravity", &SimpleFpsController::gravity)
        .field("horizontalSensitivity", &SimpleFpsController::horizontalSensitivity)
        .field("verticalSensitivity", &SimpleFpsController::verticalSensitivity)
        .field("verticalClamp", &SimpleFpsController::verticalClamp)
        .field("cameraObject", &SimpleFpsController::cameraObject)
        .field("lookInput", &SimpleFpsController::lookInput);
}

void SimpleFpsController::update() {
    // Read on the first update, since starting yaw_ from 0 would snap the body away from its
    // placed facing.
    if (!yawRead_) {
        yaw_ = transform().localEulerDegrees().y;  // the spawn's facing
        yawRead_ = true;
    }
    bool steered = !playerInputHeld();
    Vec2 look = steered ? lookInput : Vec2{};
    yaw_ += look.x * horizontalSensitivity;
    // At sensitivity 2, a 50 pixel drag up asks for 100 degrees and stops at the clamp of 80.
    pitch_ = std::clamp(pitch_ + look.y * verticalSensitivity, -verticalClamp, verticalClamp);
    transform().localRotation = Quat::axisAngle({0.0f, 1.0f, 0.0f}, yaw_ * kDegToRad);
    // Pitch up is positive here; a positive rotation about x tilts the view down.
    if (cameraObject) cameraObject->transform.localRotation = Quat::axisAngle({1.0f, 0.0f, 0.0f}, -pitch_ * kDegToRad);

    auto* cc = gameObject().getComponent<CharacterController>();
    if (!cc) return;
    const InputState& in = frameInput();
    Vec2 axis = steered ? desktopMoveAxis(in) : Vec2{};
    float speed = in.isDown(Key::LeftShift) ? runSpeed : walkSpeed;
    Vec3 walk = (transform().forward() * axis.y + transform().right() * axis.x) * speed;
    // On the ground a steady -2 keeps pressing the body down; once off it, the fall speeds up from
    // there, to -2.4 after 0.02 s at gravity 20.
    fallSpeed_ = cc->isGrounded() ? -2.0f : fallSpeed_ - gravity * Time::deltaTime;
    cc->Move(Vec3{walk.x, fallSpeed_, walk.z} * Time::deltaTime);
}

}  // namespace mc
