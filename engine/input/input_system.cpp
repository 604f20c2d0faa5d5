#include "engine/input/input_system.h"

#include "engine/input/frame_input.h"
#include "engine/input/key_remap.h"
#include "engine/input/mouse_capture.h"

namespace mc {

InputSystem::InputSystem() {
    frameInput() = InputState{};
    mouseCapture().reset();
}

void InputSystem::beginFrame(Scene&) {
    std::vector<InputEvent> events;
    events.swap(queued_);
    if (onFrameEvents) onFrameEvents(events);
    // The game sees the keys it was made for; a player's binding is applied here, once.
    frameInput().update(keyRemap().translate(events));
    frameInput().setDeviceEvents(std::move(events));
}

void InputSystem::sceneUnloading(Scene&) { mouseCapture().reset(); }

}  // namespace mc
