/*
 * Flattens the scene's canvases into one list of pixel rectangles, in drawing order, and uses that
 * list for painting, pointer hits and key shortcuts alike. Painting walks it forwards and hit
 * tests walk it backwards, so what is drawn last is hit first. beginFrame() lays out, clears the
 * old clicks and delivers events, laying out again after presses and releases; draw() lays out
 * once more before painting. Between events, the pressed object and last position are remembered
 * per pointer id. setViewport() supplies the window size that layout depends on.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/input/frame_input.h"
#include "engine/input/key_remap.h"
#include "engine/input/mouse_capture.h"

namespace mc {
namespace {

// Accepts null, so the result of getComponent() can be passed straight in.
bool live(const Component* c) { return c && c->isLive(); }

PointerReceiver* receiverOf(GameObject& o) {
    for (auto& c : o.components())
        if (auto* r = componentAs<PointerReceiver>(c.get()); r && c->isLive()) return r;
    return nullptr;
}

// A node takes the pointer when it is a live button, a live receiver, or an image that blocks.
bool takesPointer(GameObject& o) {
    // A button that is not interactable counts too: it swallows the press instead of letting it
    // through to what lies below.
    if (live(o.getComponent<Button>())) return true;
    if (receiverOf(o)) return true;
    UiImage* image = o.getComponent<UiImage>();
    return live(image) && image->raycastTarget;
}

// Whether the object is a control for fingers only (see TouchControl).
bool touchOnly(GameObject& o) {
    if (live(o.getComponent<TouchControl>())) return true;
    // Looks past receivers that are not touch controls, where receiverOf() stops at the first live
    // one.
    for (auto& c : o.components())
        if (auto* r = dynamic_cast<PointerReceiver*>(c.get()); r && c->isLive() && r->isTouchControl()) return true;
    return false;
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void UiSystem::setViewport(int width, int height) {
    // At least one pixel each way, so the scale in layout() stays above zero even for a window
    // reported as 0 x 0.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// Both containers refer to objects of the scene that is going away. A finger held across the
// change finds no entry in pressed_ when it lifts, so its release does nothing in the next scene.
void UiSystem::sceneUnloading(Scene&) {
    nodes_.clear();
    pressed_.clear();
}

// Adds a parent before its children, which puts the children on top in both drawing and hit tests.
// Returning early leaves out the whole subtree, so hiding a panel hides all it contains.
void UiSystem::layoutTree(GameObject& o, const Rect& parent, float scale) {
    if (!o.activeInHierarchy()) return;
    if (!touchShown_ && touchOnly(o)) return;
    Rect r = parent;
    // An object without a RectTransform takes its parent's rectangle unchanged and hands it on to
    // its children.
    if (auto* rt = o.getComponent<RectTransform>()) r = rt->layout(parent, scale);
    nodes_.push_back({&o, r, scale});
    for (GameObject* child : o.children()) layoutTree(*child, r, scale);
}

void UiSystem::layout(Scene& scene) {
    nodes_.clear();
    touchShown_ = frameInput().activeDevice() == InputDevice::Touch;
    std::vector<std::pair<int, GameObject*>> canvases;
    scene.forEachObject([&](GameObject& o) {
        if (auto* c = o.getComponent<Canvas>(); live(c)) canvases.emplace_back(c->sortOrder, &o);
    });
    // Ascending, so a higher sortOrder is drawn later and hit first. The stable sort keeps
    // canvases of equal order in the order the scene lists them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Rect window{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    for (auto& [order, object] : canvases) {
        Vec2 ref = object->getComponent<Canvas>()->referenceResolution;
        // The smaller ratio wins so that the whole reference fits: 1280 x 720 in a 1920 x 1080
        // window gives 1.5, in a 1280 x 1024 window 1. The lower bound of 1 avoids dividing by a
        // zero resolution.
        float scale = std::min(window.width / std::max(1.0f, ref.x), window.height / std::max(1.0f, ref.y));
        // The canvas itself spans the window; what is anchored inside scales with it.
        nodes_.push_back({object, window, scale});
        for (GameObject* child : object->children()) layoutTree(*child, window, scale);
    }
}

GameObject* UiSystem::receiverAt(Vec2 p) const {
    // The list is a snapshot from the last layout, and a handler may have switched an object off
    // since; hence the fresh activity check.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (it->object->activeInHierarchy() && it->rect.contains(p) && takesPointer(*it->object)) return it->object;
    return nullptr;
}

std::optional<Rect> UiSystem::rectOf(const GameObject& object) const {
    for (const Node& n : nodes_)
        if (n.object == &object) return n.rect;
    return std::nullopt;
}

// Tests the centre of the button's rectangle. The object on top there may be the button itself or
// something inside it, such as a blocking image, so its parents are followed upwards. A dialog
// covering the centre makes the button unreachable, as does not being laid out.
bool UiSystem::reachable(const Button& button) const {
    const GameObject& own = button.gameObject();
    std::optional<Rect> rect = rectOf(own);
    if (!rect) return false;
    GameObject* top = receiverAt({rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f});
    for (GameObject* o = top; o; o = o->parent())
        if (o == &own) return true;
    return false;
}

// Answers from the list that beginFrame() empties and refills, so a click is reported until the
// next beginFrame() clears it.
bool UiSystem::clickedLastFrame(const Button& button) const {
    for (const Ref<Button>& b : clicked_)
        if (b.get() == &button) return true;
    return false;
}

// Takes the first name in `keys` that suits the device. With keys "PadSouth" and "E", a keyboard
// player sees "E  OPEN" if the remapping leaves E alone; with "E" alone, a gamepad player sees
// plain "OPEN".
std::string UiSystem::labelWithKeyHint(const Button& button, const std::string& text,
                                       const std::function<std::string(const std::string&)>& word, InputDevice device) {
    if (text.empty()) return text;
    auto shown = [&](std::string hint) {
        // Named keys are worded; a letter or a digit reads the same in every language.
        if (hint.size() > 1 && word) hint = word(hint);
        // A key labelled with its own name (a keypad's "1", "ENTER") shows it once.
        return hint == text ? text : hint + "  " + text;
    };
    if (device == InputDevice::Gamepad) {
        // A button the pad cannot press shows no keyboard key to a player holding the pad.
        for (const std::string& name : button.keys)
            if (GamepadButton b; name.rfind("Pad", 0) == 0 && gamepadButtonFromName(name.substr(3), b))
                return shown(gamepadButtonLabel(b));
        return text;
    }
    for (const std::string& name : button.keys)
        if (Key k = keyFromName(name); k != Key::Unknown) return shown(keyLabel(keyRemap().shownKey(k)));
    return text;
}

// A left press in the 3D view while the game offers mouse look: the press captures the mouse and
// goes no further, so it neither fires nor presses anything.
bool UiSystem::captureMouse(const PointerEvent& e) {
    MouseCapture& capture = mouseCapture();
    // Pointer -1 is the mouse, so a finger never captures it.
    if (e.kind != PointerEvent::Kind::Down || e.pointerId != -1 || capture.captured() || !capture.offered())
        return false;
    // With nothing under the pointer the press is in the open 3D view and captures. Over a button
    // or a blocking image it stays an ordinary UI press.
    if (GameObject* target = receiverAt(e.position)) {
        PointerReceiver* r = receiverOf(*target);
        if (!r || !r->isLookSurface()) return false;
    }
    capture.capture();
    frameInput().swallow(MouseButton::Left);
    return true;
}

// Goes from the topmost node down and stops at the first button that is usable, bound to `name`
// and reachable. A covered button is passed over, so another one sharing the key can still take
// it.
void UiSystem::pressShortcut(Scene& scene, const std::string& name) {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        Button* b = it->object->getComponent<Button>();
        if (!live(b) || !b->interactable || !it->object->activeInHierarchy()) continue;
        if (std::find(b->keys.begin(), b->keys.end(), name) == b->keys.end()) continue;
        if (!reachable(*b)) continue;
        if (b->click()) clicked_.emplace_back(b);
        // Rebuilds nodes_, which invalidates the iterator; the loop must not go on after this.
        layout(scene);
        return;
    }
}

void UiSystem::dispatchFrameEvents(Scene& scene) {
    InputState& in = frameInput();
    // Read once and later only turned off: if a handler frees the mouse midway, the remaining
    // mouse events of this frame still do not act as a pointer. Finger events do not depend on it.
    bool mouseIsPointer = !mouseCapture().captured();
    for (const InputEvent& e : in.frameEvents()) {
        std::optional<PointerEvent> p;
        using T = InputEventType;
        switch (e.type) {
            case T::MouseButtonDown:
            case T::MouseButtonUp:
                if (mouseIsPointer && e.mouseButton == MouseButton::Left)
                    p = PointerEvent{e.type == T::MouseButtonDown ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                     -1, e.position};
                break;
            case T::MouseMove:
                if (mouseIsPointer) p = PointerEvent{PointerEvent::Kind::Move, -1, e.position};
                break;
            case T::FingerDown:
                p = PointerEvent{PointerEvent::Kind::Down, static_cast<int>(e.fingerId), e.position};
                break;
            case T::FingerMove:
                p = PointerEvent{PointerEvent::Kind::Move, static_cast<int>(e.fingerId), e.position};
                break;
            case T::FingerUp:
                p = PointerEvent{PointerEvent::Kind::Up, static_cast<int>(e.fingerId), e.position};
                break;
            case T::KeyDown:
                if (in.pressedThisFrame(e.key)) {
                    // pressShortcut() returns nothing, so a longer click list is the sign that a
                    // button took the key. The press is consumed only then; otherwise it stays
                    // available to other readers of the input.
                    size_t before = clicked_.size();
                    pressShortcut(scene, std::string(keyName(e.key)));
                    if (clicked_.size() > before) in.consumePress(e.key);
                }
                break;
            case T::GamepadButtonDown:
                if (in.pressedThisFrame(e.gamepadButton)) {
                    size_t before = clicked_.size();
                    // Adds the prefix that Button::keys uses for gamepad buttons, so the names
                    // compare equal.
                    pressShortcut(scene, "Pad" + std::string(gamepadButtonName(e.gamepadButton)));
                    if (clicked_.size() > before) in.consumePress(e.gamepadButton);
                }
                break;
            default:
                break;
        }
        if (!p) continue;
        if (captureMouse(*p)) {
            // The capturing press never reaches dispatch(), and the mouse events after it in this
            // frame are no longer pointer events either.
            mouseIsPointer = false;
            continue;
        }
        dispatch(*p);
        if (p->kind != PointerEvent::Kind::Move) layout(scene);
    }
}

void UiSystem::dispatch(const PointerEvent& e) {
    // Must be read before the new position is stored. A pointer seen for the first time falls back
    // to its current position; otherwise a move from (100, 50) to (110, 45) gives a delta of (10,
    // -5).
    Vec2 last = lastPosition_.count(e.pointerId) ? lastPosition_[e.pointerId] : e.position;
    lastPosition_[e.pointerId] = e.position;
    switch (e.kind) {
        case PointerEvent::Kind::Down: {
            GameObject* target = receiverAt(e.position);
            // Stored even when null: a press that began on nothing stays on nothing, and sliding
            // onto a button afterwards does not press it.
            pressed_[e.pointerId] = target;
            if (target)
                if (PointerReceiver* r = receiverOf(*target)) r->onPointerDown(e.pointerId, e.position);
            break;
        }
        case PointerEvent::Kind::Move: {
            auto it = pressed_.find(e.pointerId);
            if (it == pressed_.end() || !it->second) break;
            // The drag goes to the object that was pressed, wherever the pointer is now, so a
            // stick keeps following a finger that has left its rectangle.
            if (PointerReceiver* r = receiverOf(*it->second))
                r->onPointerDrag(e.pointerId, e.position, e.position - last);
            break;
        }
        case PointerEvent::Kind::Up: {
            auto it = pressed_.find(e.pointerId);
            if (it == pressed_.end()) break;
            GameObject* target = it->second.get();
            // Forgotten before any handler runs, since a click may load a scene and clear
            // pressed_. Dropping the last position as well lets a reused id start without a jump.
            pressed_.erase(it);
            lastPosition_.erase(e.pointerId);
            if (!target) break;
            if (PointerReceiver* r = receiverOf(*target)) r->onPointerUp(e.pointerId, e.position);
            // Clicks only if the release is over the object that was pressed and nothing covers it
            // there; sliding off before letting go cancels the click. The receiver above gets its
            // release either way.
            if (Button* b = target->getComponent<Button>(); b && receiverAt(e.position) == target && b->click())
                clicked_.emplace_back(b);
            break;
        }
    }
}

void UiSystem::beginFrame(Scene& scene) {
    layout(scene);
    clicked_.clear();
    dispatchFrameEvents(scene);
    std::vector<PointerEvent> events;
    // Swapped out first, so an event queued by a handler during the loop waits for the next frame
    // and does not disturb the iteration.
    events.swap(queued_);
    for (const PointerEvent& e : events) {
        dispatch(e);
        // A click may open or close panels: later events of the frame see the new layout.
        if (e.kind != PointerEvent::Kind::Move) layout(scene);
    }
}

void UiSystem::draw(Scene& scene, UiPainter& painter) {
    // Objects may have moved or changed state since beginFrame(), so the rectangles are worked out
    // afresh.
    layout(scene);
    for (const Node& n : nodes_) {
        GameObject& o = *n.object;
        if (UiImage* image = o.getComponent<UiImage>(); live(image)) {
            Color c = image->color;
            if (Button* b = o.getComponent<Button>(); live(b)) {
                if (!b->interactable && b->showsChoice)
                    c = b->chosenColor;
                else
                    c = times(c, b->interactable ? b->normalColor : b->disabledColor);
                // Darkened for as long as the press is held, even after the pointer has slid off
                // the button.
                for (auto& [id, pressed] : pressed_)
                    if (pressed.get() == &o && b->interactable) c = {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a};
            }
            // An image with zero alpha is not painted, yet takesPointer() ignores alpha, so it can
            // still serve as an unseen touch area or blocker.
            if (c.a > 0.0f) painter.fill(n.rect, c, image->shape);
        }
        if (Text* text = o.getComponent<Text>(); live(text) && !text->text.empty() && text->color.a > 0.0f) {
            Color c = text->color;
            // A label inside a greyed-out button greys out with it.
            if (GameObject* p = o.parent())
                if (Button* b = p->getComponent<Button>(); live(b) && !b->interactable && !b->showsChoice) c.a *= 0.45f;
            // A button's label carries the button's key, in every language.
            const std::string* shown = &text->text;
            std::string hinted;
            if (GameObject* p = o.parent())
                if (Button* b = p->getComponent<Button>(); live(b) && !b->keys.empty()) {
                    // Without a wording_ function the key's label is used as it is.
                    hinted = labelWithKeyHint(
                        *b, text->text,
                        [&](const std::string& label) { return wording_ ? wording_(scene, label) : label; },
                        frameInput().activeDevice());
                    shown = &hinted;
                }
            // The size is fitted to the text with its key hint, so a hint that makes the label too
            // long shrinks it instead of overflowing the button.
            painter.text(n.rect, *shown, text->drawSize(*shown, n.rect, n.scale, painter), c, text->alignment,
                         text->verticalAlignment, text->wrap);
        }
    }
}

}  // namespace mc
