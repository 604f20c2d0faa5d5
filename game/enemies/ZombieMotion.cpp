#include "game/enemies/ZombieMotion.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/nav/nav_components.h"
#include "game/enemies/Zombie.h"

namespace mc {

void ZombieMotion::describe(Schema<ZombieMotion>& s) {
    s.field("zombie", &ZombieMotion::zombie)
        .field("anim", &ZombieMotion::anim)
        .field("agent", &ZombieMotion::agent)
        .field("sesKaynak", &ZombieMotion::sesKaynak)
        .field("swingClip", &ZombieMotion::swingClip)
        .field("swingSeconds", &ZombieMotion::swingSeconds)
        .field("turnMinSpeed", &ZombieMotion::turnMinSpeed);
}

void ZombieMotion::update() {
    if (!zombie || zombie->Healt <= 0.0f || !anim) return;
    if (anim->GetBool("attack")) {
        untilSwing_ -= Time::deltaTime;
        if (untilSwing_ <= 0.0f) {
            anim->SetTrigger("swing");
            if (sesKaynak) sesKaynak->PlayOneShot(swingClip);
            untilSwing_ = swingSeconds;
        }
        return;
    }
    // The first blow comes as soon as the mutant is in reach.
    untilSwing_ = 0.0f;
    if (!agent || !agent->isLive()) return;
    Vec3 v = agent->velocity();
    if (std::sqrt(v.x * v.x + v.z * v.z) < turnMinSpeed) return;
    transform().setRotation(Quat::fromEulerDegrees({0.0f, std::atan2(v.x, v.z) * kRadToDeg, 0.0f}));
}

}  // namespace mc
