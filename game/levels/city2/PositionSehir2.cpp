/*
 * Builds the second district's spawn table for its two story visits, with scene changes only for
 * the return from the sewer.
 */
#include "game/levels/city2/PositionSehir2.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void PositionSehir2::describe(Schema<PositionSehir2>& s) {
    describeSpawnFields(s);
    s.field("state19zombiefalse", &PositionSehir2::state19zombiefalse)
        .field("state19zombiefalse2", &PositionSehir2::state19zombiefalse2);
}

std::vector<SpawnRow> PositionSehir2::rows() {
    // The first row has no lambda, so on that visit this class leaves both mutants as they were.
    return {
        storyRow(Visit::SecondDistrictFromCity),
        storyRow(Visit::SecondDistrictFromSewer,
                 [this] {
                     setActive(state19zombiefalse, false);
                     setActive(state19zombiefalse2, false);
                 }),
    };
}

}  // namespace mc
