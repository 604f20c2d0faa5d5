#pragma once
// The basement's spawn component. In state 26 (the scene loaded again after the reunion) the
// player stands where he found his son, the reunion's zone is gone and the lower floor door is
// already open. When play begins in state 26, a short shot of father and son plays on the second
// cutscene camera, the mutant of the girls' changing room is gone, two others wait on the way
// out, the emergency lights are on and the father walks slowly with the boy.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/scene_render.h"
#include "game/levels/spawn_placement.h"
#include "game/player/CharacterControl.h"
#include "game/settings/GraphicPrefps.h"

namespace mc {

class LevelSchoolBasement;

class PositionSchoolBasement : public SpawnPlacement {
    MC_COMPONENT(PositionSchoolBasement)
public:
    Ref<GameObject> State24CutSceneCollider, State26CutSceneCollider;
    Ref<Animator> AltKatDoorAnim;
    Ref<LevelSchoolBasement> lsbs;
    bool Cutbool = true;
    Ref<GraphicPrefps> gps;
    Ref<AmbientOcclusion> SsaoSetting2;
    Ref<GameObject> Gun, CutSceneCam2, John2, Sergio2;
    Ref<Component> PlayerCam;
    std::vector<Ref<GameObject>> Zombies;  // 0: gone in state 26; 1, 2: wake in state 26
    std::vector<Ref<GameObject>> Light;    // 0 to 2 off in state 26, 3 to 7 on
    Ref<CharacterControl> ccs;

    void CutStartVoid();
    Routine CutSceneStartIE();

protected:
    std::vector<SpawnRow> rows() override;
};

}  // namespace mc
