#pragma once
// The school upper floor's hints (story state 23; it tests no story state): the library key, the
// keycard, the headmaster's keypad and its code, then the basement key.
#include "game/levels/hint_panel.h"

namespace mc {

class SoruOkulUstkat : public HintPanel {
    MC_COMPONENT(SoruOkulUstkat)
public:
    bool soru2bool = false;
    bool soru3bool = false;
    bool soru4bool = false;  // no handler of the upper floor sets it

    void Soru1Void();
    void Soru2Void();
    void Soru3Void();
    // Writes the keypad's code, the same digits in every language.
    void Soru4Void();
    void Soru5Void();
};

}  // namespace mc
