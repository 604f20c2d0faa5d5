#pragma once
// What the player rig asks of the window it runs in: the mouse pointer lock and the size of the
// view in pixels. The window build installs them at start-up; headless runs keep the defaults
// (no lock, the UI's 1280 x 720).
#include <functional>

#include "engine/core/math.h"

namespace mc {

struct WindowHooks {
    std::function<void(bool)> setPointerLock;
    std::function<bool()> pointerLocked;
    std::function<Vec2()> viewportPixels;
};

void installWindowHooks(WindowHooks hooks);
bool pointerLocked();
void setPointerLock(bool on);
Vec2 viewportPixels();

}  // namespace mc
