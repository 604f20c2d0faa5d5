/*
 * Translates physical key events into the action keys the game reads, using a table that holds
 * only the bindings that differ from the default.
 */
#include "engine/input/key_remap.h"

namespace mc {

void KeyRemap::bind(Key action, Key physical) {
    // Binding to Unknown restores the action's own key; it does not leave the action without one.
    if (action == physical || physical == Key::Unknown)
        bound_.erase(action);
    else
        bound_[action] = physical;
}

Key KeyRemap::shownKey(Key action) const {
    auto it = bound_.find(action);
    return it == bound_.end() ? action : it->second;
}

std::vector<Key> KeyRemap::actionsOf(Key physical) const {
    std::vector<Key> out;
    // A key whose own action moved elsewhere no longer stands for it.
    if (!bound_.count(physical)) out.push_back(physical);
    for (const auto& [action, key] : bound_)
        if (key == physical) out.push_back(action);
    return out;
}

std::vector<InputEvent> KeyRemap::translate(const std::vector<InputEvent>& events) const {
    if (bound_.empty()) return events;
    std::vector<InputEvent> out;
    out.reserve(events.size());
    for (const InputEvent& e : events) {
        if (e.type != InputEventType::KeyDown && e.type != InputEventType::KeyUp) {
            out.push_back(e);
            continue;
        }
        // One event may become none or several. Releases use the same lookup, so they match their
        // presses while the bindings stay unchanged.
        for (Key k : actionsOf(e.key)) {
            InputEvent translated = e;
            translated.key = k;
            out.push_back(translated);
        }
    }
    return out;
}

KeyRemap& keyRemap() {
    static KeyRemap remap;
    return remap;
}

}  // namespace mc
