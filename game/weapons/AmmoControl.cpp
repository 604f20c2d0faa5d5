/*
 * Schedules the removal of its own box when the player touches the zone while the linked AmmoWhat
 * has pushed set.
 */
#include "game/weapons/AmmoControl.h"

#include "engine/core/scene.h"

namespace mc {

void AmmoControl::describe(Schema<AmmoControl>& s) { s.field("aws", &AmmoControl::aws); }

void AmmoControl::onTriggerStay(const Contact& other) {
    if (removing_ || other.tag() != "Player" || !aws || !aws->pushed) return;
    removing_ = true;
    scene().destroy(gameObject(), 0.01f);
}

}  // namespace mc
