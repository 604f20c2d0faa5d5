#include "game/levels/school/PositionSchoolGiris.h"

namespace mc {

void PositionSchoolGiris::describe(Schema<PositionSchoolGiris>& s) { s.field("lsgs", &PositionSchoolGiris::lsgs); }

void PositionSchoolGiris::fixedUpdate() {
    if (lsgs) lsgs->PositionIE();
}

// The rows are the level script's, so floor plans and layout checks see the same placements.
std::vector<SpawnRow> PositionSchoolGiris::rows() { return lsgs ? lsgs->placementRows() : std::vector<SpawnRow>{}; }

}  // namespace mc
