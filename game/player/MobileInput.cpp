#include "game/player/MobileInput.h"

#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "game/player/CharacterControl.h"
#include "game/player/desktop_input.h"
#include "game/player/window_hooks.h"
#include "game/settings/player_options.h"

namespace mc {

void MobileInput::describe(Schema<MobileInput>& s) {
    s.field("joyStick", &MobileInput::joyStick).field("TouchField", &MobileInput::TouchField);
}

void MobileInput::update() {
    offerMouseLook();
    auto* body = gameObject().getComponent<CharacterControl>();
    if (!body) return;
    const InputState& in = frameInput();
    Vec2 stick = joyStick ? Vec2{joyStick->InputDirection.x, joyStick->InputDirection.y} : Vec2{};
    body->RunAxis = combineAxes(stick, desktopMoveAxis(in));
    Vec2 drag = TouchField ? TouchField->TouchDist : Vec2{};
    LookOptions look = lookOptions();
    body->LookAxis =
        drag + desktopLookDrag(in, pointerLocked(), Time::unscaledDeltaTime, look.mouseScale, look.invertY);
}

// Esc always gives the cursor back, pause menu or not.
void MobileInput::lateUpdate() { freeMouseOnEscape(); }

// Leaving play (a menu, another scene) must give the pointer back.
void MobileInput::onDisable() { withdrawMouseLook(); }

}  // namespace mc
