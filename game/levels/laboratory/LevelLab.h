#pragma once
// The laboratory, "8Lab", behind the corridor's bridge, played in story states 10 and 11. In
// state 10 the player fights through the laboratory, takes the reactor room keycard in the
// containment zone, unlocks the door of the researcher's wing with it once the mutants near
// that door are dead, and walks into the researcher's room: a short exchange moves the story to
// state 11 and loads the laboratory again. In state 11 a cutscene conversation with the
// researcher explains the outbreak and hands over the hospital keycard; the exit back to the
// corridor then leads on to state 12.
//
// The zone dispatch runs on every physics step inside a zone and tests no story state: the
// researcher's room plays the meeting in any state.
#include <vector>

#include "engine/render/scene_render.h"
#include "game/core/LabAkmPerefap.h"
#include "game/levels/LevelE.h"
#include "game/levels/item_panel.h"
#include "game/levels/level_script.h"
#include "game/settings/GraphicPrefps.h"

namespace mc {

class LightLabControl;

class LevelLab : public LevelScript {
    MC_COMPONENT(LevelLab)
public:
    Ref<GameObject> KeycardHand, KeyPanelHand, State12Hand;
    Ref<GameObject> KeyPanelCollider, State11Collider, State12Collider;
    Ref<GameObject> Keycard;
    bool KeycardBool = false;  // the reactor room keycard is held in this visit
    Ref<GameObject> ReactorRoomKeyPanel, ReactorKeycardImage;
    Ref<GameObject> DoctorLevel10GO, Doctorlevel11GO, State10EndSound;
    Color JohnSublitleColor{1.0f, 0.92f, 0.75f, 1.0f};
    Color ResearchSublitleColor{0.6f, 1.0f, 0.75f, 1.0f};
    // Cinematic mode of the state-11 conversation.
    Ref<GameObject> CutSceneCam;
    Ref<Component> PlayerCam;
    Ref<GameObject> Guns, CinemaImage, State11John, State11Research;
    // The on-screen controls (elements 0 and 5 to 25 are painted); the field is named as its type.
    std::vector<Ref<::mc::UiImage>> UiImage;
    Color UiColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Color> UiColorTrue;  // six colours
    Ref<GameObject> MermiTextGO, SarjorTextGO, HealtTextGO;
    // Controls whose labels would float over the conversation: off for it, back if they were on.
    std::vector<Ref<GameObject>> CinematicHidden;
    Ref<GraphicPrefps> gps;
    Ref<AmbientOcclusion> SsaoSetting;
    std::vector<Ref<GameObject>> Level11Light;  // five
    Ref<GameObject> HospitalKeyImage;
    Ref<LightLabControl> LLCS;
    Ref<LevelE> les;
    Ref<LabAkmPerefap> laps;
    // The labels (Sublitle/SublitleImage, SublitleImageTrue/False), DNS, the loading panel, the
    // four mirrors and the spawn component `pls` are the level script's shared fields; the
    // caption label (ActionText/ActionImage) names the room the player is in.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void KeycardVoid();
    void PanelsOffVoid();
    void KeyTableVoid();
    void State12Void();
    void State11CutSceneStartVoid();
    void AkmCapsulePrefabFalseVoid();

    Routine PosisitonLabOffIE();
    Routine SublitleIE();
    Routine scsIE();
    Routine scsIE2();
    Routine State11CutSceneIE();

protected:
    Routine clearing() override { return SublitleIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    ItemPanel reactorKeycard() const { return {ReactorRoomKeyPanel, ReactorKeycardImage}; }
    void state11SetUp();
    CinematicRig cinematicRig();
    void paintControls(size_t element, size_t colour);
    bool inConversation_ = false;  // the rooms' names stay off the caption label meanwhile
    bool meetingStarted_ = false;
};

}  // namespace mc
