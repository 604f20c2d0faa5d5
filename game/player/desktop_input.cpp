/*
 * Merges keyboard, mouse and gamepad by adding their vectors, so devices can be used together.
 * Nothing is kept between calls.
 */
#include "game/player/desktop_input.h"

namespace mc {

Vec2 combineAxes(Vec2 a, Vec2 b) {
    Vec2 sum = a + b;
    float length = sum.length();
    // Only longer sums are shortened: W and D give (1, 1), scaled to about (0.71, 0.71), while a
    // half-pushed stick keeps its 0.5.
    return length > 1.0f ? sum * (1.0f / length) : sum;
}

Vec2 desktopMoveAxis(const InputState& in) {
    Vec2 keys;
    if (in.isDown(Key::W) || in.isDown(Key::Up)) keys.y += 1.0f;
    if (in.isDown(Key::S) || in.isDown(Key::Down)) keys.y -= 1.0f;
    if (in.isDown(Key::D) || in.isDown(Key::Right)) keys.x += 1.0f;
    if (in.isDown(Key::A) || in.isDown(Key::Left)) keys.x -= 1.0f;
    Vec2 stick = in.leftStick();
    stick.y = -stick.y;  // a stick pushed away from the player reads negative
    return combineAxes(combineAxes({}, keys), stick);
}

Vec2 desktopLookDrag(const InputState& in, bool mouseLocked, float frameSeconds, float mouseScale, bool invertY) {
    Vec2 drag;
    if (mouseLocked) {
        Vec2 mouse = in.mouseDelta();
        drag = drag + Vec2{mouse.x, -mouse.y} * (kMouseDragPerPixel * mouseScale);
    }
    Vec2 stick = in.rightStick();
    // A held stick is a speed, so it is multiplied by the frame time; the mouse delta is already a
    // distance.
    drag = drag + Vec2{stick.x, -stick.y} * (kStickDragPerSecond * frameSeconds);
    if (invertY) drag.y = -drag.y;
    return drag;
}

bool desktopFlashlightPressed(const InputState& in) {
    return in.pressedThisFrame(Key::F) || in.pressedThisFrame(GamepadButton::North);
}

}  // namespace mc
