#pragma once
// The school basement, "14SchoolBodrum", played in story states 25 and 26. In state 25 the father
// takes the lower floor key in the gym, opens the lower floor door and searches the changing rooms
// and the boiler room, where he finds his son: the reunion plays on the cutscene camera and the
// scene is loaded again in state 26. In state 26 (placed by PositionSchoolBasement with the lower
// floor door open) he walks the son back to the stairs, which lead up to the entrance. The girls'
// changing room stays shut while its mutant lives.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/scene_render.h"
#include "game/enemies/Zombie.h"
#include "game/levels/level_script.h"
#include "game/settings/GraphicPrefps.h"

namespace mc {

class LevelSchoolBasement : public LevelScript {
    MC_COMPONENT(LevelSchoolBasement)
public:
    Ref<GameObject> AltkatKey, AltKatKeyHand, AltKatKeyPanel;
    bool altkatkeybool = false;
    Ref<Animator> AltKatDoorAnim, KizRoomDoorAnim, ErkekRoomDoorAnim, CleanRoomDoorAnim;
    bool altdoorbool = true, kizdoorbool = true, erkekdoorbool = true, Cleandoorbool = true;  // closed
    Ref<GameObject> AltKatDoorHand, KizSoyunmaRoomDoorHand, ErkekSoyunmaRoomDoorHand, CleanRoomDoorHand, GirisDoorHand;
    Ref<Zombie> zs;  // the mutant of the girls' changing room
    // The reunion cutscene.
    Ref<GameObject> CutSceneCam;
    Ref<Component> PlayerCam;
    Ref<GameObject> Guns, CinamaticImage;
    std::vector<Ref<UiImage>> UiImag;  // the 22 on-screen control images
    Color UiFalseColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Ref<GameObject>> UiText;  // the ammunition, magazine and health counters
    // Controls whose labels would float over the cutscene once their images are painted hidden.
    std::vector<Ref<GameObject>> CinematicHidden;
    Ref<GameObject> CutSceneCollider, CutSceneKararma;
    Ref<Animator> CutSceneKararmaAnim, CutSceneJohnAnim;
    Ref<GraphicPrefps> gps;
    Ref<AmbientOcclusion> SsaoSetting;
    Color SublitleJohnColor{1.0f, 0.92f, 0.75f, 1.0f};
    Color SublitleSergioColor{0.7f, 0.85f, 1.0f, 1.0f};
    Ref<AudioSource> SesKaynak;
    std::string DoorSound = "door_open", LockedDoorSound = "door_locked";
    // Sublitle/SublitleImage with SublitleImageColorTrue/False, DNS, the loading panel, the four
    // mirrors and the spawn component `psbs` are the level script's shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void AltKatKeyVoid();
    void AltKatDoorVoid();
    void KizSoyunmaRoomDoorVoid();
    void ErkekSoyunmaRoomDoorVoid();
    void CleanRoomDoorVoid();
    void State26Void();
    void panelsOffVoid();
    void PositionSchoolBasementFalseVoid();

    Routine CutSceneCamIE();
    Routine SublitleIE();

protected:
    Routine clearing() override { return SublitleIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void sound(const std::string& clip);
    void startReunion();
    void say(const Message& speaker, const Message& words, Color color) {
        messageLabel().showLine(languageFlags.get(), speaker, words, color, shownColor);
    }
    bool reunionStarted_ = false;
};

}  // namespace mc
