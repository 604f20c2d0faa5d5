#pragma once
// The laboratory corridor's hints (story states 9 and 12). Its later stages show pictures of the
// password's answer instead of a sentence; the third stage can be taken back.
#include "game/levels/hint_panel.h"

namespace mc {

class SoruLabCorridor : public HintPanel {
    MC_COMPONENT(SoruLabCorridor)
public:
    bool soru2bool = false;
    bool soru3bool = false;
    bool soru4bool = false;  // no handler of the corridor sets it
    Ref<StatesControl> scs;
    Ref<GameObject> GorselCevap1, GorselCevap2;

    void Soru1Void();
    void Soru2Void();
    void Soru3Void();
    void Soru3False();
};

}  // namespace mc
