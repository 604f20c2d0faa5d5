#pragma once
// The statistics display: each of the five counters against its target ("3 / 10"), every frame.
// In the pause menu it is a panel of its own, opened and closed by its two handlers; it also
// shows the rank (gold and money have their labels on `GoldMoney`).
#include "engine/ui/ui_components.h"
#include "game/core/RankArt.h"

namespace mc {

class RankScene : public Component {
    MC_COMPONENT(RankScene)
public:
    Ref<Text> ZombieKillText, HeadKillKillText, CopZombieKillText, SoldierKillText, GrenadeKillText;
    Ref<RankArt> RAS;
    Ref<Text> RankText;
    Ref<GameObject> StatisticsPanel;

    void update() override;
    void StatisticsVoid();
    void StatisticsOffVoid();
};

}  // namespace mc
