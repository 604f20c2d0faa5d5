#pragma once
// The school entrance's hints (story states 22, 24 and 27): the discipline room key, the upstairs
// key, the stairs; later the basement and the way out.
#include "game/levels/hint_panel.h"

namespace mc {

class SoruOkulGiris : public HintPanel {
    MC_COMPONENT(SoruOkulGiris)
public:
    bool soru2bool = false;
    bool soru3bool = false;
    bool soru4bool = false;  // no handler of the entrance sets it
    Ref<StatesControl> scs;

    void Soru1Void();
    void Soru2Void();
    void Soru3Void();
};

}  // namespace mc
