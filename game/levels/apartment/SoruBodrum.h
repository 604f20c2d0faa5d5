#pragma once
// The apartment basement's hints (story state 4): the key on the dead officer, then the way out.
#include "game/levels/hint_panel.h"

namespace mc {

class SoruBodrum : public HintPanel {
    MC_COMPONENT(SoruBodrum)
public:
    bool Soru2Bool = false;

    void Soru1();
    void Soru2();
};

}  // namespace mc
