#pragma once
// The laboratory corridor, "7LabCoridor", between the sewer and the laboratory. In story state 9
// the player wins the chess puzzle on the computer (LevelLabCorridorChess), the bridge over the
// chasm opens and 17 s later (LevelLabCorridor1) lets the player cross to the laboratory door. In
// state 12, back from the laboratory, the "Door3" zone on the laboratory side sets the bridge
// down at once and opens the way back to the sewer.
//
// This script reacts on every physics step inside a zone.
#include <vector>

#include "engine/anim/animator.h"
#include "game/levels/level_script.h"

namespace mc {

class LevelLabCorridor1;
class PositionLabCorridor;

class LevelLabCorridor : public LevelScript {
    MC_COMPONENT(LevelLabCorridor)
public:
    Ref<GameObject> ComputerHand, LabDoorHand, State13SewerHand;
    Ref<GameObject> ComputerCollider, LabDoorCollider, State13SewerCollider;
    Ref<Animator> BridleAnim;
    Ref<GameObject> BrideleCollision, BridleBeepsound, BridleOpenedsound;
    Ref<GameObject> ChessPanel;
    Ref<Animator> CheesPanelAnim;
    std::vector<Ref<GameObject>> LightState12;
    Ref<LevelLabCorridor1> LLC1S;
    Ref<GameObject> zombieStart;
    // `plcs` is the shared spawn field; the labels, DNS, the loading panel and the mirrors too.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void ChessPanelOnVoid();
    void ComputerVoid();
    Routine BrideleIE();
    void LabDoorVoid();
    void State13SewerVoid();
    void zombieStartVoid();
    Routine PositionLabCorridorFalse();
    Routine scsIE();
    Routine scsIE2();

protected:
    Routine clearing() override { return clearMessageAfter(3.0f); }

private:
    void state12Crossing();
};

}  // namespace mc
