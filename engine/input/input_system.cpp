/*
 * Swaps the queued events out and applies them to the shared frame state; scene unloading resets
 * mouse capture.
 */
#include "engine/input/input_system.h"

#include "engine/input/frame_input.h"
#include "engine/input/mouse_capture.h"

namespace mc {

void InputSystem::beginFrame(Scene&) {
    std::vector<InputEvent> events;
    events.swap(queued_);
    frameInput().update(events);
}

void InputSystem::sceneUnloading(Scene&) { mouseCapture().reset(); }

}  // namespace mc
