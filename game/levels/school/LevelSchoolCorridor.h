#pragma once
// The corridor in front of the school, "11SchollCorridor", played in story state 21 (the father
// arrives from door A1 and goes in at the school door) and in story state 28 (the ending: the
// father and his son walk out under the cutscene camera while the ending music plays; 45 s later
// the screen darkens, the second music starts and the end card offers the way back to the menu).
//
// The corridor has no spawn component: both visits start where the scene puts the player.
#include <vector>

#include "game/levels/level_script.h"

namespace mc {

// The scene names its array of control images `UiImage`, as the image type is named.
using CorridorControlImage = Ref<UiImage>;

class LevelSchoolCorridor : public LevelScript {
    MC_COMPONENT(LevelSchoolCorridor)
public:
    std::vector<Ref<GameObject>> StartZombies;         // the group released when play begins in state 21
    std::vector<Ref<GameObject>> State27ZombiesFalse;  // fourteen: the ending swaps 0..7 off, 8..13 on
    Ref<GameObject> CutSceneCam;
    Ref<Component> PlayerCam;
    Ref<GameObject> Guns;
    Ref<GameObject> John, Sergio;
    Ref<GameObject> EndMusic1, EndMusic2;
    Ref<GameObject> EkranKararma;  // the screen darkening, with the end card on it
    Ref<GameObject> SchoolHand;
    std::vector<CorridorControlImage> UiImage;  // the on-screen controls, painted hidden in the ending
    Color UiColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Ref<GameObject>> UiTextFalse;  // the ammunition, magazine and health counters
    std::string YoutubeUrl;
    // Labels, DNS, the loading panel and the four mirrors are the level script's shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void StarterVoid();
    void State22Void();
    void YoutubeVoid();

    Routine ImageFalseIE();
    Routine scsIE2();
    Routine EndIE();
    Routine SublitleIE();

protected:
    // The corridor writes no refusal; its label is cleared as every level's is.
    Routine clearing() override { return SublitleIE(); }
};

}  // namespace mc
