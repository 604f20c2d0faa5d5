#pragma once
// MobileInput: the input relay on the player's body. Every frame it copies the on-screen stick's
// direction into the body's RunAxis and the look field's drag into its LookAxis. A desktop or
// gamepad player drives the same two fields: WASD, the arrows and the left stick add to the
// stick; the mouse (while captured) and the right stick add to the drag.
//
// While it plays it offers mouse capture: a click in the 3D view captures the mouse (the UI
// swallows that click). Esc frees it: the pause menu does that when Esc opens it, and in a scene
// without one this relay does it itself.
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
    void lateUpdate() override;
    void onDisable() override;
};

}  // namespace mc
