/*
 * Registers the house's level script and its hint panel in the shared registry.
 */
#include "game/levels/house/register_house.h"

#include "engine/core/reflection.h"
#include "game/levels/house/LevelEv.h"
#include "game/levels/house/SoruEv.h"

namespace mc {

void registerHouseComponents() {
    Registry& r = Registry::instance();
    r.add<LevelEv>();
    r.add<SoruEv>();
}

}  // namespace mc
