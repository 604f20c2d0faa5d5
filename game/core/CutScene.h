#pragma once
// CutScene: a camera cutscene played when anything enters its trigger zone (the entering collider
// is not examined). The view passes from the player's camera to the cutscene camera, whose motion
// is an animation of the scene, and the player's controller goes off for CutTime seconds of game
// time (pausing lengthens it); then the player's camera and controller come back, and the
// cutscene camera and this component's own object, zone included, are destroyed, so the cutscene
// plays once a visit. A second entry while it plays starts a second sequence, which ends with the
// object at the end of the first.
//
// While it plays the player's input is held as well (holds.h): the weapons neither fire nor reload
// behind the cutscene, whatever controller the scene names.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/player/CharacterControl.h"

namespace mc {

class CutScene : public Component {
    MC_COMPONENT(CutScene)
public:
    Ref<GameObject> MainCamera;
    Ref<GameObject> CutSceneCamera;      // inactive in the scene
    Ref<CharacterControl> PlayerScript;  // the player's first-person controller
    float CutTime = 0.0f;                // seconds

    void onTriggerEnter(const Contact&) override;
    Routine StartCutScene();
};

}  // namespace mc
