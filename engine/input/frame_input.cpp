/*
 * Keeps one shared input state, created on the first call.
 */
#include "engine/input/frame_input.h"

namespace mc {

InputState& frameInput() {
    static InputState state;
    return state;
}

}  // namespace mc
