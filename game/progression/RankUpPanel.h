#pragma once
// The promotion panel: when play begins after a promotion (`RankUpPanelOpen` is 1), it shows the
// new rank and the reward the promotion paid, in whichever scene it is shown. Closing it clears
// `RankUpPanelOpen`, so it is shown once per promotion.
#include "engine/ui/ui_components.h"
#include "game/core/RankArt.h"
#include "game/localisation/DilNumber.h"

namespace mc {

class RankUpPanel : public Component {
    MC_COMPONENT(RankUpPanel)
public:
    Ref<RankArt> RAS;
    Ref<GameObject> Panel;
    Ref<Text> TitleText, RewardText;
    Ref<DilNumber> DNS;

    void RankUpPanelVoid();     // bound to the start of play
    void RankUpPanelOffVoid();  // the panel's close button
};

}  // namespace mc
