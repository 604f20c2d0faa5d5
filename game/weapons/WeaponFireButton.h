#pragma once
// WeaponFireButton: the on-screen fire button of one weapon. A finger held on it holds the
// weapon's fire button; lifting it releases it, so an automatic weapon fires for as long as the
// finger stays down.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"
#include "game/weapons/WeaponSystem.h"

namespace mc {

class WeaponFireButton : public Component, public PointerReceiver {
    MC_COMPONENT(WeaponFireButton)
public:
    Ref<WeaponSystem> weapon;

    void onPointerDown(int pointerId, Vec2 position) override;
    void onPointerUp(int pointerId, Vec2 position) override;
    bool isTouchControl() const override { return true; }
    // A button switched off under the finger (another weapon selected) lets go of the trigger.
    void onDisable() override;

    bool pressed() const { return pointer_.has_value(); }

private:
    std::optional<int> pointer_;
};

}  // namespace mc
