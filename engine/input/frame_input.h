#pragma once
// The devices as they are during the current frame, for components that read the keyboard, the
// mouse or a gamepad directly. The app updates it once at the start of each frame from the
// frame's events (headless runs: from what a script injects).
#include "engine/input/input_state.h"

namespace mc {

InputState& frameInput();

}  // namespace mc
