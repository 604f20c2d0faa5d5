/*
 * Runs a throw as a countdown over several frames. A press spends one grenade and raises
 * GrenadeStart; update() then runs Gzaman down with the animator's "unquip" flag set, and at zero
 * launch() copies the template and pushes the copy. GrenadeStart is the gate between them, so a
 * press during the countdown changes nothing. launch() is also a handler of its own and touches
 * neither the count nor the countdown.
 */
#include "game/weapons/GrenadeLaunch.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "game/core/holds.h"

namespace mc {

void GrenadeLaunch::describe(Schema<GrenadeLaunch>& s) {
    s.field("GrenadePoint", &GrenadeLaunch::GrenadePoint)
        .field("Grenade", &GrenadeLaunch::Grenade)
        .field("range", &GrenadeLaunch::range)
        .field("GrenadeStart", &GrenadeLaunch::GrenadeStart)
        .field("Gzaman", &GrenadeLaunch::Gzaman)
        .field("GmaxZaman", &GrenadeLaunch::GmaxZaman)
        .field("GunsAnim", &GrenadeLaunch::GunsAnim)
        .field("Szaman", &GrenadeLaunch::Szaman)
        .field("SmaxZaman", &GrenadeLaunch::SmaxZaman)
        .field("GrenadeCount", &GrenadeLaunch::GrenadeCount)
        .field("GrenadeCountText", &GrenadeLaunch::GrenadeCountText)
        .field("sesKaynak", &GrenadeLaunch::sesKaynak)
        .field("ThrowSound", &GrenadeLaunch::ThrowSound)
        .handler("launch", &GrenadeLaunch::launch)
        .handler("GrenadeButtonVoid", &GrenadeLaunch::GrenadeButtonVoid);
}

void GrenadeLaunch::start() {
    Gzaman = GmaxZaman;
    Szaman = SmaxZaman;
    showCount();
}

void GrenadeLaunch::GrenadeButtonVoid() {
    if (GrenadeStart || GrenadeCount <= 0) return;
    // Paid for at the press rather than at the launch: the display drops from 3 to 2 before
    // anything leaves the hand.
    GrenadeCount -= 1;
    GrenadeStart = true;
    showCount();
}

void GrenadeLaunch::update() {
    // A paused game takes no throws: the key would start one that only runs on resuming.
    const InputState& in = frameInput();
    if (Time::timeScale > 0.0f && !playerInputHeld() &&
        (in.pressedThisFrame(Key::G) || in.pressedThisFrame(GamepadButton::LeftShoulder)))
        GrenadeButtonVoid();
    if (!GrenadeStart) return;
    Szaman -= Time::deltaTime;
    Gzaman -= Time::deltaTime;
    if (GunsAnim) GunsAnim->SetBool("unquip", true);
    if (Gzaman <= 0.0f) {
        launch();
        GrenadeStart = false;
        Gzaman = GmaxZaman;
        if (GunsAnim) GunsAnim->SetBool("unquip", false);
    }
}

void GrenadeLaunch::launch() {
    // After this return update() still ends the throw, so the error is logged once per throw and
    // not on each frame.
    if (!Grenade || !GrenadePoint) {
        log::error("GrenadeLaunch on " + gameObject().path() + ": no grenade template or throw point; nothing thrown");
        return;
    }
    const Transform& point = GrenadePoint->transform;
    GameObject& copy = scene().instantiate(*Grenade);
    copy.transform.setPosition(point.position());
    copy.transform.setRotation(point.rotation());
    // Must come before the walk below, which skips colliders on objects that are not active in the
    // hierarchy.
    copy.setActive(true);
    // The physics system would take the copy in at the next step; the push must reach its body now.
    PhysicsSystem& world = physics();
    std::vector<GameObject*> open{&copy};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        if (o->activeInHierarchy())
            for (auto& c : o->components())
                if (auto* collider = dynamic_cast<ColliderComponent*>(c.get()); collider && collider->enabled())
                    world.adopt(*collider);
        for (GameObject* child : o->children()) open.push_back(child);
    }
    if (auto* body = copy.getComponent<Rigidbody>()) {
        world.adopt(*body);
        // range scales the push and is not a distance: forward (0, 0, 1) with range 10 gives (0,
        // 0, 10).
        body->AddForce(point.forward() * range);
    } else {
        log::warning("GrenadeLaunch: the grenade template " + Grenade->path() +
                     " has no Rigidbody; it drops where it is made");
    }
    if (sesKaynak) sesKaynak->PlayOneShot(ThrowSound);
}

void GrenadeLaunch::showCount() {
    // shownCount_ starts at -1, so a first count of 0 is still written. Without a text it stays
    // unchanged, and a text assigned later gets the count on the next call.
    if (!GrenadeCountText || shownCount_ == GrenadeCount) return;
    shownCount_ = GrenadeCount;
    GrenadeCountText->text = std::to_string(GrenadeCount);
}

}  // namespace mc
