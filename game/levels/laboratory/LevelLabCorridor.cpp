/*
 * Drives the corridor from its trigger zones: start ties three zone tags to their hand buttons,
 * and each physics step inside a zone goes to that table or, for "Door3", to the state 12
 * crossing. ChessPanelOnVoid brings up the chess game; when it is won, the chess script calls
 * ComputerVoid and then starts BrideleIE, which hands the timed part of the opening to LLC1S. The
 * two ways out end the visit through leaveStory.
 */
#include "game/levels/laboratory/LevelLabCorridor.h"

#include "game/levels/laboratory/LevelLabCorridor1.h"

namespace mc {

// The corridor has no message labels of its own: its words are the chess panel's. Its spawn
// component is `plcs`.
void LevelLabCorridor::describe(Schema<LevelLabCorridor>& s) {
    describeLevel(s, {.message = nullptr,
                      .messageImage = nullptr,
                      .caption = nullptr,
                      .captionImage = nullptr,
                      .shown = nullptr,
                      .hidden = nullptr,
                      .spawn = "plcs"});
    s.field("ComputerHand", &LevelLabCorridor::ComputerHand)
        .field("LabDoorHand", &LevelLabCorridor::LabDoorHand)
        .field("State13SewerHand", &LevelLabCorridor::State13SewerHand)
        .field("ComputerCollider", &LevelLabCorridor::ComputerCollider)
        .field("LabDoorCollider", &LevelLabCorridor::LabDoorCollider)
        .field("State13SewerCollider", &LevelLabCorridor::State13SewerCollider)
        .field("BridleAnim", &LevelLabCorridor::BridleAnim)
        .field("BrideleCollision", &LevelLabCorridor::BrideleCollision)
        .field("BridleBeepsound", &LevelLabCorridor::BridleBeepsound)
        .field("BridleOpenedsound", &LevelLabCorridor::BridleOpenedsound)
        .field("ChessPanel", &LevelLabCorridor::ChessPanel)
        .field("CheesPanelAnim", &LevelLabCorridor::CheesPanelAnim)
        .field("LightState12", &LevelLabCorridor::LightState12)
        .field("LLC1S", &LevelLabCorridor::LLC1S)
        .field("zombieStart", &LevelLabCorridor::zombieStart)
        .handler("ChessPanelOnVoid", &LevelLabCorridor::ChessPanelOnVoid)
        .handler("ComputerVoid", &LevelLabCorridor::ComputerVoid)
        .handler("BrideleIE", &LevelLabCorridor::BrideleIE)
        .handler("LabDoorVoid", &LevelLabCorridor::LabDoorVoid)
        .handler("State13SewerVoid", &LevelLabCorridor::State13SewerVoid)
        .handler("zombieStartVoid", &LevelLabCorridor::zombieStartVoid)
        .handler("PositionLabCorridorFalse", &LevelLabCorridor::PositionLabCorridorFalse)
        .handler("scsIE", &LevelLabCorridor::scsIE)
        .handler("scsIE2", &LevelLabCorridor::scsIE2);
}

void LevelLabCorridor::start() {
    zones = ZoneTable();
    zones.add({"Door1", &ComputerHand});
    zones.add({"DoorO", &LabDoorHand});
    zones.add({"Door4", &State13SewerHand});
    startRoutine(PositionLabCorridorFalse());
}

// The spawn component is left as it is for the first 0.1 s of the level and switched off only
// then; a direct call from start would take that time away.
Routine LevelLabCorridor::PositionLabCorridorFalse() {
    co_await wait(0.1f);
    switchSpawnOff();
}

void LevelLabCorridor::onTriggerStay(const Contact& zone) {
    if (zone.tag() == "Door3")
        state12Crossing();
    else
        dispatchZone(zone.tag());
}

void LevelLabCorridor::onTriggerExit(const Contact&) { zones.hideButtons(); }

// Back from the laboratory: the bridge lies down at once, the laboratory and the computer are
// done with, and the corridor's lights lead to the sewer.
void LevelLabCorridor::state12Crossing() {
    // This runs again on every step inside "Door3", so each line sets a fixed state and nothing
    // toggles or counts. The size test lets a shorter list through: with three lights, 0 and 1 go
    // off, 2 comes on, and 3 and 4 are skipped.
    for (int i : {0, 1})
        if (i < static_cast<int>(LightState12.size())) setActive(LightState12[i], false);
    for (int i : {2, 3, 4})
        if (i < static_cast<int>(LightState12.size())) setActive(LightState12[i], true);
    setAnimatorBool(BridleAnim, "State12Bridge", true);
    setActive(BrideleCollision, false);
    setActive(LabDoorCollider, false);
    setActive(ComputerCollider, false);
    setActive(State13SewerCollider, true);
}

// "cpo" and "cpc" are set as an opposite pair; the chess script's reset swaps them to close the
// panel, so a change to one place needs the other.
void LevelLabCorridor::ChessPanelOnVoid() {
    setActive(ChessPanel, true);
    setAnimatorBool(CheesPanelAnim, "cpo", true);
    setAnimatorBool(CheesPanelAnim, "cpc", false);
}

void LevelLabCorridor::ComputerVoid() {
    setAnimatorBool(BridleAnim, "open", true);
    setActive(ComputerHand, false);
    setActive(ComputerCollider, false);
    setActive(BridleOpenedsound, true);
    setActive(BridleBeepsound, true);
}

// BridgeIEbir is started on LLC1S, so it belongs to that component's routines and this one ends
// without waiting for it.
Routine LevelLabCorridor::BrideleIE() {
    co_await wait(0.01f);
    if (LLC1S) LLC1S->startRoutine(LLC1S->BridgeIEbir());
}

// Each exit and its sequence must name the same visit: LabDoorVoid goes with scsIE,
// State13SewerVoid with scsIE2.
void LevelLabCorridor::LabDoorVoid() { leaveStory(Visit::LabCorridorFromSewer); }
void LevelLabCorridor::State13SewerVoid() { leaveStory(Visit::LabCorridorFromLab); }
Routine LevelLabCorridor::scsIE() { return storySequence(Visit::LabCorridorFromSewer); }
Routine LevelLabCorridor::scsIE2() { return storySequence(Visit::LabCorridorFromLab); }
void LevelLabCorridor::zombieStartVoid() { setActive(zombieStart, true); }

}  // namespace mc
