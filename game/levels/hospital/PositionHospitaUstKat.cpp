/*
 * Supplies the spawn rows for the upper floor's two story visits; the second row also carries a
 * step that switches `bullets` off.
 */
#include "game/levels/hospital/PositionHospitaUstKat.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void PositionHospitaUstKat::describe(Schema<PositionHospitaUstKat>& s) {
    describeSpawnFields(s);
    s.field("bullets", &PositionHospitaUstKat::bullets);
}

std::vector<SpawnRow> PositionHospitaUstKat::rows() {
    return {storyRow(Visit::HospitalUpperFloor),
            storyRow(Visit::HospitalUpperFloorReunited, [this] { setActive(bullets, false); })};
}

}  // namespace mc
