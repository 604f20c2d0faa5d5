/*
 * Places the player and offers one exit when the scene starts, then carries out that exit on a
 * press. A press shows the loading screen first, then starts a routine that looks up the story row
 * for the state being left, writes the new state between two waits and asks for the next scene.
 */
#include "game/levels/apartment/LevelApartment.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/levels/level_mechanics.h"
#include "game/levels/story_catalogue.h"

namespace mc {

void LevelApartment::describe(Schema<LevelApartment>& s) {
    s.field("LoadingPanel", &LevelApartment::LoadingPanel)
        .field("LoadingTextGO", &LevelApartment::LoadingTextGO)
        .field("scs", &LevelApartment::scs)
        .field("Hand3", &LevelApartment::Hand3)
        .field("Hand5", &LevelApartment::Hand5)
        .field("PlayerTransform", &LevelApartment::PlayerTransform)
        .handler("hand3void", &LevelApartment::hand3void)
        .handler("hand5void", &LevelApartment::hand5void)
        .handler("scsIE", &LevelApartment::scsIE)
        .handler("scsIE2", &LevelApartment::scsIE2);
}

// A missing scs counts as state 0, which leaves the scene untouched like any state but 3 and 5. A
// state with no spawn point keeps the player's position but still sets both exits.
void LevelApartment::start() {
    int32_t state = scs ? scs->StateNumber : 0;
    if (state != 3 && state != 5) return;
    if (const StorySpawnPoint* p = storySpawnPoint(state, typeName()))
        if (PlayerTransform) PlayerTransform->transform.setPosition(p->position);
    setActive(Hand3, state == 3);
    setActive(Hand5, state == 5);
}

void LevelApartment::leave() {
    setActive(LoadingPanel, true);
    setActive(LoadingTextGO, true);
    setSwitchedOn(scs.get(), true);  // only the story state is committed by these exits
}

void LevelApartment::hand3void() {
    leave();
    startRoutine(scsIE());
}

void LevelApartment::hand5void() {
    leave();
    startRoutine(scsIE2());
}

Routine LevelApartment::scsIE() { return leaveBy(3); }
Routine LevelApartment::scsIE2() { return leaveBy(5); }

Routine LevelApartment::leaveBy(int fromState) {
    const StoryTransition* row = transitionFrom(fromState);
    if (!row || std::string(row->scene) != "3Apartment") {
        log::error("LevelApartment: the story has no way out of the block from state " + std::to_string(fromState));
        co_return;
    }
    co_await wait(row->firstWaitSeconds);
    // The state is written before the load, so the new number is in place when the next scene is
    // asked for.
    if (scs) scs->StateNumber = row->to;
    co_await wait(row->secondWaitSeconds);
    if (!scenes().loadAsync(row->nextScene)) log::error(std::string("LevelApartment: cannot load ") + row->nextScene);
}

}  // namespace mc
