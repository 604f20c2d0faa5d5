#pragma once
// LookAxisCH: feeds the look field's drag to the SimpleFpsController on the same object, in
// place of the mouse axes (plus the desktop's mouse and right stick, and mouse capture, as
// MobileInput does).
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/player/FixedTouchField2.h"

namespace mc {

class LookAxisCH : public Component {
    MC_COMPONENT(LookAxisCH)
public:
    Ref<FixedTouchField2> LookAxis;

    void update() override;
    void lateUpdate() override;
    void onDisable() override;
};

}  // namespace mc
