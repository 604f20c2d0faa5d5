/*
 * Shows and hides an item's panel, icon and world objects through setActive alone, so repeating a
 * call leaves the same result.
 */
#include "game/levels/item_panel.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void ItemPanel::take(std::initializer_list<Ref<GameObject>> leavingTheWorld) const {
    for (const Ref<GameObject>& o : leavingTheWorld) setActive(o, false);
    setActive(panel, true);
    setActive(icon, true);
}

void ItemPanel::close() const { setActive(panel, false); }

void ItemPanel::hide() const {
    setActive(panel, false);
    setActive(icon, false);
}

}  // namespace mc
