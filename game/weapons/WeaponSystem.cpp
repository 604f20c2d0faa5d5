/*
 * Turns the trigger's state into shots, hits and reloads for one weapon. The order inside update()
 * matters: devices set atesBool, an empty magazine asks for a reload, aim() refreshes hit_, and
 * only then is the trigger tried, so a shot lands where this frame's ray did. A reload is split in
 * two: update() runs reloadZaman down and fixedUpdate() moves the rounds once it is spent. The
 * counts themselves live in APS and are changed through the pointers from loaded() and reserve().
 */
#include "game/weapons/WeaponSystem.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/physics_system.h"
#include "game/core/holds.h"
#include "game/enemies/Zombie.h"
#include "game/levels/level_mechanics.h"
#include "game/player/window_hooks.h"

namespace mc {
namespace {

// The comparison is strict, so a trigger at exactly 0.5 is still released.
constexpr float kTriggerHeld = 0.5f;

// shoot() chooses the damage by these same three tags; a new body part needs an entry in both
// places.
bool isMutantTag(const std::string& tag) { return tag == "zombie" || tag == "zombiealt" || tag == "ZombieHead"; }

}  // namespace

// sesKaynak and seskaynak differ only in case but are two separate sources: the first plays shots
// and empty clicks, the second the equip sound.
void WeaponSystem::describe(Schema<WeaponSystem>& s) {
    s.field("damage", &WeaponSystem::damage)
        .field("damagealt", &WeaponSystem::damagealt)
        .field("damagehead", &WeaponSystem::damagehead)
        .field("minX", &WeaponSystem::minX)
        .field("maxX", &WeaponSystem::maxX)
        .field("minY", &WeaponSystem::minY)
        .field("maxY", &WeaponSystem::maxY)
        .field("camTransform", &WeaponSystem::camTransform)
        .field("RHitMesafe", &WeaponSystem::RHitMesafe)
        .field("toplamSarjor", &WeaponSystem::toplamSarjor)
        .field("sarjorSayi", &WeaponSystem::sarjorSayi)
        .field("atesZamani", &WeaponSystem::atesZamani)
        .field("siradakiAtes", &WeaponSystem::siradakiAtes)
        .field("reloadZaman", &WeaponSystem::reloadZaman)
        .field("reloadMaxZaman", &WeaponSystem::reloadMaxZaman)
        .field("ates", &WeaponSystem::ates)
        .field("reload", &WeaponSystem::reload)
        .field("atesBool", &WeaponSystem::atesBool)
        .field("shotDelayGO", &WeaponSystem::shotDelayGO)
        .field("sesKaynak", &WeaponSystem::sesKaynak)
        .field("fireSound", &WeaponSystem::fireSound)
        .field("emptySound", &WeaponSystem::emptySound)
        .field("R1t", &WeaponSystem::R1t)
        .field("R2t", &WeaponSystem::R2t)
        .field("R3t", &WeaponSystem::R3t)
        .field("R4t", &WeaponSystem::R4t)
        .field("R5t", &WeaponSystem::R5t)
        .field("R6t", &WeaponSystem::R6t)
        .field("R7t", &WeaponSystem::R7t)
        .field("R1", &WeaponSystem::R1)
        .field("R2", &WeaponSystem::R2)
        .field("R3", &WeaponSystem::R3)
        .field("R4", &WeaponSystem::R4)
        .field("R5", &WeaponSystem::R5)
        .field("R6", &WeaponSystem::R6)
        .field("R7", &WeaponSystem::R7)
        .field("EQt", &WeaponSystem::EQt)
        .field("EQzaman", &WeaponSystem::EQzaman)
        .field("EQbool", &WeaponSystem::EQbool)
        .field("seskaynak", &WeaponSystem::seskaynak)
        .field("EQSound", &WeaponSystem::EQSound)
        .field("gunAnim", &WeaponSystem::gunAnim)
        .field("muzzleFlash", &WeaponSystem::muzzleFlash)
        .field("mermiText", &WeaponSystem::mermiText)
        .field("sarjorText", &WeaponSystem::sarjorText)
        .field("firePoint", &WeaponSystem::firePoint)
        .field("MermiReklamButton", &WeaponSystem::MermiReklamButton)
        .field("Cross", &WeaponSystem::Cross)
        .field("CrossBool", &WeaponSystem::CrossBool)
        .field("CrossRed", &WeaponSystem::CrossRed)
        .field("DeagleBool", &WeaponSystem::DeagleBool)
        .field("Smg45Bool", &WeaponSystem::Smg45Bool)
        .field("RevolverBool", &WeaponSystem::RevolverBool)
        .field("SawoffBool", &WeaponSystem::SawoffBool)
        .field("ShotgunBool", &WeaponSystem::ShotgunBool)
        .field("M4Bool", &WeaponSystem::M4Bool)
        .field("AkmBool", &WeaponSystem::AkmBool)
        .field("LmgBool", &WeaponSystem::LmgBool)
        .field("APS", &WeaponSystem::APS)
        .field("shotMarks", &WeaponSystem::shotMarks)
        .handler("FireButton", &WeaponSystem::FireButton)
        .handler("FireStopButton", &WeaponSystem::FireStopButton)
        .handler("FireVoidDown", &WeaponSystem::FireVoidDown)
        .handler("ReloadVoid", &WeaponSystem::ReloadVoid)
        .handler("eqSoundVoid", &WeaponSystem::eqSoundVoid)
        .handler("Recoil", &WeaponSystem::Recoil);
}

// Points into the mirror, so a write through it changes the stored count. The first flag set wins:
// with DeagleBool and M4Bool both true the result is DeagleBullet.
int32_t* WeaponSystem::loaded() const {
    AmmoPrefapScript* a = APS.get();
    if (!a) return nullptr;
    if (DeagleBool) return &a->DeagleBullet;
    if (Smg45Bool) return &a->Smg45Bullet;
    if (RevolverBool) return &a->RevolverBullet;
    if (SawoffBool) return &a->SawoffBullet;
    if (ShotgunBool) return &a->ShotgunBullet;
    if (M4Bool) return &a->M4Bullet;
    if (AkmBool) return &a->AkmBullet;
    if (LmgBool) return &a->LmgBullet;
    return nullptr;
}

// Tests the flags in the same order as loaded(); a different order could pair one weapon's
// magazine with another's reserve.
int32_t* WeaponSystem::reserve() const {
    AmmoPrefapScript* a = APS.get();
    if (!a) return nullptr;
    if (DeagleBool) return &a->DeagleMagazine;
    if (Smg45Bool) return &a->Smg45Magazine;
    if (RevolverBool) return &a->RevolverMagazine;
    if (SawoffBool) return &a->SawoffMagazine;
    if (ShotgunBool) return &a->ShotgunMagazine;
    if (M4Bool) return &a->M4Magazine;
    if (AkmBool) return &a->AkmMagazine;
    if (LmgBool) return &a->LmgMagazine;
    return nullptr;
}

void WeaponSystem::start() {
    if (!loaded()) log::error(gameObject().path() + ": WeaponSystem has no ammunition mirror or no weapon flag set");
    if (!firePoint) log::error(gameObject().path() + ": WeaponSystem has no firePoint; it cannot aim");
    if (CrossBool) {
        // The two sizes are checked separately, so a list with no entry or just one is accepted.
        if (Cross.size() > 0) setActive(Cross[0], true);
        if (Cross.size() > 1) setActive(Cross[1], false);
    }
    // Starts the equip sound's delay, which runEquipSound() counts from here.
    EQbool = true;
    reloadZaman = reloadMaxZaman;
}

void WeaponSystem::update() {
    // Counted down before the trigger is tried, so a shot fired in this update gets its full
    // count: 3 goes to 2, 1 and 0 over the next three updates, and the flash goes off on the
    // third.
    if (flashFramesLeft_ > 0 && --flashFramesLeft_ == 0) setActive(muzzleFlash, false);
    readDevices();
    showAmmunition();
    runEquipSound();
    aim();
    showReloadProgress();
    // Held (a conversation, the loading screen): the trigger stays down but nothing fires.
    if (atesBool && !playerInputHeld())
        FireVoidDown();
    else
        dryClicked_ = false;
}

// The desktop and gamepad fire buttons press and release the on-screen one, so either may end
// a burst the other began.
void WeaponSystem::readDevices() {
    const InputState& in = frameInput();
    // A quick click can go down and up between two frames: it still fires its one shot.
    bool mouse = in.isDown(MouseButton::Left) || in.pressedThisFrame(MouseButton::Left);
    bool held = (mouse && pointerLocked()) || in.rightTrigger() > kTriggerHeld;
    // Only a change of the devices writes atesBool. Copying held on each frame would release the
    // on-screen button whenever the mouse is up.
    if (held != deviceHeld_) {
        atesBool = held;
        deviceHeld_ = held;
    }
    if ((in.pressedThisFrame(Key::R) || in.pressedThisFrame(GamepadButton::West)) && !playerInputHeld()) ReloadVoid();
}

void WeaponSystem::showAmmunition() {
    int32_t* l = loaded();
    int32_t* r = reserve();
    if (!l || !r) return;
    // With 0 loaded and 0 in reserve the button shows; 0 and 5, or 3 and 0, hide it.
    if (*l <= 0 && *r <= 0)
        setActive(MermiReklamButton, true);
    else if ((*l == 0 && *r > 0) || (*l > 0 && *r >= 0))
        setActive(MermiReklamButton, false);
    if (mermiText) mermiText->text = std::to_string(*l);
    if (sarjorText) sarjorText->text = std::to_string(*r);
    // Runs ahead of the trigger, so with rounds in reserve an empty magazine starts reloading and
    // gives no click in that frame. The click is left for when the reserve is empty too.
    if (*l <= 0) {
        if (*r >= 1) reload = true;
        ates = false;
    }
}

void WeaponSystem::runEquipSound() {
    if (EQbool) EQt += Time::deltaTime;
    // Clearing both values makes the sound play once per request, and the next eqSoundVoid() waits
    // the full EQzaman again.
    if (EQt >= EQzaman) {
        if (seskaynak) seskaynak->PlayOneShot(EQSound);
        EQt = 0.0f;
        EQbool = false;
    }
}

void WeaponSystem::aim() {
    // Cleared first, so a ray that finds nothing leaves no target from the previous frame for
    // shoot() to damage.
    hit_.reset();
    if (firePoint) {
        const Transform& t = firePoint->transform;
        if (auto h = physics().raycast(t.position(), t.forward(), RHitMesafe); h && h->object)
            hit_ = AimHit{Ref<GameObject>(h->object), h->object->tag, h->point, h->normal};
    }
    // A reload counts as being off target: the crosshair stays white even with a mutant under the
    // ray.
    bool onMutant = hit_ && !reload && isMutantTag(hit_->tag);
    if (onMutant) {
        if (CrossRed) CrossRed->color = kCrossOnTarget;
        if (ates) setActive(shotDelayGO, true);
        return;
    }
    if (CrossRed) CrossRed->color = kCrossWhite;
    setActive(shotDelayGO, false);
    ates = false;
}

// Segments light as the remaining time falls to their thresholds and go out together when no
// reload is running. With the default thresholds, 0.5 s left lights R1 to R4 (1.2, 1.0, 0.8 and
// 0.6) but not R5 (0.4).
void WeaponSystem::setSegments(bool reloading) {
    const std::array<Ref<GameObject>*, 7> segments{&R1, &R2, &R3, &R4, &R5, &R6, &R7};
    const std::array<float, 7> thresholds{R1t, R2t, R3t, R4t, R5t, R6t, R7t};
    for (size_t n = 0; n < segments.size(); ++n) {
        if (!reloading)
            setActive(*segments[n], false);
        else if (reloadZaman <= thresholds[n])
            setActive(*segments[n], true);
    }
}

void WeaponSystem::showReloadProgress() {
    if (!reload) {
        setSegments(false);
        return;
    }
    setSegments(true);
    setAnimatorBool(gunAnim, "reload", true);
    // May fall below zero before the next physics step, which is why fixedUpdate() tests for zero
    // or less.
    reloadZaman -= Time::deltaTime;
    ates = false;
}

void WeaponSystem::FireVoidDown() {
    ates = true;
    int32_t* l = loaded();
    if (!l) return;
    // atesZamani is the moment the weapon is ready again, not the time of the last shot. Fired at
    // 10.0 with an interval of 0.3, it becomes 10.3, and a held trigger fires on the first update
    // past that.
    if (atesZamani < Time::time && *l >= 1 && !reload) {
        *l -= 1;
        shoot();
    } else if (*l < 1 && !reload && !dryClicked_) {
        if (sesKaynak) sesKaynak->PlayOneShot(emptySound);
        // Keeps a held trigger from clicking on each frame; update() clears it once the trigger is
        // up or player input is held.
        dryClicked_ = true;
    }
}

void WeaponSystem::shoot() {
    setActive(muzzleFlash, true);
    flashFramesLeft_ = kFlashFrames;
    Recoil();
    if (gunAnim) gunAnim->SetTrigger("shot");
    setActive(shotDelayGO, true);
    if (sesKaynak) sesKaynak->PlayOneShot(fireSound);
    atesZamani = static_cast<float>(Time::time) + siradakiAtes;

    // Uses the hit aim() stored and casts no second ray. The target is null when the ray met
    // nothing.
    GameObject* target = hit_ ? hit_->object.get() : nullptr;
    Zombie* z = mutantOf(target);
    // Hits on scenery are reported as well, with z null when no mutant owns the collider.
    if (hit_ && shotMarks && firePoint)
        shotMarks->shotLanded(firePoint->transform.position(), hit_->point, hit_->normal, z);
    // A miss or a hit on scenery ends here, with the round, the kick and the sound already spent.
    if (!z) return;
    setAnimatorBool(z->anim, "hit", true);
    if (z->agent) z->agent->setEnabled(false);
    z->hit = true;
    const std::string& tag = hit_->tag;
    // Each branch leaves exactly one of the three flags true, so they name the part hit last. With
    // the default values, health of 100 falls to 80 for "zombie", 86 for "zombiealt" and 50 for
    // "ZombieHead".
    if (tag == "zombie") {
        z->Healt -= damage;
        z->ustdead = true;
        z->altdead = false;
        z->headdead = false;
    } else if (tag == "zombiealt") {
        z->Healt -= damagealt;
        z->altdead = true;
        z->ustdead = false;
        z->headdead = false;
    } else if (tag == "ZombieHead") {
        z->Healt -= damagehead;
        z->headdead = true;
        z->ustdead = false;
        z->altdead = false;
    }
    ates = false;
}

void WeaponSystem::Recoil() {
    float yaw = Random::inclusive(minX, maxX);
    float pitch = Random::inclusive(minY, maxY);
    // Sets the local rotation instead of adding to it, so rapid shots do not pile up beyond the
    // drawn range. A pitch of 1.5 and a yaw of 0.4 become (-1.5, -0.4, 0); negative pitch looks
    // up.
    if (camTransform) camTransform->transform.setLocalEulerDegrees({-pitch, -yaw, 0.0f});
}

void WeaponSystem::fixedUpdate() {
    if (reload && reloadZaman <= 0.0f) completeReload();
}

void WeaponSystem::completeReload() {
    int32_t* l = loaded();
    int32_t* r = reserve();
    if (l && r) {
        // The room left in the magazine. With capacity 7 and 2 loaded it is 5: a reserve of 20
        // gives 7 and 15, while a reserve of 3 is used up and gives 5 and 0.
        sarjorSayi = toplamSarjor - *l;
        setAnimatorBool(gunAnim, "reload", false);
        setAnimatorBool(gunAnim, "shotB", true);
        if (sarjorSayi >= *r) {
            *l += *r;
            *r = 0;
        }
        // After the branch above the reserve is 0, which a room of 0 or more is not below, so the
        // rounds move only once.
        if (sarjorSayi < *r) {
            *l += sarjorSayi;
            *r -= sarjorSayi;
        }
    }
    // Done even when the counts are missing; otherwise fixedUpdate() would come back here on every
    // physics step.
    reload = false;
    reloadZaman = reloadMaxZaman;
}

}  // namespace mc
