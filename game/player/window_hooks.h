#pragma once
// What the player rig asks of the window it runs in: the size of the view in pixels (the window
// build installs it; headless runs keep the UI's 1280 x 720), and mouse look, which the engine's
// MouseCapture owns in every kind of run (these two are its short names for the rig's code).
#include <functional>

#include "engine/core/math.h"

namespace mc {

struct WindowHooks {
    std::function<Vec2()> viewportPixels;
};

void installWindowHooks(WindowHooks hooks);
bool pointerLocked();
void setPointerLock(bool on);
Vec2 viewportPixels();

// A player rig's part in mouse look, the same for both kinds of rig: it offers capture every
// frame it plays, frees the mouse on an Esc that nothing else took (the pause menu takes it),
// and gives the mouse back when it stops playing.
void offerMouseLook();
void freeMouseOnEscape();
void withdrawMouseLook();

}  // namespace mc
