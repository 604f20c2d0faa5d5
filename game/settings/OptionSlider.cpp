/*
 * Turns the pointer's x into a fraction of the track and leaves clamping, rounding and storing to
 * the menu.
 */
#include "game/settings/OptionSlider.h"

#include "game/player/JoyStick.h"

namespace mc {

void OptionSlider::describe(Schema<OptionSlider>& s) {
    s.field("menu", &OptionSlider::menu).field("option", &OptionSlider::option);
}

void OptionSlider::follow(Vec2 position) {
    const OptionItem* item = findOption(option);
    std::optional<Rect> track = screenRectOf(gameObject());
    if (!menu || !item || !track || track->width <= 0.0f) return;
    // A track at x 400 and 200 wide, touched at 450, gives 0.25.
    menu->setFraction(*item, (position.x - track->x) / track->width);
}

}  // namespace mc
