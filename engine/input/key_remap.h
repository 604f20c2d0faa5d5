#pragma once
// Key binding by translation. The game reads each action by the key it was made for (R reloads,
// G throws a grenade); a player who binds reload to T is served here: a press of T arrives as R,
// and R itself no longer reloads unless another action is bound to it. Two actions bound to one
// key both arrive (the options menu shows that as a conflict). One table for the whole game, as
// the mouse's capture is, so the input queue and the hints on buttons agree on it.
#include <map>
#include <vector>

#include "engine/input/input_event.h"

namespace mc {

class KeyRemap {
public:
    // The action made for `action`'s key is now pressed with `physical`; binding an action to its
    // own key ends its remap.
    void bind(Key action, Key physical);
    void clear() { bound_.clear(); }
    // The physical key that presses the action made for `action`.
    Key shownKey(Key action) const;
    // The keys the game sees for a physical key, in a fixed order.
    std::vector<Key> actionsOf(Key physical) const;
    // A frame's events as the game sees them: key events translated, the rest as they came.
    std::vector<InputEvent> translate(const std::vector<InputEvent>& events) const;

private:
    std::map<Key, Key> bound_;  // action key -> physical key, only where they differ
};

KeyRemap& keyRemap();

}  // namespace mc
