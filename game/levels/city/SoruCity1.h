#pragma once
// The first district's hints (story states 2, 6 and 20). Closing this panel also tells the ad
// controller that a rewarded video no longer opens the hint panel.
#include "game/ads/AdController.h"
#include "game/levels/hint_panel.h"

namespace mc {

class SoruCity1 : public HintPanel {
    MC_COMPONENT(SoruCity1)
public:
    bool Soru2Bool = false;
    Ref<StatesControl> scs;
    Ref<AdController> ads;

    void SoruPanelOffButtonVoid() override;
    void Soru1Void();
    void Soru2();
};

}  // namespace mc
