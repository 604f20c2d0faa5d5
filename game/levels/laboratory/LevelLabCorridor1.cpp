/*
 * Finishes the bridge's opening with a single routine, started by LevelLabCorridor: it waits 17
 * seconds, frees the crossing, silences both sounds and switches the mutants over.
 */
#include "game/levels/laboratory/LevelLabCorridor1.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void LevelLabCorridor1::describe(Schema<LevelLabCorridor1>& s) {
    s.field("BrideleCollision", &LevelLabCorridor1::BrideleCollision)
        .field("BridleBeepsound", &LevelLabCorridor1::BridleBeepsound)
        .field("BridleOpenedsound", &LevelLabCorridor1::BridleOpenedsound)
        .field("Zombies", &LevelLabCorridor1::Zombies)
        .handler("BridgeIEbir", &LevelLabCorridor1::BridgeIEbir);
}

Routine LevelLabCorridor1::BridgeIEbir() {
    co_await wait(17.0f);
    setActive(BrideleCollision, false);
    setActive(BridleOpenedsound, false);
    setActive(BridleBeepsound, false);
    // Indexed like Zombies: entries 2, 3 and 5 appear, entries 0, 1 and 4 disappear.
    const bool on[] = {false, false, true, true, false, true};
    for (int i = 0; i < 6 && i < static_cast<int>(Zombies.size()); ++i) setActive(Zombies[i], on[i]);
}

}  // namespace mc
