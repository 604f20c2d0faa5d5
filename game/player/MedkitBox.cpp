/*
 * Heals the player on the first valid contact, then hides the box, switches on its sound object
 * and switches off its effect.
 */
#include "game/player/MedkitBox.h"

#include "engine/core/scene.h"
#include "game/core/PlayerPrefHealt.h"

namespace mc {

void MedkitBox::describe(Schema<MedkitBox>& s) {
    s.field("pphs", &MedkitBox::pphs)
        .field("ms", &MedkitBox::ms)
        .field("MedkitSound", &MedkitBox::MedkitSound)
        .field("partical", &MedkitBox::partical);
}

void MedkitBox::start() {
    if (pphs) return;
    // The first mirror found wins; the inner check skips the lookup for the remaining objects.
    scene().forEachObject([&](GameObject& o) {
        if (!pphs)
            if (auto* p = o.getComponent<PlayerPrefHealt>()) pphs.reset(p);
    });
}

void MedkitBox::onTriggerStay(const Contact& other) {
    // Stay contacts can repeat, so used_ limits the box to one heal.
    if (used_ || !other.object || other.tag() != "Player" || !pphs) return;
    pphs->PlayerHealt = kFullHealth;
    if (ms) ms->setEnabled(false);
    if (MedkitSound) MedkitSound->setActive(true);
    if (partical) partical->setActive(false);
    used_ = true;
}

}  // namespace mc
