#pragma once
// The gold and money balances; never switched off, so they are stored the frame after they change.
#include "game/core/pref_mirror.h"

namespace mc {

class GoldMoney : public PrefMirror {
    MC_COMPONENT(GoldMoney)
public:
    int32_t Gold = 10000;
    int32_t Money = 5000000;
protected:
    std::vector<Binding> bindings() override;
};

}  // namespace mc
