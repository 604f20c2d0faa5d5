/*
 * Drives the player's body from two inputs that MobileInput fills each frame, RunAxis and
 * LookAxis. An update walks and drops the body first and turns it afterwards, so a turn changes
 * the walking direction from the next frame on. The trigger callbacks only set waterbool, which
 * showWalking reads to choose the footstep sound, while SenArt and SenEks change the lookSpeed
 * that the turning uses.
 */
#include "game/player/CharacterControl.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "game/core/holds.h"

namespace mc {
namespace {

// Stream formatting keeps six significant digits and drops trailing zeros, so 2.0 shows as "2",
// and the small rounding errors of repeated 0.1 steps stay out of sight.
std::string plainDecimal(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void setBool(const Ref<Animator>& a, const char* name, bool value) {
    if (a) a->SetBool(name, value);
}

}  // namespace

void CharacterControl::describe(Schema<CharacterControl>& s) {
    s.field("walkingSpeed", &CharacterControl::walkingSpeed)
        .field("runningSpeed", &CharacterControl::runningSpeed)
        .field("gravity", &CharacterControl::gravity)
        .field("playerCamera", &CharacterControl::playerCamera)
        .field("lookSpeed", &CharacterControl::lookSpeed)
        .field("lookXLimit", &CharacterControl::lookXLimit)
        .field("RunAxis", &CharacterControl::RunAxis)
        .field("LookAxis", &CharacterControl::LookAxis)
        .field("canMove", &CharacterControl::canMove)
        .field("GunAnim", &CharacterControl::GunAnim)
        .field("RiffleCrosshairAnim", &CharacterControl::RiffleCrosshairAnim)
        .field("ShotgunCrosshairAnim", &CharacterControl::ShotgunCrosshairAnim)
        .field("FootStepAsphalt", &CharacterControl::FootStepAsphalt)
        .field("FootStepWater", &CharacterControl::FootStepWater)
        .field("waterbool", &CharacterControl::waterbool)
        .field("SensivityText", &CharacterControl::SensivityText)
        .handler("SenArt", &CharacterControl::SenArt)
        .handler("SenEks", &CharacterControl::SenEks);
}

void CharacterControl::start() {
    // Looked up once here; update tests it each frame, so a body without one still turns but stays
    // in place.
    characterController = gameObject().getComponent<CharacterController>();
    if (!characterController)
        log::error("CharacterControl on " + gameObject().path() +
                   " has no CharacterController beside it; the body cannot move");
}

// Leaves at most one of the two footstep objects active. It runs again on each walking frame, so
// stepping into or out of water swaps the sound without a stop.
void CharacterControl::showWalking(bool walking) {
    setBool(GunAnim, "hiz2", walking);
    setBool(RiffleCrosshairAnim, "hizch", walking);
    setBool(ShotgunCrosshairAnim, "hizch", walking);
    if (!walking) {
        setActive(FootStepAsphalt, false);
        setActive(FootStepWater, false);
    } else if (waterbool) {
        setActive(FootStepWater, true);
        setActive(FootStepAsphalt, false);
    } else {
        setActive(FootStepAsphalt, true);
        setActive(FootStepWater, false);
    }
}

void CharacterControl::update() {
    if (SensivityText) SensivityText->text = plainDecimal(lookSpeed);

    Vec3 forward = transform().forward();
    Vec3 right = transform().right();
    float speed = frameInput().isDown(Key::LeftShift) ? runningSpeed : walkingSpeed;
    // Under a hold the body still falls and settles, but neither walks nor turns.
    bool steered = canMove && !playerInputHeld();
    // With walkingSpeed 7.5, a push of 0.02 gives 0.15, inside the band that keeps the last
    // indication; a push of 0.5 gives 3.75 and shows walking.
    float forwardSpeed = steered ? speed * RunAxis.y : 0.0f;
    float sideSpeed = steered ? speed * RunAxis.x : 0.0f;
    moveDirection.x = forward.x * forwardSpeed + right.x * sideSpeed;
    moveDirection.z = forward.z * forwardSpeed + right.z * sideSpeed;

    // Between 0.1 and 0.3 the indication keeps what it was, so easing off does not flicker it.
    if (forwardSpeed > 0.3f || forwardSpeed < 0.0f)
        showWalking(true);
    else if (forwardSpeed <= 0.1f)
        showWalking(false);

    // Gravity adds to the speed here, and Move turns speed into distance, hence deltaTime in both
    // lines: at gravity 20, a 0.02 s frame adds 0.4 to the fall speed.
    if (characterController && !characterController->isGrounded()) moveDirection.y -= gravity * Time::deltaTime;
    if (characterController) characterController->Move(moveDirection * Time::deltaTime);

    if (steered) {
        // A drag up lowers rotationX, which tilts the view up: 20 pixels at lookSpeed 0.5 take it
        // from 0 to -10 degrees.
        rotationX = std::clamp(rotationX - LookAxis.y * lookSpeed, -lookXLimit, lookXLimit);
        if (playerCamera)
            playerCamera->transform().localRotation = Quat::axisAngle({1.0f, 0.0f, 0.0f}, rotationX * kDegToRad);
        // The yaw is multiplied onto the current rotation, so normalizing keeps rounding errors
        // from building up over many frames.
        transform().localRotation =
            (transform().localRotation * Quat::axisAngle({0.0f, 1.0f, 0.0f}, LookAxis.x * lookSpeed * kDegToRad))
                .normalized();
    }
}

void CharacterControl::onTriggerStay(const Contact& contact) {
    if (contact.tag() == "water" && wadesInWaterZones) waterbool = true;
}

void CharacterControl::onTriggerExit(const Contact& contact) {
    if (contact.tag() == "water") waterbool = false;
}

// The limit is tested before the step, so a press at 0.95 still goes to about 1.05, and from 1
// upwards a press changes nothing.
void CharacterControl::SenArt() {
    if (lookSpeed < 1.0f) lookSpeed += 0.1f;
}

void CharacterControl::SenEks() {
    if (lookSpeed > 0.1f) lookSpeed -= 0.1f;
}

}  // namespace mc
