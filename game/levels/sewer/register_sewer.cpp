/*
 * Puts the sewer's level, lighting, spawn and hint components into the shared Registry instance,
 * which must happen before they are looked up there.
 */
#include "game/levels/sewer/register_sewer.h"

#include "engine/core/reflection.h"
#include "game/levels/sewer/LevelSewer.h"
#include "game/levels/sewer/LightSewer.h"
#include "game/levels/sewer/PositionSewer.h"
#include "game/levels/sewer/SoruSewer.h"

namespace mc {

void registerSewerComponents() {
    Registry& r = Registry::instance();
    r.add<LevelSewer>();
    r.add<LightSewer>();
    r.add<PositionSewer>();
    r.add<SoruSewer>();
}

}  // namespace mc
