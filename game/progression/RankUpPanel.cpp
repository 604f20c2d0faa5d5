#include "game/progression/RankUpPanel.h"

#include <string>

#include "game/localisation/localised_text.h"

namespace mc {
namespace {
const Message kPromoted{"Promoted to rank"};
const Message kMoney{"money"};
const Message kGold{"gold"};
}  // namespace

void RankUpPanel::describe(Schema<RankUpPanel>& s) {
    s.field("RAS", &RankUpPanel::RAS)
        .field("Panel", &RankUpPanel::Panel)
        .field("TitleText", &RankUpPanel::TitleText)
        .field("RewardText", &RankUpPanel::RewardText)
        .field("DNS", &RankUpPanel::DNS)
        .handler("RankUpPanelVoid", &RankUpPanel::RankUpPanelVoid)
        .handler("RankUpPanelOffVoid", &RankUpPanel::RankUpPanelOffVoid);
}

void RankUpPanel::RankUpPanelVoid() {
    if (!RAS || RAS->RankUpPanelOpen != 1) return;
    auto words = [&](const Message& m) { return localise(DNS.get(), m.english()).value_or(m.english()); };
    if (TitleText) TitleText->text = words(kPromoted) + " " + std::to_string(RAS->Rank);
    // The promotion may have been paid in an earlier scene (a level's start, then the menu): the
    // stored reward amount is what the last promotion paid, so it is read, not remembered.
    if (RewardText)
        RewardText->text = "+" + std::to_string(RAS->MoneyOdulMiktar) + " " + words(kMoney) + "   +5 " + words(kGold);
    if (Panel) Panel->setActive(true);
}

void RankUpPanel::RankUpPanelOffVoid() {
    if (Panel) Panel->setActive(false);
    if (RAS) RAS->RankUpPanelOpen = 0;
}

}  // namespace mc
