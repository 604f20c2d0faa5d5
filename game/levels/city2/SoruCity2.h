#pragma once
// The second district's hints (story states 7 and 19): the fuel errand for the generator, the
// crowbar, then the manhole down to the sewer.
#include "game/levels/hint_panel.h"

namespace mc {

class SoruCity2 : public HintPanel {
    MC_COMPONENT(SoruCity2)
public:
    bool Soru2Bool = false;
    bool Soru3Bool = false;
    bool Soru4Bool = false;
    bool Soru5Bool = false;  // no handler of this district sets it
    Ref<StatesControl> scs;

    void Soru1();
    void Soru2();
    void Soru3();
    void Soru4();
    void Soru5();
};

}  // namespace mc
