#pragma once
// JoyStick: the on-screen stick, on its background image; the image of its first child is the
// knob. A press or drag gives InputDirection from the pointer's place in the background (the
// edges are +-1, y up is forward; never longer than 1) and moves the knob a third of the way
// out; release centres both.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"

namespace mc {

class JoyStick : public Component, public PointerReceiver {
    MC_COMPONENT(JoyStick)
public:
    Ref<UiImage> jsContainer;
    Ref<UiImage> joystick;
    Vec3 InputDirection;  // z is always 0

    void start() override;
    void onPointerDown(int pointerId, Vec2 position) override;
    void onPointerDrag(int pointerId, Vec2 position, Vec2 delta) override;
    void onPointerUp(int pointerId, Vec2 position) override;
    bool isTouchControl() const override { return true; }

    // The background's rectangle in window pixels, laid out as the UI lays it out.
    std::optional<Rect> containerRect() const;
    // Where a finger goes to push the stick in `direction` (the inverse of a press).
    std::optional<Vec2> screenPointFor(Vec2 direction) const;

private:
    void follow(Vec2 position);
    void placeKnob(Vec2 direction);
};

// The window-pixel rectangle of a UI object, by the UI's own layout rules, for a view of the
// window hooks' size.
std::optional<Rect> screenRectOf(const GameObject& object);

}  // namespace mc
