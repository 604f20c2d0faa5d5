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

// Only the followed pointer's release ends the drag: a second finger that came down on the field
// took it over, and the first one lifting must not stop it.
void FixedTouchField2::onPointerUp(int pointerId, Vec2) {
    if (pointerId == PointerId) Pressed = false;
}

void FixedTouchField2::update() {
    if (!Pressed) {
        TouchDist = {};
        return;
    }
    const InputState& in = frameInput();
    // The finger is found by its id, wherever it stands in the list of touches: when another
    // finger lifts, the list closes up and an index would follow the wrong finger. The mouse
    // (negative ids) follows the mouse; a finger that is no longer listed stands still.
    Vec2 p = in.mousePosition();
    if (PointerId >= 0) {
        std::optional<Touch> finger = in.touch(PointerId);
        p = finger ? finger->position : PointerOld;
    }
    TouchDist = {p.x - PointerOld.x, PointerOld.y - p.y};
    PointerOld = p;
}

}  // namespace mc
