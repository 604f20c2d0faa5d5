/*
 * Counts down by frame time and, when the time is up, sends the agent to where the target is at
 * that moment.
 */
#include "game/player/ArenaChaser.h"

#include "engine/core/time.h"
#include "engine/nav/nav_components.h"

namespace mc {

void ArenaChaser::describe(Schema<ArenaChaser>& s) {
    s.field("target", &ArenaChaser::target).field("repathSeconds", &ArenaChaser::repathSeconds);
}

void ArenaChaser::update() {
    untilRepath_ -= Time::deltaTime;
    // Without a target the timer is not reset, so one set later is followed at once.
    if (untilRepath_ > 0.0f || !target) return;
    untilRepath_ = repathSeconds;
    if (auto* agent = gameObject().getComponent<NavMeshAgent>()) agent->SetDestination(target->transform.position());
}

}  // namespace mc
