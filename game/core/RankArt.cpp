#include "game/core/RankArt.h"

namespace mc {

void RankArt::describe(Schema<RankArt>& s) {
    s.field("Rank", &RankArt::Rank)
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
     .field("GM", &RankArt::GM);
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

}  // namespace mc
