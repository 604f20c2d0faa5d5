#pragma once
// The house's hints (story state 1): the gun in the safe, then the way out. The house's panel
// button writes the first hint rather than opening the panel.
#include "game/levels/hint_panel.h"

namespace mc {

class SoruEv : public HintPanel {
    MC_COMPONENT(SoruEv)
public:
    bool Soru2Bool = false;  // no handler of the house sets it

    void SoruPanelButtonVoid() override;
    void Soru2();
};

}  // namespace mc
