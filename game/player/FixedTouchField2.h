#pragma once
// FixedTouchField2: the look field, a transparent screen image. It follows one pointer from down
// to up and reports how far it moved since the previous frame. TouchDist is in screen pixels
// with y up (a drag up is positive y), as the look rig reads it; PointerOld is the pointer's
// window position (y down) at the previous frame.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"

namespace mc {

class FixedTouchField2 : public Component, public PointerReceiver {
    MC_COMPONENT(FixedTouchField2)
public:
    Vec2 TouchDist;
    Vec2 PointerOld;
    int32_t PointerId = 0;
    bool Pressed = false;

    void onPointerDown(int pointerId, Vec2 position) override;
    void onPointerUp(int pointerId, Vec2 position) override;
    // The field is the 3D view under the HUD: a mouse click on it captures the mouse for looking.
    bool isLookSurface() const override { return true; }
    bool isTouchControl() const override { return true; }
    void update() override;
};

}  // namespace mc
