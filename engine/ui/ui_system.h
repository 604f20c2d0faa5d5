#pragma once
// UiSystem: lays out every canvas of the scene in window pixels, delivers pointer events to the
// topmost live receiver, and draws images and texts in hierarchy order (later siblings on top).
//
// Each frame it takes the frame's events from the input state (InputSystem runs just before it):
// the mouse and every finger become pointers, and a key or gamepad button press clicks the
// topmost reachable button that lists it in its `keys`.
//
// Controls for fingers only (TouchControl) are left out of the layout unless the device in use is
// a touch screen, and a button's key hint names the gamepad's button while a gamepad is in use.
//
// Pointer ids: the mouse is -1, every finger its own id. A button clicks when a pointer that went
// down on it comes up on it; a component that takes raw pointer events (PointerReceiver) gets
// down, drag and up of the pointers that went down on it. While the mouse is captured for
// looking it is no pointer; while capture is offered, a left press in the 3D view captures it
// and reaches nothing (see MouseCapture).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/wording.h"
#include "engine/input/input_state.h"
#include "engine/ui/ui_components.h"

namespace mc {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int pointerId;
    Vec2 position;  // window pixels
};

class UiSystem : public EngineSystem {
public:
    const char* profileName() const override { return "ui"; }
    void setViewport(int width, int height);
    Vec2 viewport() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void queuePointer(const PointerEvent& e) { queued_.push_back(e); }

    void beginFrame(Scene& scene) override;
    void sceneUnloading(Scene&) override;
    void draw(Scene& scene, UiPainter& painter);

    // The laid-out rectangle of an object under a canvas (after the last layout).
    std::optional<Rect> rectOf(const GameObject& object) const;
    // The object a pointer at `position` would reach, or nullptr.
    GameObject* receiverAt(Vec2 position) const;
    // Whether a tap at the button's centre reaches it (nothing lies over it); after a layout.
    bool reachable(const Button& button) const;
    void layout(Scene& scene);
    // Buttons clicked during the last beginFrame, by a pointer or a key.
    bool clickedLastFrame(const Button& button) const;
    // How a key's name ("SPACE", "ESC") is worded in a button's hint; letters and digits are
    // shown as they are.
    void setWording(Wording wording) { wording_ = std::move(wording); }
    // What the button's label is drawn with: the key hint before the label's text. With a
    // keyboard it names the key the player bound (see KeyRemap); with a gamepad, the pad's button.
    static std::string labelWithKeyHint(const Button& button, const std::string& text,
                                        const std::function<std::string(const std::string&)>& word = {},
                                        InputDevice device = InputDevice::KeyboardMouse);

private:
    struct Node {
        GameObject* object;
        Rect rect;
        float scale;
    };
    void layoutTree(GameObject& o, const Rect& parent, float scale);
    void dispatch(const PointerEvent& e);
    void dispatchFrameEvents(Scene& scene);
    bool captureMouse(const PointerEvent& e);
    void pressShortcut(Scene& scene, const std::string& name);

    int width_ = 1280, height_ = 720;
    bool touchShown_ = true;   // the device in use at the last layout is a touch screen
    std::vector<Node> nodes_;  // draw order
    std::vector<PointerEvent> queued_;
    std::map<int, Ref<GameObject>> pressed_;  // pointer id -> what it went down on
    std::map<int, Vec2> lastPosition_;
    std::vector<Ref<Button>> clicked_;
    Wording wording_;
};

}  // namespace mc
