/*
 * Copies the kill counters, their targets and the rank from RAS into text labels every frame, and
 * opens or closes the statistics panel on request. The copying does not look at the panel's state,
 * so the two handlers need only switch it on or off.
 */
#include "game/progression/RankScene.h"

#include <string>

namespace mc {
namespace {
// The count is not capped: 12 kills against a target of 10 read "12 / 10". An unset label is
// skipped, so a scene may show only some of the counters.
void showAgainst(const Ref<Text>& label, int32_t count, int32_t target) {
    if (label) label->text = std::to_string(count) + " / " + std::to_string(target);
}
}  // namespace

void RankScene::describe(Schema<RankScene>& s) {
    s.field("ZombieKillText", &RankScene::ZombieKillText)
        .field("HeadKillKillText", &RankScene::HeadKillKillText)
        .field("CopZombieKillText", &RankScene::CopZombieKillText)
        .field("SoldierKillText", &RankScene::SoldierKillText)
        .field("GrenadeKillText", &RankScene::GrenadeKillText)
        .field("RAS", &RankScene::RAS)
        .field("RankText", &RankScene::RankText)
        .field("StatisticsPanel", &RankScene::StatisticsPanel)
        .handler("StatisticsVoid", &RankScene::StatisticsVoid)
        .handler("StatisticsOffVoid", &RankScene::StatisticsOffVoid);
}

void RankScene::update() {
    // Without a source the labels keep whatever text they had.
    if (!RAS) return;
    const RankArt& r = *RAS;
    showAgainst(ZombieKillText, r.ZombieKill, r.ZKM);
    showAgainst(HeadKillKillText, r.HeadShotKill, r.HSM);
    showAgainst(CopZombieKillText, r.PoliceZombieKill, r.PZM);
    showAgainst(SoldierKillText, r.SoldierZombieKill, r.SZM);
    showAgainst(GrenadeKillText, r.GrenadeKill, r.GM);
    if (RankText) RankText->text = std::to_string(r.Rank);
}

void RankScene::StatisticsVoid() {
    if (StatisticsPanel) StatisticsPanel->setActive(true);
}

void RankScene::StatisticsOffVoid() {
    if (StatisticsPanel) StatisticsPanel->setActive(false);
}

}  // namespace mc
