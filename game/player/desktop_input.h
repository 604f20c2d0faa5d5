#pragma once
// Keyboard, mouse and gamepad in the units of the touch rig, so a desktop player and a touch
// player drive the same fields: a stick direction (x right, y forward, length at most 1) and a
// look drag in touch pixels (x right, y up).
#include "engine/input/input_state.h"

namespace mc {

// A mouse pixel under pointer lock turns as far as this much finger drag on the look field.
constexpr float kMouseDragPerPixel = 0.12f;
// A right stick held fully over turns as far as this many pixels of drag a second.
constexpr float kStickDragPerSecond = 90.0f;

// WASD, the arrow keys and the left stick.
Vec2 desktopMoveAxis(const InputState& in);
// Mouse motion while the pointer is locked, and the right stick over `frameSeconds`. The player's
// options scale the mouse (1 at the design's look speed) and may turn the vertical look over.
Vec2 desktopLookDrag(const InputState& in, bool mouseLocked, float frameSeconds, float mouseScale = 1.0f,
                     bool invertY = false);
// F, or the gamepad's top face button (Y on an Xbox layout): the flashlight.
bool desktopFlashlightPressed(const InputState& in);
// Adds two stick directions and keeps the sum within the unit circle.
Vec2 combineAxes(Vec2 a, Vec2 b);

}  // namespace mc
