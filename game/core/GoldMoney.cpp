/*
 * Shows two balances in optional labels each frame and lets other code add to them with a cap,
 * while PrefMirror keeps them under two keys.
 */
#include "game/core/GoldMoney.h"

#include <string>

#include "game/progression/saturating.h"

namespace mc {

void GoldMoney::describe(Schema<GoldMoney>& s) {
    s.field("Gold", &GoldMoney::Gold)
        .field("Money", &GoldMoney::Money)
        .field("GoldText", &GoldMoney::GoldText)
        .field("MoneyText", &GoldMoney::MoneyText);
}

std::vector<PrefMirror::Binding> GoldMoney::bindings() {
    return {
        stored("gold", Gold, 10000),
        stored("money", Money, 5000000),
    };
}

void GoldMoney::update() {
    if (GoldText) GoldText->text = std::to_string(Gold);
    if (MoneyText) MoneyText->text = std::to_string(Money);
    // This override replaces the base update, so the base's per-frame work happens only through
    // this call.
    PrefMirror::update();
}

void GoldMoney::addGold(int64_t amount) { Gold = addSaturating(Gold, amount); }
void GoldMoney::addMoney(int64_t amount) { Money = addSaturating(Money, amount); }

}  // namespace mc
