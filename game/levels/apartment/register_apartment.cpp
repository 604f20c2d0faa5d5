/*
 * Puts the eight script types of the block and its basement into the shared registry, one add call
 * for each.
 */
#include "game/levels/apartment/register_apartment.h"

#include "engine/core/reflection.h"
#include "game/levels/apartment/LevelApartment.h"
#include "game/levels/apartment/LevelApertmentControl.h"
#include "game/levels/apartment/LevelBodrum.h"
#include "game/levels/apartment/LightApertment.h"
#include "game/levels/apartment/LightBodrum.h"
#include "game/levels/apartment/PositionApertment.h"
#include "game/levels/apartment/SoruApertment.h"
#include "game/levels/apartment/SoruBodrum.h"

namespace mc {

// A further component for these levels needs both its include above and an add line here; the
// include alone does not register it.
void registerApartmentComponents() {
    Registry& r = Registry::instance();
    r.add<LevelApertmentControl>();
    r.add<LightApertment>();
    r.add<LevelApartment>();
    r.add<PositionApertment>();
    r.add<LevelBodrum>();
    r.add<LightBodrum>();
    r.add<SoruApertment>();
    r.add<SoruBodrum>();
}

}  // namespace mc
