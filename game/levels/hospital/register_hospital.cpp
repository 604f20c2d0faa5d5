/*
 * Registers the components of both hospital floors in the one shared registry with a single call.
 * The types are listed by hand, so a new hospital component needs its include above and its own
 * add line in the function.
 */
#include "game/levels/hospital/register_hospital.h"

#include "engine/core/reflection.h"
#include "game/levels/hospital/CutSceneFade.h"
#include "game/levels/hospital/LevelHospital1.h"
#include "game/levels/hospital/LevelHospital2.h"
#include "game/levels/hospital/LightHospital1Control.h"
#include "game/levels/hospital/LightHospital2.h"
#include "game/levels/hospital/PositionHospitaUstKat.h"
#include "game/levels/hospital/PositionHospital.h"
#include "game/levels/hospital/SoruHospital1.h"

namespace mc {

void registerHospitalComponents() {
    Registry& r = Registry::instance();
    r.add<LevelHospital1>();
    r.add<LevelHospital2>();
    r.add<LightHospital1Control>();
    r.add<LightHospital2>();
    r.add<PositionHospital>();
    r.add<PositionHospitaUstKat>();
    r.add<CutSceneFade>();
    r.add<SoruHospital1>();
}

}  // namespace mc
