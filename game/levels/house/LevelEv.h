#pragma once
// The house: the bedroom door opens, the kids' room and toilet doors refuse, the front door
// refuses until the gun is taken from the safe upstairs; then the front door leads out to the
// first district at story state 2.
#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/ui_components.h"
#include "game/core/StatesControl.h"
#include "game/levels/level_mechanics.h"
#include "game/localisation/DilNumber.h"

namespace mc {

class LevelEv : public Component {
    MC_COMPONENT(LevelEv)
public:
    Ref<GameObject> Gun, KasaCollider, DoorClosedCollider, DoorOpenCollider;
    Ref<GameObject> GunHand, DoorOPHand, KasaDoorHand, RoomDoorHand, KidRoomDoorHand, ToiletRoomDoorHand;
    bool RoomDoorOpenBool = true;
    Ref<Animator> DoorAnim, KasaAnim;
    Ref<GameObject> DeaglePanel;
    Ref<Text> Sublitles;
    Ref<UiImage> SublitleImage;
    Ref<Text> ActionText;
    Ref<UiImage> ActionImage;
    Color SublitleImageColorTrue{0.0f, 0.0f, 0.0f, 0.6f};
    Color SublitleImageColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    Ref<GameObject> AciklamaText;
    Ref<DilNumber> DNS;
    Ref<GameObject> DoorOpenSound, CaseOpenSound;
    Ref<GameObject> LoadingTextGO, LoadingPanel;
    Ref<StatesControl> scs;

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void KasaDoorVoid();
    void GunVoid();
    void KidRoomDoorVoid();
    void ToiletRoomDoorVoid();
    void RoomDoorVoid();
    void DoorClosedVoid();
    void DoorOpennedVoid();
    void PanelOffVoid();
    Routine SublitlesEmpty();
    Routine ScsControlIE();

private:
    LevelLabel message() { return {Sublitles, SublitleImage}; }
    LevelLabel caption() { return {ActionText, ActionImage}; }
    void refuse(const Message& m);
    ZoneTable zones_;
};

}  // namespace mc
