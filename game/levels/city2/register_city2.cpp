/*
 * Adds the second district's four component types to the shared registry; a further script for the
 * district needs its own add line here.
 */
#include "game/levels/city2/register_city2.h"

#include "engine/core/reflection.h"
#include "game/levels/city2/LevelSehir2.h"
#include "game/levels/city2/LightCity2.h"
#include "game/levels/city2/PositionSehir2.h"
#include "game/levels/city2/SoruCity2.h"

namespace mc {

void registerCity2Components() {
    Registry& r = Registry::instance();
    r.add<LevelSehir2>();
    r.add<LightCity2>();
    r.add<PositionSehir2>();
    r.add<SoruCity2>();
}

}  // namespace mc
