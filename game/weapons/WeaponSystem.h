#pragma once
// WeaponSystem: one firearm in the player's hand. While its object is active it aims a ray from
// `firePoint` every frame, tints the crosshair on a mutant, fires one shot per fire interval
// while the fire button is held, damages the mutant under the ray by the body part hit, kicks
// `camTransform`, and reloads from the reserve in the ammunition mirror (by hand or when the
// magazine runs dry; counts move on the first physics step after the reload time is over).
//
// Devices: the left mouse button while the pointer is locked and a gamepad's right trigger hold
// the fire button as the on-screen one does; R (or the gamepad's X) reloads. A press on an
// empty magazine clicks once.
//
// The mutant a shot reaches is the nearest ancestor of the hit collider that carries a Zombie
// (the root of the mutant prefab), so mutants may be grouped under plain objects in a level.
//
// Tuning, per weapon object in content/prefabs/player_rig.json (damage and capacity follow the
// stored weapon values; the lower body takes about two thirds, the head about two and a half
// times the upper-body damage). The kick turns the camera's pivot, so the view itself jumps by
// the drawn pitch (up) and yaw and eases back; the heavier the round, the harder the kick:
//   Deagle    damage 20, interval 0.30 s, range 60 m, 7 rounds, reload 1.4 s, kick 1.6-2.4 up, 0.5 aside
//   SMG .45   damage 10, interval 0.09 s, range 40 m, 35 rounds, reload 1.8 s, kick 0.5-0.9 up, 0.35 aside
//   Revolver  damage 42, interval 0.55 s, range 60 m, 6 rounds, reload 2.0 s, kick 2.6-3.6 up, 0.6 aside
//   Sawn-off  damage 51, interval 0.60 s, range 14 m, 2 rounds, reload 1.6 s, kick 3.5-5.0 up, 0.9 aside
//   Shotgun   damage 55, interval 0.85 s, range 20 m, 4 rounds, reload 2.4 s, kick 3.0-4.2 up, 0.8 aside
//   AKM       damage 22, interval 0.11 s, range 80 m, 30 rounds, reload 2.2 s, kick 0.9-1.4 up, 0.45 aside
//   M4        damage 19, interval 0.09 s, range 80 m, 30 rounds, reload 2.0 s, kick 0.7-1.1 up, 0.35 aside
//   LMG       damage 29, interval 0.10 s, range 80 m, 100 rounds, reload 3.5 s, kick 0.8-1.3 up, 0.5 aside
// Reload segments light up at even sevenths of the reload time; the equip sound follows the
// weapon's appearance by 0.25 s.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/look/ShotMarks.h"

namespace mc {

class WeaponSystem : public Component {
    MC_COMPONENT(WeaponSystem)
public:
    float damage = 20.0f;
    float damagealt = 14.0f;
    float damagehead = 50.0f;
    float minX = -0.6f, maxX = 0.6f;  // yaw kick, degrees
    float minY = 1.0f, maxY = 2.0f;   // pitch kick, degrees (upwards)
    Ref<GameObject> camTransform;
    float RHitMesafe = 60.0f;
    int32_t toplamSarjor = 7;
    int32_t sarjorSayi = 0;
    float atesZamani = 0.0f;
    float siradakiAtes = 0.3f;
    float reloadZaman = 1.4f;
    float reloadMaxZaman = 1.4f;
    bool ates = false;
    bool reload = false;
    bool atesBool = false;
    Ref<GameObject> shotDelayGO;
    Ref<AudioSource> sesKaynak;
    std::string fireSound = "shot_pistol";
    // Played once per press of the fire button on an empty magazine.
    std::string emptySound = "empty_click";
    float R1t = 1.2f, R2t = 1.0f, R3t = 0.8f, R4t = 0.6f, R5t = 0.4f, R6t = 0.2f, R7t = 0.0f;
    Ref<GameObject> R1, R2, R3, R4, R5, R6, R7;
    float EQt = 0.0f;
    float EQzaman = 0.25f;
    bool EQbool = false;
    Ref<AudioSource> seskaynak;
    std::string EQSound = "equip";
    Ref<Animator> gunAnim;
    // Shown for a few frames after each shot: an emissive flash with its light.
    Ref<GameObject> muzzleFlash;
    Ref<Text> mermiText, sarjorText;
    Ref<GameObject> firePoint;
    Ref<GameObject> MermiReklamButton;
    std::vector<Ref<GameObject>> Cross;
    bool CrossBool = true;
    Ref<UiImage> CrossRed;
    bool DeagleBool = false, Smg45Bool = false, RevolverBool = false, SawoffBool = false, ShotgunBool = false,
         M4Bool = false, AkmBool = false, LmgBool = false;
    Ref<AmmoPrefapScript> APS;
    Ref<ShotMarks> shotMarks;  // the marks and blood a round leaves where it lands

    static constexpr int kFlashFrames = 3;
    static inline const Color kCrossWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const Color kCrossOnTarget{106.0f / 255.0f, 0.0f, 0.0f, 1.0f};

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void FireButton() { atesBool = true; }
    void FireStopButton() { atesBool = false; }
    void FireVoidDown();
    void ReloadVoid() { reload = true; }
    void eqSoundVoid() { EQbool = true; }
    void Recoil();

    // The weapon's two counts in the mirror; null when the mirror or the weapon flag is missing.
    int32_t* loaded() const;
    int32_t* reserve() const;
    // What the aim ray of the latest frame found.
    GameObject* aimedObject() const { return hit_ ? hit_->object.get() : nullptr; }

private:
    struct AimHit {
        Ref<GameObject> object;
        std::string tag;
        Vec3 point, normal;
    };
    void readDevices();
    void showAmmunition();
    void runEquipSound();
    void aim();
    void showReloadProgress();
    void shoot();
    void completeReload();
    void setSegments(bool reloading);

    std::optional<AimHit> hit_;
    bool deviceHeld_ = false;
    bool dryClicked_ = false;  // this press has clicked on an empty magazine
    int flashFramesLeft_ = 0;
};

}  // namespace mc
