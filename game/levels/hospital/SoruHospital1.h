#pragma once
// The hospital ground floor's hints (story states 14 and 17): the key to the upper floor, then
// the stairs; on the way back, the way out.
#include "game/levels/hint_panel.h"

namespace mc {

class SoruHospital1 : public HintPanel {
    MC_COMPONENT(SoruHospital1)
public:
    bool Soru2Bool = false;
    bool Soru3Bool = false;  // no handler of the hospital sets this one or the two below
    bool Soru4Bool = false;
    bool Soru5Bool = false;
    Ref<StatesControl> scs;

    void Soru1();
    void Soru2();
};

}  // namespace mc
