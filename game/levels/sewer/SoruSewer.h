#pragma once
// The sewer's hints (story states 8, 13 and 18). Its second stage is scene content rather than a
// sentence: the panel swaps its first content object for its second.
#include <vector>

#include "game/levels/hint_panel.h"

namespace mc {

class SoruSewer : public HintPanel {
    MC_COMPONENT(SoruSewer)
public:
    bool Soru2Bool = false;
    bool Soru3Bool = false;  // no handler of the sewer sets this one or the two below
    bool Soru4Bool = false;
    bool Soru5Bool = false;
    Ref<StatesControl> scs;
    std::vector<Ref<GameObject>> textgo;  // the panel's two contents

    void Soru1();
    void Soru2();
};

}  // namespace mc
