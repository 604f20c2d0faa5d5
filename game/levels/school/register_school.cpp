/*
 * Enters the school's component types, floor by floor, in the program's single registry.
 */
#include "game/levels/school/register_school.h"

#include "engine/core/reflection.h"
#include "game/levels/school/LevelSchoolBasement.h"
#include "game/levels/school/LevelSchoolCorridor.h"
#include "game/levels/school/LevelSchoolGiris.h"
#include "game/levels/school/LevelSchoolUstkat.h"
#include "game/levels/school/LightSchoolBasement.h"
#include "game/levels/school/LightSchoolUst.h"
#include "game/levels/school/LightSchooliGiris.h"
#include "game/levels/school/PositionSchoolBasement.h"
#include "game/levels/school/PositionSchoolGiris.h"
#include "game/levels/school/SoruOkulGiris.h"
#include "game/levels/school/SoruOkulUstkat.h"

namespace mc {

void registerSchoolComponents() {
    // instance() hands out the shared registry, so it has to be taken by reference for the
    // additions to reach it. Each add names a concrete class, which is why the headers of the
    // level, light, position and hint scripts are included above; a new school script needs both
    // its header and its line here.
    Registry& r = Registry::instance();
    r.add<LevelSchoolCorridor>();
    r.add<LevelSchoolGiris>();
    r.add<LightSchooliGiris>();
    r.add<PositionSchoolGiris>();
    r.add<SoruOkulGiris>();
    r.add<LevelSchoolUstkat>();
    r.add<LightSchoolUst>();
    r.add<SoruOkulUstkat>();
    r.add<LevelSchoolBasement>();
    r.add<LightSchoolBasement>();
    r.add<PositionSchoolBasement>();
}

}  // namespace mc
