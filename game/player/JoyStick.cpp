/*
 * Turns a pointer on the stick's background into a direction and moves the knob to match. Press
 * and drag both run follow, which lays the background out in window pixels, stores the result in
 * InputDirection and hands it to placeKnob; release zeroes both. InputDirection changes only on
 * these events, so a finger held still keeps its last push.
 */
#include "game/player/JoyStick.h"

#include <algorithm>
#include <vector>

#include "game/player/window_hooks.h"

namespace mc {

std::optional<Rect> screenRectOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // The canvas object ends the walk and stays out of the chain, because the whole view
        // serves as its rectangle.
        if ((canvas = o->getComponent<Canvas>())) break;
        chain.push_back(o);
    }
    if (!canvas) return std::nullopt;
    Vec2 view = viewportPixels();
    Rect r{0.0f, 0.0f, view.x, view.y};
    Vec2 ref = canvas->referenceResolution;
    // The tighter axis decides: a 1280 x 720 view with a 1920 x 720 reference gives min(0.667, 1)
    // = 0.667. The floor of 1 avoids dividing by a zero reference.
    float scale = std::min(view.x / std::max(1.0f, ref.x), view.y / std::max(1.0f, ref.y));
    // Outermost first, since each layout needs its parent's finished rectangle.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* rt = (*it)->getComponent<RectTransform>()) r = rt->layout(r, scale);
    return r;
}

void JoyStick::describe(Schema<JoyStick>& s) {
    s.field("jsContainer", &JoyStick::jsContainer)
        .field("joystick", &JoyStick::joystick)
        .field("InputDirection", &JoyStick::InputDirection);
}

void JoyStick::start() {
    jsContainer = gameObject().getComponent<UiImage>();
    const auto& children = gameObject().children();
    joystick = children.empty() ? nullptr : children.front()->getComponent<UiImage>();
    InputDirection = {};
}

std::optional<Rect> JoyStick::containerRect() const {
    return jsContainer ? screenRectOf(jsContainer->gameObject()) : std::nullopt;
}

void JoyStick::follow(Vec2 position) {
    std::optional<Rect> r = containerRect();
    if (!r || r->width <= 0.0f || r->height <= 0.0f) return;
    // Window y grows downward but the stick's y grows upward, so the y subtraction is reversed. On
    // a background 200 pixels wide, a pointer 50 pixels right of centre gives 50 / 200 * 2 = 0.5.
    Vec2 local{position.x - (r->x + r->width * 0.5f), (r->y + r->height * 0.5f) - position.y};
    Vec2 direction{local.x / r->width * 2.0f, local.y / r->height * 2.0f};
    float length = direction.length();
    if (length > 1.0f) direction = direction * (1.0f / length);
    if (length < 0.00001f) direction = {};
    InputDirection = {direction.x, direction.y, 0.0f};
    placeKnob(direction);
}

void JoyStick::placeKnob(Vec2 direction) {
    if (!joystick || !jsContainer) return;
    auto* knob = joystick->gameObject().getComponent<RectTransform>();
    auto* box = jsContainer->gameObject().getComponent<RectTransform>();
    if (!knob || !box) return;
    // Reference units, y down as RectTransform positions are.
    knob->position = {direction.x * box->size.x / 3.0f, -direction.y * box->size.y / 3.0f};
}

std::optional<Vec2> JoyStick::screenPointFor(Vec2 direction) const {
    std::optional<Rect> r = containerRect();
    if (!r) return std::nullopt;
    return Vec2{r->x + r->width * 0.5f + direction.x * r->width * 0.5f,
                r->y + r->height * 0.5f - direction.y * r->height * 0.5f};
}

void JoyStick::onPointerDown(int, Vec2 position) { follow(position); }

void JoyStick::onPointerDrag(int, Vec2 position, Vec2) { follow(position); }

void JoyStick::onPointerUp(int, Vec2) {
    InputDirection = {};
    placeKnob({});
}

}  // namespace mc
