/*
 * Adds the two progression component types to the shared registry; registerGameComponents calls it
 * among its group registrations.
 */
#include "game/progression/register_progression.h"

#include "engine/core/reflection.h"
#include "game/progression/RankScene.h"
#include "game/progression/RankUpPanel.h"

namespace mc {

void registerProgressionComponents() {
    Registry& r = Registry::instance();
    r.add<RankScene>();
    r.add<RankUpPanel>();
}

}  // namespace mc
