#pragma once
// Mouse look. While the mouse is captured the cursor is hidden, relative motion turns the view
// and the mouse reaches no on-screen control. One owner of that state for the whole game, so the
// window, the UI, the player rig and the menus agree on it.
//
// Who does what:
//   - The window installs `setPlatformLock` (SDL's relative mouse mode); headless runs keep only
//     the state here, so tests see the same captures a window would make.
//   - The player rig offers capture while it plays (`setOffered`). The UI then captures on the
//     press of a left click that lands in the 3D view (on nothing, or on a look surface) and
//     swallows that click, so the capturing click never fires.
//   - Menus that need the cursor call `suspend()` when they open and `resume()` when they close:
//     the pause menu does, and so may a death screen. `resume()` captures again only if the mouse
//     was captured when it was suspended; a panel that must keep the cursor free for good calls
//     `release()` instead.
//   - A scene change releases the mouse and withdraws the offer.
#include <functional>

namespace mc {

class MouseCapture {
public:
    bool captured() const { return captured_; }
    void capture() { set(true); }
    void release() {
        suspended_ = false;
        set(false);
    }

    // Frees the mouse and remembers whether it was captured; resume() restores that.
    void suspend();
    void resume();

    void setOffered(bool on) { offered_ = on; }
    bool offered() const { return offered_; }

    // The platform's pointer lock; called whenever the state changes.
    void setPlatformLock(std::function<void(bool)> lock) { platformLock_ = std::move(lock); }
    // Back to the start state, keeping the platform lock (a scene change, a test).
    void reset();

private:
    void set(bool on);

    bool captured_ = false;
    bool suspended_ = false;
    bool offered_ = false;
    std::function<void(bool)> platformLock_;
};

MouseCapture& mouseCapture();

}  // namespace mc
