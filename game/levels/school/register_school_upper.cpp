/*
 * Enters the level, lighting and spawn scripts of the upper floor and the basement in the shared
 * registry; each type is added by its own call, in one pass.
 */
#include "game/levels/school/register_school_upper.h"

#include "engine/core/reflection.h"
#include "game/levels/school/LevelSchoolBasement.h"
#include "game/levels/school/LevelSchoolUstkat.h"
#include "game/levels/school/LightSchoolBasement.h"
#include "game/levels/school/LightSchoolUst.h"
#include "game/levels/school/PositionSchoolBasement.h"

namespace mc {

void registerSchoolUpperComponents() {
    Registry& r = Registry::instance();
    r.add<LevelSchoolUstkat>();
    r.add<LightSchoolUst>();
    r.add<LevelSchoolBasement>();
    r.add<LightSchoolBasement>();
    r.add<PositionSchoolBasement>();
}

}  // namespace mc
