/*
 * Adds the components of the game's levels to the shared Registry, two directly by type and the
 * others through one function per level group.
 */
#include "game/levels/register_levels.h"

#include "engine/core/reflection.h"
#include "game/levels/FollowActive.h"
#include "game/levels/LevelE.h"
#include "game/levels/apartment/register_apartment.h"
#include "game/levels/city/register_city.h"
#include "game/levels/city2/register_city2.h"
#include "game/levels/hospital/register_hospital.h"
#include "game/levels/house/register_house.h"
#include "game/levels/laboratory/register_laboratory.h"
#include "game/levels/school/register_school.h"
#include "game/levels/sewer/register_sewer.h"

namespace mc {

void registerLevelComponents() {
    Registry& r = Registry::instance();
    // These two have their headers in the levels folder itself; a component from a subfolder goes
    // into that subfolder's own function, called below.
    r.add<LevelE>();
    r.add<FollowActive>();
    registerHouseComponents();
    registerCityComponents();
    registerApartmentComponents();
    registerCity2Components();
    registerLaboratoryComponents();
    registerSewerComponents();
    registerHospitalComponents();
    registerSchoolComponents();
}

}  // namespace mc
