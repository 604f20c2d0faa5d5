/*
 * Adds the first district's four component types to the shared registry; a further script for the
 * district needs its own add line here.
 */
#include "game/levels/city/register_city.h"

#include "engine/core/reflection.h"
#include "game/levels/city/LevelSehir1.h"
#include "game/levels/city/LevelSehir1Sublitles.h"
#include "game/levels/city/PositionSehir1.h"
#include "game/levels/city/SoruCity1.h"

namespace mc {

void registerCityComponents() {
    Registry& r = Registry::instance();
    r.add<LevelSehir1>();
    r.add<LevelSehir1Sublitles>();
    r.add<PositionSehir1>();
    r.add<SoruCity1>();
}

}  // namespace mc
