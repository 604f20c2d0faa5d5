/*
 * Adds arm swings and turning to what the mutant's brain decides. It reads the brain's health and
 * target and the animator's "attack" flag, then either swings on a timer or turns toward the
 * agent's velocity. The arms are pulled clear first, in both cases.
 */
#include "game/enemies/ZombieMotion.h"

#include <algorithm>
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
        .field("turnMinSpeed", &ZombieMotion::turnMinSpeed)
        .field("shoulders", &ZombieMotion::shoulders)
        .field("armReach", &ZombieMotion::armReach)
        .field("eyeClearance", &ZombieMotion::eyeClearance);
}

void ZombieMotion::start() {
    if (shoulders) shouldersRestZ_ = shoulders->transform.localPosition.z;
}

void ZombieMotion::keepArmsClear() {
    if (!shoulders || !zombie->hedef) return;
    Vec3 self = transform().position();
    Vec3 target = zombie->hedef->transform.position();
    float d = std::hypot(target.x - self.x, target.z - self.z);
    // With the defaults, a player 1.0 away gives 1.15 - 0.65, a pull of 0.5. From 1.5 on there is
    // no pull, and at 0.35 or nearer it is the full 1.15.
    float pull = std::clamp(armReach - (d - eyeClearance), 0.0f, armReach);
    // Measured from the resting position saved at start, so the pull does not add up over frames.
    shoulders->transform.localPosition.z = shouldersRestZ_ - pull;
}

void ZombieMotion::update() {
    if (!zombie || zombie->Healt <= 0.0f || !anim) return;
    keepArmsClear();
    if (anim->GetBool("attack")) {
        untilSwing_ -= Time::deltaTime;
        if (untilSwing_ <= 0.0f) {
            anim->SetTrigger("swing");
            if (sesKaynak) sesKaynak->PlayOneShot(swingClip);
            untilSwing_ = swingSeconds;
        }
        // Leaves before the walking turn, so the facing set by the brain stays during an attack.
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
