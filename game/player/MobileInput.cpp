#include "game/player/MobileInput.h"

#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/mouse_capture.h"
#include "game/player/CharacterControl.h"
#include "game/player/desktop_input.h"

namespace mc {

void MobileInput::describe(Schema<MobileInput>& s) {
    s.field("joyStick", &MobileInput::joyStick).field("TouchField", &MobileInput::TouchField);
}

void MobileInput::update() {
    mouseCapture().setOffered(true);
    auto* body = gameObject().getComponent<CharacterControl>();
    if (!body) return;
    const InputState& in = frameInput();
    Vec2 stick = joyStick ? Vec2{joyStick->InputDirection.x, joyStick->InputDirection.y} : Vec2{};
    body->RunAxis = combineAxes(stick, desktopMoveAxis(in));
    Vec2 drag = TouchField ? TouchField->TouchDist : Vec2{};
    body->LookAxis = drag + desktopLookDrag(in, mouseCapture().captured(), Time::unscaledDeltaTime);
}

void MobileInput::lateUpdate() {
    // Esc always gives the cursor back, pause menu or not.
    if (frameInput().pressedThisFrame(Key::Escape)) mouseCapture().suspend();
}

void MobileInput::onDisable() {
    // Leaving play (a menu, another scene) must give the pointer back.
    mouseCapture().setOffered(false);
    mouseCapture().release();
}

}  // namespace mc
