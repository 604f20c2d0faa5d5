/*
 * Ties the objects two visits need to those visits' rows, each through its own lambda. It adds no
 * start of its own, so the base class alone decides when a row's lambda runs.
 */
#include "game/levels/laboratory/PositionLabCorridor.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void PositionLabCorridor::describe(Schema<PositionLabCorridor>& s) {
    describeSpawnFields(s);
    s.field("shotgunammo", &PositionLabCorridor::shotgunammo)
        .field("State12Collider", &PositionLabCorridor::State12Collider)
        .field("HospitalKeycardImage", &PositionLabCorridor::HospitalKeycardImage);
}

std::vector<SpawnRow> PositionLabCorridor::rows() {
    return {storyRow(Visit::LabCorridorFromSewer, [this] { setActive(shotgunammo, true); }),
            storyRow(Visit::LabCorridorFromLab, [this] {
                setActive(State12Collider, true);
                setActive(HospitalKeycardImage, true);
            })};
}

}  // namespace mc
