#pragma once
// The apartment block's hints (story states 3 and 5): the fuse box lever, then the basement door.
#include "game/levels/hint_panel.h"

namespace mc {

class SoruApertment : public HintPanel {
    MC_COMPONENT(SoruApertment)
public:
    bool Soru2Bool = false;
    Ref<StatesControl> scs;

    void Soru1Void();
    void Soru2();
};

}  // namespace mc
