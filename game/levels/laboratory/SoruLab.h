#pragma once
// The laboratory's hints (story states 10 and 11): the key card, then the reactor room.
#include "game/levels/hint_panel.h"

namespace mc {

class SoruLab : public HintPanel {
    MC_COMPONENT(SoruLab)
public:
    bool Soru2Bool = false;
    bool Soru3Bool = false;  // no handler of the laboratory sets this one or the two below
    bool Soru4Bool = false;
    bool Soru5Bool = false;
    Ref<StatesControl> scs;

    void Soru1();
    void Soru2();
};

}  // namespace mc
