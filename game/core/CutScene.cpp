/*
 * Plays the cutscene as one routine, begun by the trigger or the StartCutScene handler, that swaps
 * cameras, waits, then undoes the swap.
 */
#include "game/core/CutScene.h"

#include "engine/core/scene.h"
#include "game/core/holds.h"

namespace mc {

void CutScene::describe(Schema<CutScene>& s) {
    s.field("MainCamera", &CutScene::MainCamera)
        .field("CutSceneCamera", &CutScene::CutSceneCamera)
        .field("PlayerScript", &CutScene::PlayerScript)
        .field("CutTime", &CutScene::CutTime)
        .handler("StartCutScene", &CutScene::StartCutScene);
}

void CutScene::onTriggerEnter(const Contact&) { startRoutine(StartCutScene()); }

Routine CutScene::StartCutScene() {
    // Being a local of the routine, the hold lasts across the wait until the routine ends.
    HoldToken still = playerInputHold().take();
    if (MainCamera) MainCamera->setActive(false);
    if (PlayerScript) PlayerScript->setEnabled(false);
    if (CutSceneCamera) CutSceneCamera->setActive(true);
    co_await wait(CutTime);
    if (MainCamera) MainCamera->setActive(true);
    if (PlayerScript) PlayerScript->setEnabled(true);
    if (CutSceneCamera) scene().destroy(*CutSceneCamera);
    // Last, since the routine belongs to this object: camera and controller must be back first.
    scene().destroy(gameObject());
}

}  // namespace mc
