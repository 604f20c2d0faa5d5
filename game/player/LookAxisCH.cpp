/*
 * Joins the look field's drag with the desktop look drag and hands the sum to the controller on
 * the same object. It also offers, frees and withdraws mouse capture as the component runs and is
 * disabled.
 */
#include "game/player/LookAxisCH.h"

#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "game/player/SimpleFpsController.h"
#include "game/player/desktop_input.h"
#include "game/player/window_hooks.h"
#include "game/settings/player_options.h"

namespace mc {

void LookAxisCH::describe(Schema<LookAxisCH>& s) { s.field("LookAxis", &LookAxisCH::LookAxis); }

void LookAxisCH::update() {
    offerMouseLook();
    auto* controller = gameObject().getComponent<SimpleFpsController>();
    // Mouse capture has been offered by now, even with no controller here.
    if (!controller) return;
    Vec2 drag = LookAxis ? LookAxis->TouchDist : Vec2{};
    LookOptions look = lookOptions();
    controller->lookInput =
        drag + desktopLookDrag(frameInput(), pointerLocked(), Time::unscaledDeltaTime, look.mouseScale, look.invertY);
}

void LookAxisCH::lateUpdate() { freeMouseOnEscape(); }

void LookAxisCH::onDisable() { withdrawMouseLook(); }

}  // namespace mc
