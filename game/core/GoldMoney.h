#pragma once
// The gold and money balances; never switched off, so they are stored the frame after they change.
// Every frame the two labels show them as plain decimal integers, then they are stored.
#include "engine/ui/ui_components.h"
#include "game/core/pref_mirror.h"

namespace mc {

class GoldMoney : public PrefMirror {
    MC_COMPONENT(GoldMoney)
public:
    int32_t Gold = 10000;
    int32_t Money = 5000000;
    Ref<Text> GoldText, MoneyText;

    void update() override;
    // Adds to a balance without wrapping past the 32-bit range (rewards are added without a limit).
    void addGold(int64_t amount);
    void addMoney(int64_t amount);

protected:
    std::vector<Binding> bindings() override;
};

}  // namespace mc
