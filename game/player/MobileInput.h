#pragma once
// MobileInput: the input relay on the player's body. Every frame it copies the on-screen stick's
// direction into the body's RunAxis and the look field's drag into its LookAxis. A desktop or
// gamepad player drives the same two fields: WASD, the arrows and the left stick add to the
// stick; the mouse (while the pointer is locked) and the right stick add to the drag. A click on
// the look field locks the pointer, Esc frees it.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"

namespace mc {

class MobileInput : public Component {
    MC_COMPONENT(MobileInput)
public:
    Ref<JoyStick> joyStick;
    Ref<FixedTouchField2> TouchField;

    void update() override;
    void onDisable() override;

private:
    void updatePointerLock();
};

}  // namespace mc
