#pragma once
// The house: the bedroom door opens, the kids' room and toilet doors refuse, the front door
// refuses until the gun is taken from the safe upstairs; then the front door leaves the story
// state 1 by its row of the story table, to the first district.
#include <string>

#include "engine/anim/animator.h"
#include "game/levels/level_script.h"

namespace mc {

class LevelEv : public LevelScript {
    MC_COMPONENT(LevelEv)
public:
    Ref<GameObject> Gun, KasaCollider, DoorClosedCollider, DoorOpenCollider;
    Ref<GameObject> GunHand, DoorOPHand, KasaDoorHand, RoomDoorHand, KidRoomDoorHand, ToiletRoomDoorHand;
    bool RoomDoorOpenBool = true;
    Ref<Animator> DoorAnim, KasaAnim;
    Ref<GameObject> DeaglePanel;
    Ref<GameObject> AciklamaText;
    Ref<GameObject> DoorOpenSound, CaseOpenSound;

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

protected:
    Routine clearing() override { return SublitlesEmpty(); }
};

}  // namespace mc
