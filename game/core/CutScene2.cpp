/*
 * Plays a replayable cutscene as one routine, begun by the trigger or the StartCutScene handler; a
 * reference left unset just skips its step.
 */
#include "game/core/CutScene2.h"

#include "game/core/holds.h"

namespace mc {

void CutScene2::describe(Schema<CutScene2>& s) {
    s.field("MainCamera", &CutScene2::MainCamera)
        .field("CutSceneCamera", &CutScene2::CutSceneCamera)
        .field("SwatGo", &CutScene2::SwatGo)
        .field("PlayerScript", &CutScene2::PlayerScript)
        .field("CutTime", &CutScene2::CutTime)
        .handler("StartCutScene", &CutScene2::StartCutScene);
}

void CutScene2::onTriggerEnter(const Contact&) { startRoutine(StartCutScene()); }

Routine CutScene2::StartCutScene() {
    HoldToken still = playerInputHold().take();
    if (MainCamera) MainCamera->setActive(false);
    if (PlayerScript) PlayerScript->setEnabled(false);
    if (CutSceneCamera) CutSceneCamera->setActive(true);
    // The size is tested first because indexing an empty vector is undefined.
    if (!SwatGo.empty() && SwatGo[0]) SwatGo[0]->setActive(true);
    co_await wait(CutTime);
    // Switched off rather than destroyed as in CutScene, so the next entry can activate the same
    // camera again.
    if (CutSceneCamera) CutSceneCamera->setActive(false);
    if (MainCamera) MainCamera->setActive(true);
    if (PlayerScript) PlayerScript->setEnabled(true);
}

}  // namespace mc
