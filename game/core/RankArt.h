#pragma once
// Rank, kill counters towards the next rank and the rank targets. Writes late, after every ordinary update.
#include "game/core/pref_mirror.h"

namespace mc {

class RankArt : public PrefMirror {
    MC_COMPONENT(RankArt)
public:
    int32_t Rank = 1;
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
protected:
    std::vector<Binding> bindings() override;
    bool writesLate() const override { return true; }
};

}  // namespace mc
