/*
 * Takes one world hold on enable and gives it back on disable.
 */
#include "game/core/WorldWaits.h"

namespace mc {

void WorldWaits::describe(Schema<WorldWaits>&) {}

void WorldWaits::onEnable() {
    if (!still_.holding()) still_ = worldHold().take();
}

void WorldWaits::onDisable() { still_.release(); }

}  // namespace mc
