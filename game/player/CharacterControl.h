#pragma once
// CharacterControl: the player's body. Every frame it walks the body by the joystick direction
// (RunAxis), applies gravity, turns the body and pitches the camera by the look drag (LookAxis),
// and switches the walking indication of the weapon and crosshairs and the footstep sounds.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_components.h"
#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"

namespace mc {

class CharacterControl : public Component {
    MC_COMPONENT(CharacterControl)
public:
    float walkingSpeed = 7.5f;
    float runningSpeed = 11.5f;
    float gravity = 20.0f;
    Ref<Camera> playerCamera;
    float lookSpeed = 2.0f;    // degrees per pixel of drag
    float lookXLimit = 45.0f;  // degrees of pitch either way
    Vec2 RunAxis;
    Vec2 LookAxis;
    bool canMove = true;
    Ref<Animator> GunAnim;
    Ref<Animator> RiffleCrosshairAnim;
    Ref<Animator> ShotgunCrosshairAnim;
    Ref<GameObject> FootStepAsphalt;
    Ref<GameObject> FootStepWater;
    bool waterbool = false;
    // Whether "water" zones wet the footsteps. The second district's only "water" zone is its
    // loose manhole (the tag is how that scene names the sewer's door), on a dry street, so its
    // level script turns this off.
    bool wadesInWaterZones = true;
    Ref<Text> SensivityText;

    void start() override;
    void update() override;
    void onTriggerStay(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;

    void SenArt();
    void SenEks();

    Vec3 moveDirectionNow() const { return moveDirection; }
    float pitchDegrees() const { return rotationX; }

private:
    void showWalking(bool walking);

    Ref<CharacterController> characterController;
    Vec3 moveDirection;
    float rotationX = 0.0f;
};

}  // namespace mc
