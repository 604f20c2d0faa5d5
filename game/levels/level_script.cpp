#include "game/levels/level_script.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/player/window_hooks.h"

namespace mc {

const Message kNextSceneNotBuilt{
    "Your progress is saved. The way on is not open yet: this part of the city is still being built."};
const Message kBackToMainMenu{"BACK TO THE MAIN MENU"};

bool LevelScript::dispatchZone(const std::string& tag) {
    LevelLabel caption = captionLabel();
    return zones.dispatch(tag, &caption, shownColor);
}

const StoryTransition* LevelScript::ownRow(Visit from) const {
    const int fromState = stateNumber(from);
    const StoryTransition* row = transitionFrom(fromState);
    if (!row) {
        log::error(std::string(typeName()) + ": the story has no transition from state " + std::to_string(fromState));
        return nullptr;
    }
    // A script that took another script's row would set a state its scene does not lead to.
    if (!takesRow(*row)) {
        log::error(std::string(typeName()) + ": the transition from state " + std::to_string(fromState) +
                   " belongs to " + row->component);
        return nullptr;
    }
    return row;
}

bool LevelScript::takesRow(const StoryTransition& row) const { return std::strcmp(row.component, typeName()) == 0; }

void LevelScript::leaveStory(Visit from) {
    const StoryTransition* row = ownRow(from);
    if (!row) return;
    setActive(loadingPanel, true);
    setActive(loadingText, true);
    holdPlayerUntilUnload();
    // Switching the mirrors on is what commits the visit: they write every frame from now on.
    setSwitchedOn(scs.get(), true);
    if (!row->storyMirrorOnly) {
        setSwitchedOn(aps.get(), true);
        setSwitchedOn(pphs.get(), true);
        setSwitchedOn(fpsws.get(), true);
    }
    startRoutine(storySequence(from));
}

Routine LevelScript::storySequence(Visit from) {
    const StoryTransition* row = ownRow(from);
    if (!row) co_return;
    co_await wait(row->firstWaitSeconds);
    if (scs) scs->StateNumber = row->to;
    co_await wait(row->secondWaitSeconds);
    if (scenes().loadAsync(row->nextScene)) co_return;
    offerWayBack();
}

// The new state is stored all the same (its mirror is on). The loading panel says why nothing
// loads and offers the menu, so the player is never left in front of a panel that stays up.
void LevelScript::offerWayBack() {
    if (loadingText) {
        loadingText->setActive(true);
        if (Text* t = loadingText->getComponent<Text>()) writeMessage(t, languageFlags.get(), kNextSceneNotBuilt);
        // Nothing is loading: a progress bar under the text would only sit empty.
        if (LoadingBar* bar = loadingText->getComponentInChildren<LoadingBar>()) bar->gameObject().setActive(false);
    }
    if (loadingMenuButton) {
        loadingMenuButton->setActive(true);
        writeMessage(loadingMenuButton->getComponentInChildren<Text>(), languageFlags.get(), kBackToMainMenu);
    }
    // A desktop player looking around with a captured mouse needs the pointer for the button.
    if (pointerLocked()) setPointerLock(false);
}

}  // namespace mc
