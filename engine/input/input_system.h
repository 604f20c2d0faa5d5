#pragma once
// InputSystem: the one way input enters a running game. Every device event of a frame (the
// window's, or what a playthrough script makes up) is pushed into its queue; at the start of the
// next frame it becomes the frame's input state in one step, which is also the only place where
// the previous frame's edges end. The UI system, which runs right after it, dispatches the
// frame's pointer events and button shortcuts from that state.
#include <functional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/input_event.h"

namespace mc {

class InputSystem : public EngineSystem {
public:
    // A run starts from devices at rest and the mouse free, whatever an earlier run in the same
    // process left in the frame's input state.
    InputSystem();

    const char* profileName() const override { return "input"; }
    void push(const InputEvent& e) { queued_.push_back(e); }
    void push(const std::vector<InputEvent>& events) { queued_.insert(queued_.end(), events.begin(), events.end()); }

    void beginFrame(Scene&) override;
    // A new scene starts with the mouse free and nothing held over from the old one's frame.
    void sceneUnloading(Scene&) override;

    // Hears each frame's events as they become the frame's input state, with the frame's time
    // step (a recorded session is written from here: whatever reached the game, from any device
    // or a script, and nothing else).
    std::function<void(const std::vector<InputEvent>& events)> onFrameEvents;

private:
    std::vector<InputEvent> queued_;
};

}  // namespace mc
