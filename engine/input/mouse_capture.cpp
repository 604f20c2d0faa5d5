/*
 * Keeps one captured flag and passes its changes to the platform lock; suspend, resume and reset
 * all go through set, which ignores repeats.
 */
#include "engine/input/mouse_capture.h"

#include "engine/input/frame_input.h"

namespace mc {

void MouseCapture::suspend() {
    // Only raised here, so a second suspend keeps the remembered capture.
    if (captured_) suspended_ = true;
    set(false);
}

void MouseCapture::resume() {
    bool again = suspended_;
    suspended_ = false;
    if (again) set(true);
}

void MouseCapture::reset() {
    suspended_ = false;
    offered_ = false;
    set(false);
}

void MouseCapture::set(bool on) {
    if (on == captured_) return;
    captured_ = on;
    // Motion before the capture was a pointer's, not a look.
    if (on) frameInput().discardMouseMotion();
    if (platformLock_) platformLock_(on);
}

MouseCapture& mouseCapture() {
    static MouseCapture capture;
    return capture;
}

}  // namespace mc
