#pragma once
// CutScene2: like CutScene, a camera cutscene on entering its zone, which also activates a scene
// object (SwatGo element 0: who arrives in the cutscene) and stays: the component and its zone
// remain, and another entry plays it again.
//
// What follows the cutscene is the scene's to decide; left to itself the player would stay on the
// cutscene camera without control for good, so at the end of CutTime the view and the controls
// come back (the player's camera on, the controller on, the cutscene camera off). SwatGo stays.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/player/CharacterControl.h"

namespace mc {

class CutScene2 : public Component {
    MC_COMPONENT(CutScene2)
public:
    Ref<GameObject> MainCamera;
    Ref<GameObject> CutSceneCamera;
    std::vector<Ref<GameObject>> SwatGo;  // only element 0 is used
    Ref<CharacterControl> PlayerScript;
    float CutTime = 0.0f;

    void onTriggerEnter(const Contact&) override;
    Routine StartCutScene();
};

}  // namespace mc
