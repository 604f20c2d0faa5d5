/*
 * Gives the player rig one place to ask for the view size and to steer the engine's shared mouse
 * capture.
 */
#include "game/player/window_hooks.h"

#include "engine/input/frame_input.h"
#include "engine/input/mouse_capture.h"

namespace mc {
namespace {
WindowHooks& hooks() {
    // Built on first use, so it exists whenever a hook is installed or read.
    static WindowHooks installed;
    return installed;
}
}  // namespace

void installWindowHooks(WindowHooks h) { hooks() = std::move(h); }

bool pointerLocked() { return mouseCapture().captured(); }

void setPointerLock(bool on) {
    if (on)
        mouseCapture().capture();
    else
        mouseCapture().release();
}

void offerMouseLook() { mouseCapture().setOffered(true); }

void freeMouseOnEscape() {
    if (frameInput().pressedThisFrame(Key::Escape)) mouseCapture().suspend();
}

void withdrawMouseLook() {
    // Release alone would leave the offer standing, and a later click could capture the mouse
    // again.
    mouseCapture().setOffered(false);
    mouseCapture().release();
}

Vec2 viewportPixels() {
    if (hooks().viewportPixels) {
        Vec2 v = hooks().viewportPixels();
        // A hook reporting an empty view falls through to the default size, so layouts never get a
        // zero extent.
        if (v.x > 0.0f && v.y > 0.0f) return v;
    }
    return {1280.0f, 720.0f};
}

}  // namespace mc
