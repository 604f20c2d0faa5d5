#include "game/player/MobileInput.h"

#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "game/player/CharacterControl.h"
#include "game/player/desktop_input.h"
#include "game/player/window_hooks.h"

namespace mc {

void MobileInput::describe(Schema<MobileInput>& s) {
    s.field("joyStick", &MobileInput::joyStick).field("TouchField", &MobileInput::TouchField);
}

void MobileInput::updatePointerLock() {
    const InputState& in = frameInput();
    bool locked = pointerLocked();
    if (locked && in.pressedThisFrame(Key::Escape)) {
        setPointerLock(false);
    } else if (!locked && TouchField && TouchField->Pressed && TouchField->PointerId == -1 &&
               in.pressedThisFrame(MouseButton::Left)) {
        // The click went to the game view: from now on the mouse turns the view by itself, and the
        // locked pointer's release never reaches the field.
        setPointerLock(true);
        TouchField->Pressed = false;
    }
}

void MobileInput::update() {
    updatePointerLock();
    auto* body = gameObject().getComponent<CharacterControl>();
    if (!body) return;
    const InputState& in = frameInput();
    Vec2 stick = joyStick ? Vec2{joyStick->InputDirection.x, joyStick->InputDirection.y} : Vec2{};
    body->RunAxis = combineAxes(stick, desktopMoveAxis(in));
    Vec2 drag = TouchField ? TouchField->TouchDist : Vec2{};
    body->LookAxis = drag + desktopLookDrag(in, pointerLocked(), Time::unscaledDeltaTime);
}

void MobileInput::onDisable() {
    // Leaving play (a menu, another scene) must give the pointer back.
    if (pointerLocked()) setPointerLock(false);
}

}  // namespace mc
