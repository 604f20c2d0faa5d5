/*
 * Pushes nearby physics bodies and shows the blast once the fuse has run out. start() only
 * schedules Expolation by its registered name, so the string in describe must match the one passed
 * to invoke. With the default delay the blast comes at 3.0 s, its zone goes at 3.5 s and the
 * grenade itself at 4.3 s.
 */
#include "game/weapons/Grenade.h"

#include "engine/core/scene.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"

namespace mc {

void Grenade::describe(Schema<Grenade>& s) {
    s.field("delay", &Grenade::delay)
        .field("expolitionForce", &Grenade::expolitionForce)
        .field("radius", &Grenade::radius)
        .field("expolitionEffeckt", &Grenade::expolitionEffeckt)
        .field("ExpEfeckPoint", &Grenade::ExpEfeckPoint)
        .field("sesKaynak", &Grenade::sesKaynak)
        .field("ExpolitionSound", &Grenade::ExpolitionSound)
        .field("GrenadeCollider", &Grenade::GrenadeCollider)
        .handler("Expolation", &Grenade::Expolation);
}

void Grenade::start() { invoke("Expolation", delay); }

void Grenade::Expolation() {
    Vec3 center = transform().position();
    for (Component* c : physics().overlapSphere(center, radius, true)) {
        auto* collider = dynamic_cast<ColliderComponent*>(c);
        if (!collider) continue;  // a character's capsule: moved by its own controller only
        // Colliders with no attached body, such as fixed scenery, get no push.
        if (Rigidbody* body = collider->attachedRigidbody())
            body->AddExplosionForce(expolitionForce, center, radius, 1.0f);
    }
    if (sesKaynak) sesKaynak->PlayOneShot(ExpolitionSound);
    if (expolitionEffeckt) {
        // Without a separate effect point the explosion appears at the grenade's own position and
        // rotation.
        const Transform& at = ExpEfeckPoint ? ExpEfeckPoint->transform : transform();
        // The template is inactive, so the copy can be placed before it is switched on.
        GameObject& effect = scene().instantiate(*expolitionEffeckt);
        effect.transform.setPosition(at.position());
        effect.transform.setRotation(at.rotation());
        effect.setActive(true);
    }
    if (GrenadeCollider) {
        GrenadeCollider->setActive(true);
        scene().destroy(*GrenadeCollider, 0.5f);
    }
    scene().destroy(gameObject(), 1.3f);
}

}  // namespace mc
