/*
 * Drives a mutant from chase to attack to death. Each update measures the distance to the target,
 * checks health, and only then moves, attacks or runs the hit reaction. Shots and "resurrect"
 * zones only change fields; the next update notices the spent health and calls die, which counts
 * the kill, sets the pose and starts the timed removal.
 */
#include "game/enemies/Zombie.h"

#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/physics_components.h"
#include "game/core/RankArt.h"
#include "game/progression/kill_count.h"
#include "game/weapons/Grenade.h"

namespace mc {

void Zombie::describe(Schema<Zombie>& s) {
    s.field("agent", &Zombie::agent)
        .field("hedef", &Zombie::hedef)
        .field("mesafe", &Zombie::mesafe)
        .field("gorusmesafesi", &Zombie::gorusmesafesi)
        .field("Durma", &Zombie::Durma)
        .field("Speed", &Zombie::Speed)
        .field("zc", &Zombie::zc)
        .field("anim", &Zombie::anim)
        .field("Healt", &Zombie::Healt)
        .field("col", &Zombie::col)
        .field("col2", &Zombie::col2)
        .field("col3", &Zombie::col3)
        .field("col4", &Zombie::col4)
        .field("col5", &Zombie::col5)
        .field("headdead", &Zombie::headdead)
        .field("ustdead", &Zombie::ustdead)
        .field("altdead", &Zombie::altdead)
        .field("hit", &Zombie::hit)
        .field("stop", &Zombie::stop)
        .field("StopWait", &Zombie::StopWait)
        .field("ZombieSound", &Zombie::ZombieSound)
        .field("DeadSound", &Zombie::DeadSound)
        .field("miktar", &Zombie::miktar)
        .field("sayac", &Zombie::sayac)
        .field("ZomFalse", &Zombie::ZomFalse)
        .field("ZombieKind", &Zombie::ZombieKind)
        .field("ras", &Zombie::ras)
        .handler("hitIE", &Zombie::hitIE)
        .handler("ZombieFalseIE", &Zombie::ZombieFalseIE);
}

void Zombie::setBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void Zombie::start() {
    scene().forEachObject([&](GameObject& o) {
        // A reference set beforehand is kept; otherwise the first match in the scene is taken.
        if (!hedef && o.tag == "Player" && o.getComponent<CharacterController>()) hedef.reset(&o);
        if (!ras)
            if (RankArt* r = o.getComponent<RankArt>()) ras.reset(r);
    });
}

void Zombie::update() {
    if (dead_) return;
    Vec3 self = transform().position();
    Vec3 target = hedef ? hedef->transform.position() : Vec3{};
    // Without a target nothing is ever in sight, but shots still kill.
    mesafe = hedef ? distance(self, target) : std::numeric_limits<float>::infinity();

    // Checked before the sight test, so a mutant killed from far away still dies.
    if (Healt <= 0.0f) {
        die();
        return;
    }
    if (!(mesafe < gorusmesafesi)) return;

    if (agent) {
        agent->SetDestination(target);
        if (anim) anim->SetFloat("hiz", agent->velocity().length());
    }
    if (hit && mesafe > Durma) {
        stop = true;
        startRoutine(hitIE());
    }
    if (stop && agent) agent->speed = kSlowedSpeed;
    // Between Durma and this distance neither block runs, so the last choice stands. With Durma
    // 1.6, a mutant that attacked at 1.5 keeps attacking at 1.8 and walks again beyond 2.0, which
    // stops it flickering at the edge.
    if (mesafe > kRenewDistance) {
        if (agent) agent->setEnabled(true);
        setBool("attack", false);
    }
    if (mesafe < Durma) {
        if (agent) agent->setEnabled(false);
        setBool("attack", true);
        poz = {target.x, self.y, target.z};
        Vec3 toward = poz - self;
        // A target straight above or below gives no heading, so the rotation is kept. A target
        // along +x gives atan2(1, 0), a turn of 90 degrees.
        if (toward.x != 0.0f || toward.z != 0.0f)
            transform().setRotation(Quat::fromEulerDegrees({0.0f, std::atan2(toward.x, toward.z) * kRadToDeg, 0.0f}));
    }
    // sayac is the speed of the countdown: at 2 the 0.65 reaction would last 0.325 s.
    if (hit) miktar -= Time::deltaTime * sayac;
    if (miktar <= 0.0f) {
        miktar = kReactionReset;
        setBool("hit", false);
        hit = false;
    }
}

// Starts at the object itself and climbs, so the nearest mutant wins; a null object gives nullptr.
Zombie* mutantOf(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (Zombie* z = o->getComponent<Zombie>()) return z;
    return nullptr;
}

void Zombie::die() {
    // Set first, because update returns early on it and the kill is counted once.
    dead_ = true;
    Healt = 0.0f;
    // A blast takes precedence: a mutant killed by a grenade is not counted as a head kill, even
    // with headdead set.
    if (ras) countKill(*ras, {static_cast<MutantKind>(ZombieKind), headdead && !inBlast_, inBlast_});
    if (ustdead) setBool("ust", true);
    if (altdead) setBool("alt", true);
    // Without a head hit "ust" is set even when no part flag is, so a zone kill also gets a death
    // pose.
    if (headdead)
        setBool("head", true);
    else
        setBool("ust", true);
    if (DeadSound) DeadSound->setActive(true);
    if (agent) agent->setEnabled(false);
    for (Ref<Component>* c : {&col, &col2, &col3, &col4, &col5})
        if (*c) (*c)->setEnabled(false);
    if (ZombieSound) ZombieSound->setActive(false);
    startRoutine(ZombieFalseIE());
    if (zc)
        zc->setEnabled(false);
    else
        setEnabled(false);
}

void Zombie::onTriggerStay(const Contact& other) {
    if (!other.object || other.tag() != "resurrect") return;
    GameObject* owner = other.object->parent();
    // Decided only while health is left: a blast touching a mutant already shot dead does not
    // claim the kill, and repeated contacts do not change the answer.
    if (Healt > 0.0f) inBlast_ = owner && owner->getComponent<Grenade>();
    Healt = 0.0f;
}

Routine Zombie::hitIE() {
    co_await wait(StopWait);
    // Cleared before the speed returns, since update sets the slowed speed for as long as stop is
    // true.
    stop = false;
    if (agent) agent->speed = Speed;
}

Routine Zombie::ZombieFalseIE() {
    co_await wait(kRemoveAfterSeconds);
    if (ZomFalse) ZomFalse->setActive(false);
}

}  // namespace mc
