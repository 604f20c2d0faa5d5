/*
 * Turns stored kill counts into promotions. After loading, a delayed check compares rank and
 * counters with their targets, pays through GoldMoney, then raises the targets and clears counters
 * for the next rank. Targets and reward size are stored beside the counters, so progress continues
 * from the last promotion.
 */
#include "game/core/RankArt.h"

#include <algorithm>

#include "game/progression/saturating.h"

namespace mc {
namespace {
// Ranks at which the money reward does not grow.
constexpr int32_t kFlatRewardRanks[] = {4, 8, 10, 12, 16, 18, 20, 24, 28, 30, 32, 36, 38, 40};
constexpr int32_t kRewardStep = 5000;
constexpr int32_t kGoldReward = 5;
}  // namespace

void RankArt::describe(Schema<RankArt>& s) {
    s.field("Rank", &RankArt::Rank)
        .field("GMS", &RankArt::GMS)
        .field("ZombieKill", &RankArt::ZombieKill)
        .field("HeadShotKill", &RankArt::HeadShotKill)
        .field("PoliceZombieKill", &RankArt::PoliceZombieKill)
        .field("SoldierZombieKill", &RankArt::SoldierZombieKill)
        .field("GrenadeKill", &RankArt::GrenadeKill)
        .field("MoneyOdulMiktar", &RankArt::MoneyOdulMiktar)
        .field("RankUpPanelOpen", &RankArt::RankUpPanelOpen)
        .field("RANKM", &RankArt::RANKM)
        .field("ZKM", &RankArt::ZKM)
        .field("HSM", &RankArt::HSM)
        .field("PZM", &RankArt::PZM)
        .field("SZM", &RankArt::SZM)
        .field("GM", &RankArt::GM)
        .handler("RankControl", &RankArt::RankControl);
}

std::vector<PrefMirror::Binding> RankArt::bindings() {
    return {
        stored("rank", Rank, 1),
        stored("zk", ZombieKill, 0),
        stored("hk", HeadShotKill, 0),
        stored("pk", PoliceZombieKill, 0),
        stored("sk", SoldierZombieKill, 0),
        stored("gk", GrenadeKill, 0),
        stored("mom", MoneyOdulMiktar, 10000),
        stored("rpo", RankUpPanelOpen, 0),
        stored("rankm", RANKM, 1),
        stored("zkm", ZKM, 10),
        stored("hkm", HSM, 5),
        stored("pkm", PZM, 0),
        stored("skm", SZM, 0),
        stored("gkm", GM, 0),
    };
}

void RankArt::afterLoad() { invoke("RankControl", 0.1f); }

// Promotes at most one rank per call, and only when all six targets are met. A target of 0 is met
// by a counter of 0, so police, soldier and grenade kills don't hold back the early ranks.
void RankArt::RankControl() {
    if (Rank < RANKM || ZombieKill < ZKM || HeadShotKill < HSM || PoliceZombieKill < PZM || SoldierZombieKill < SZM ||
        GrenadeKill < GM)
        return;
    // Tests the rank being left. From the defaults, leaving ranks 1, 2 and 3 pays 15000, 20000 and
    // 25000; leaving rank 4 pays 25000 again.
    if (std::find(std::begin(kFlatRewardRanks), std::end(kFlatRewardRanks), Rank) == std::end(kFlatRewardRanks))
        MoneyOdulMiktar = addSaturating(MoneyOdulMiktar, kRewardStep);
    promotionMoney_ = MoneyOdulMiktar;
    if (GMS) {
        GMS->addMoney(MoneyOdulMiktar);
        GMS->addGold(kGoldReward);
    }
    Rank = addSaturating(Rank, 1);
    RANKM = addSaturating(RANKM, 1);
    ZKM = addSaturating(ZKM, 11);
    HSM = addSaturating(HSM, 8);
    // Surplus kills are dropped: 14 against a target of 10 still restarts at 0, now against 21.
    ZombieKill = 0;
    HeadShotKill = 0;
    RankUpPanelOpen = 1;
    // Uses the new rank, so going from 4 to 5 first raises PZM from 0 to 6 and clears police kills
    // gathered earlier.
    if (Rank >= 5) {
        PZM = addSaturating(PZM, 6);
        PoliceZombieKill = 0;
    }
    if (Rank >= 13) {
        SZM = addSaturating(SZM, 6);
        SoldierZombieKill = 0;
    }
    if (Rank >= 20) {
        GM = addSaturating(GM, 7);
        GrenadeKill = 0;
    }
}

}  // namespace mc
