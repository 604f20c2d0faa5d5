#pragma once
// The track of a slider row of the options menu: a press or a drag (mouse or finger) sets the
// item from where the pointer is along the track.
#include <string>

#include "engine/ui/ui_components.h"
#include "game/settings/OptionsMenu.h"

namespace mc {

class OptionSlider : public Component, public PointerReceiver {
    MC_COMPONENT(OptionSlider)
public:
    Ref<OptionsMenu> menu;
    std::string option;

    void onPointerDown(int pointerId, Vec2 position) override { follow(position); }
    void onPointerDrag(int pointerId, Vec2 position, Vec2 delta) override { follow(position); }

private:
    void follow(Vec2 position);
};

}  // namespace mc
