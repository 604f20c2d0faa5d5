#pragma once
// UiSystem: lays out every canvas of the scene in window pixels, delivers pointer events to the
// topmost live receiver, and draws images and texts in hierarchy order (later siblings on top).
//
// Pointer ids: the mouse is -1, every finger its own id. A button clicks when a pointer that went
// down on it comes up on it; a component that takes raw pointer events (PointerReceiver) gets
// down, drag and up of the pointers that went down on it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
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
    void layout(Scene& scene);

private:
    struct Node {
        GameObject* object;
        Rect rect;
        float scale;
    };
    void layoutTree(GameObject& o, const Rect& parent, float scale);
    void dispatch(const PointerEvent& e);

    int width_ = 1280, height_ = 720;
    std::vector<Node> nodes_;  // draw order
    std::vector<PointerEvent> queued_;
    std::map<int, Ref<GameObject>> pressed_;  // pointer id -> what it went down on
    std::map<int, Vec2> lastPosition_;
};

}  // namespace mc
