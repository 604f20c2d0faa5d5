/*
 * Remembers the id of the finger that pressed, so each FireButton call is paired with one
 * FireStopButton; other fingers are ignored until that one lifts or the button is disabled.
 */
#include "game/weapons/WeaponFireButton.h"

namespace mc {

void WeaponFireButton::describe(Schema<WeaponFireButton>& s) { s.field("weapon", &WeaponFireButton::weapon); }

void WeaponFireButton::onPointerDown(int pointerId, Vec2) {
    if (pointer_) return;
    pointer_ = pointerId;
    if (weapon) weapon->FireButton();
}

void WeaponFireButton::onPointerUp(int pointerId, Vec2) {
    if (pointer_ != pointerId) return;
    pointer_.reset();
    if (weapon) weapon->FireStopButton();
}

void WeaponFireButton::onDisable() {
    if (!pointer_) return;
    pointer_.reset();
    if (weapon) weapon->FireStopButton();
}

}  // namespace mc
