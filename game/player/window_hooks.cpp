#include "game/player/window_hooks.h"

namespace mc {
namespace {
WindowHooks& hooks() {
    static WindowHooks installed;
    return installed;
}
}  // namespace

void installWindowHooks(WindowHooks h) { hooks() = std::move(h); }

bool pointerLocked() { return hooks().pointerLocked && hooks().pointerLocked(); }

void setPointerLock(bool on) {
    if (hooks().setPointerLock) hooks().setPointerLock(on);
}

Vec2 viewportPixels() {
    if (hooks().viewportPixels) {
        Vec2 v = hooks().viewportPixels();
        if (v.x > 0.0f && v.y > 0.0f) return v;
    }
    return {1280.0f, 720.0f};
}

}  // namespace mc
