#include "game/player/FixedTouchField2.h"

#include "engine/input/frame_input.h"

namespace mc {

void FixedTouchField2::describe(Schema<FixedTouchField2>& s) {
    s.field("TouchDist", &FixedTouchField2::TouchDist)
        .field("PointerOld", &FixedTouchField2::PointerOld)
        .field("PointerId", &FixedTouchField2::PointerId)
        .field("Pressed", &FixedTouchField2::Pressed);
}

void FixedTouchField2::onPointerDown(int pointerId, Vec2 position) {
    Pressed = true;
    PointerId = pointerId;
    PointerOld = position;
}

void FixedTouchField2::onPointerUp(int, Vec2) { Pressed = false; }

void FixedTouchField2::update() {
    if (!Pressed) {
        TouchDist = {};
        return;
    }
    const InputState& in = frameInput();
    const auto& touches = in.touches();
    // The mouse (id -1) and any id that is not an index of the touch list follow the mouse.
    Vec2 p = PointerId >= 0 && static_cast<size_t>(PointerId) < touches.size()
                 ? touches[static_cast<size_t>(PointerId)].position
                 : in.mousePosition();
    TouchDist = {p.x - PointerOld.x, PointerOld.y - p.y};
    PointerOld = p;
}

}  // namespace mc
