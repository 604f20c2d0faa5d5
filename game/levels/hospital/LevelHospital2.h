#pragma once
// The hospital's upper floor, "10HastahaneUstKAT 1", visited in story states 15 and 16. In state
// 15 the player comes up the stairs into the entrance hall, opens the doctor's gate, the door to
// the corridor behind it and the sick room, clears the mutants at the doctor's door and opens it:
// the reunion with his former wife follows as a cutscene (CutSceneIE), whose end stores state 16
// and loads the floor again. In state 16 the four doors stand open and the stairs lead down.
//
// Zone dispatch runs on every physics step inside a zone, in the order of the table in start();
// "Door8" (the stairs down) ends it.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/scene_render.h"
#include "game/levels/LevelE.h"
#include "game/levels/level_script.h"
#include "game/settings/GraphicPrefps.h"

namespace mc {

class LevelHospital2 : public LevelScript {
    MC_COMPONENT(LevelHospital2)
public:
    Ref<GameObject> ClosedDoorHand, DoctorGateDoorHand, DoctorAraCorridorDoorHand, DoctorDoorHand, SickRoomDoorHand,
        State17Hand;
    Ref<Animator> DoctorGateDoorAnim, DoctorAraCorridorDoorAnim, DoctorDoorAnim, SickRoomDoorAnim;
    bool gatedoorbool = false, aradoorbool = false, doctordoorbool = false, sickroomdoorbool = false;

    Ref<AudioSource> Seskaynak;
    std::string GateDoorSound, SickDoorSound, LockedDoorSound, CutScenWeaponSound, CutSceneFootStepSound;
    Color SublitleColorMyWife{1.0f, 0.75f, 0.8f, 1.0f};
    Color SublitleColorJohn{1.0f, 0.92f, 0.75f, 1.0f};

    // The reunion.
    Ref<GameObject> CutSceneCam, Mywife;
    std::vector<Ref<GameObject>> UIImage;  // the on-screen controls, 27 of them
    std::vector<Ref<UiImage>> JoystickImage;
    Ref<GameObject> CutSceneBackgroundMusic, CutSceneBackgroundMusic2, CutSceneFootStepSoundGo;
    Ref<GameObject> Guns;
    Ref<Component> PlayerCam;
    Ref<GameObject> MyWifeTransform;
    Ref<Animator> myWifeAnimator;
    Ref<Animator> CutSceneKararma;  // the fade to black
    Ref<LevelE> les;                // the guard at the doctor's door
    Ref<GraphicPrefps> gps;
    Ref<AmbientOcclusion> SsaoSetting;  // the cutscene camera's ambient occlusion
    // Sublitle/SublitleImage with their colours, DNS, the loading panel, the four mirrors and the
    // spawn component `phuks` are the level script's shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void ClosedDoorVoid();
    void DoctorGateVoid();
    void AraDoorVoid();
    void DoctorDoorVoid();
    void SickRoomDoorVoid();
    void State17Void();
    void positionfalseVoid();
    void State17DoorsOpening();

    Routine CutSceneIE();
    Routine SublitleFalseIE();

protected:
    Routine clearing() override { return SublitleFalseIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void sound(const std::string& clip);
    // A door handler: its sound once, its animator boolean set, its button gone, its flag set.
    void openDoor(const std::string& clip, const Ref<Animator>& anim, const char* parameter,
                  const Ref<GameObject>& hand, bool& done);
    void enterCinematicMode();
    void showLine(const Message& line, Color speaker);

    // Once the reunion has begun the message line is its subtitles: a refusal's clearing, still
    // due from just before the door opened, must not wipe them.
    bool reunionBegun_ = false;
};

}  // namespace mc
