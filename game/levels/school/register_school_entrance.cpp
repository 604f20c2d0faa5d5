/*
 * Makes the corridor and entrance scripts known to the shared registry, one add per type; a new
 * script for these two scenes needs its own line here.
 */
#include "game/levels/school/register_school_entrance.h"

#include "engine/core/reflection.h"
#include "game/levels/school/LevelSchoolCorridor.h"
#include "game/levels/school/LevelSchoolGiris.h"
#include "game/levels/school/LightSchooliGiris.h"
#include "game/levels/school/PositionSchoolGiris.h"

namespace mc {

void registerSchoolEntranceComponents() {
    Registry& r = Registry::instance();
    r.add<LevelSchoolCorridor>();
    r.add<LevelSchoolGiris>();
    r.add<LightSchooliGiris>();
    r.add<PositionSchoolGiris>();
}

}  // namespace mc
