#pragma once
// Rank, kill counters towards the next rank and the rank targets. Writes late, after every
// ordinary update. 0.1 s after its scene starts it checks once whether every target is met and,
// if so, promotes by one rank: a money reward and 5 gold, raised targets, counters reset.
#include "game/core/GoldMoney.h"
#include "game/core/pref_mirror.h"

namespace mc {

class RankArt : public PrefMirror {
    MC_COMPONENT(RankArt)
public:
    int32_t Rank = 1;
    Ref<GoldMoney> GMS;
    int32_t ZombieKill = 0;
    int32_t HeadShotKill = 0;
    int32_t PoliceZombieKill = 0;
    int32_t SoldierZombieKill = 0;
    int32_t GrenadeKill = 0;
    int32_t MoneyOdulMiktar = 10000;
    int32_t RankUpPanelOpen = 0;
    int32_t RANKM = 1;
    int32_t ZKM = 10;
    int32_t HSM = 5;
    int32_t PZM = 0;
    int32_t SZM = 0;
    int32_t GM = 0;

    void RankControl();
    // The money the promotion of this scene visit paid, 0 if none.
    int32_t promotionMoney() const { return promotionMoney_; }

protected:
    std::vector<Binding> bindings() override;
    bool writesLate() const override { return true; }
    void afterLoad() override;

private:
    int32_t promotionMoney_ = 0;
};

}  // namespace mc
