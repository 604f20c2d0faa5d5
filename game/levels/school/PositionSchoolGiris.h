#pragma once
// The school entrance's spawn component: it holds only the entrance's level script, which does the
// placement (LevelSchoolGiris::PositionIE) on every physics step while this component is on. The
// level script switches it off one second into the visit.
#include "game/levels/school/LevelSchoolGiris.h"
#include "game/levels/spawn_placement.h"

namespace mc {

class PositionSchoolGiris : public SpawnPlacement {
    MC_COMPONENT(PositionSchoolGiris)
public:
    Ref<LevelSchoolGiris> lsgs;

    void fixedUpdate() override;

protected:
    std::vector<SpawnRow> rows() override;
};

}  // namespace mc
