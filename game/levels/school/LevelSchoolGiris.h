#pragma once
// The school's entrance floor, "12SchoolGiris 1", played in story states 22, 24 and 27.
// State 22: the player comes in from the corridor, finds the discipline room key in the math
// class, opens the discipline room with it (two mutants wait inside), takes the upper floor key
// there and goes up the stairs through the iron door. State 24: back down from the upper floor
// with the basement key, all doors open, the basement door leads on. State 27: back up from the
// basement with the son, walking slowly, all doors open, the front door leads out.
//
// The spawn component PositionSchoolGiris has this script do the placement (PositionIE) during
// the first second of the visit.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/levels/item_panel.h"
#include "game/levels/level_script.h"
#include "game/player/CharacterControl.h"
#include "game/weapons/FpsWeaponSelect.h"

namespace mc {

class LevelSchoolGiris : public LevelScript {
    MC_COMPONENT(LevelSchoolGiris)
public:
    Ref<Animator> KimyaDoorAnim, MathDoorAnim, UstDoorAnim, DisiplinDoorAnim;
    // Still closed: true as built, false once opened (chemistry, math, upper floor, discipline).
    bool kapakbool5 = true, kapakbool6 = true, kapakbool7 = true, kapakbool8 = true;
    Ref<GameObject> KimyaDoorHand, MathDoorHand, UstDoorHand, DisiplinDoorHand, DisiplinKeyHand, UstKatKeyHand,
        UstKatStateHand, BodrumStateHand, State27Hand, UnlockedDoorHand, ShotgunHand;
    Ref<GameObject> DisiplinKey, UstKatKey;
    bool DisiplinKeyBool = false, UstKatKeyBool = false;
    Ref<GameObject> DisiplinKeyPanel, UstKatKeyPanel, DisiplinAnahtarKeyImage, UstKatAnahtarKeyImage, BasementKeyImage;
    Ref<GameObject> ShotgunGO, ShotgunPanel;
    Ref<FpsWeaponSelect> fwss;
    std::vector<Ref<GameObject>> zombies;  // 0 and 1 wait behind the discipline room door
    bool z1bool = true;
    Ref<GameObject> zombiegiris, ZombiesFalseState23;
    std::vector<Ref<GameObject>> ZombiesTrueState23;     // 0..2, for state 24
    std::vector<Ref<GameObject>> DoorsTrueFalseState23;  // four
    std::vector<Ref<GameObject>> State26ControlLight;    // eight
    Ref<GameObject> State27Collider, Bullets, PlayerTransform;
    Ref<CharacterControl> ccs;
    Ref<AudioSource> SesKaynak;
    std::string DoorSound, LockedDoorSound;
    // Sublitle/SublitleImage, ActionText/ActionImage with ActionImageTrue/ActionImageFalse, DNS,
    // the loading panel, the four mirrors and the spawn component `psgs` are the level script's
    // shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void KimyaDoorVoid();
    void MathDoorVoid();
    void UstDoorVoid();
    void DisiplinDoorVoid();
    void DisiplinKeyVoid();
    void UstKatKeyVoid();
    void UstKatStateVoid();
    void BasementDoorVoid();
    void State27Void();
    void UnlockedDoorVoid();
    void ShotgunVoid();
    void ShotgunpanelFalseVoid();
    void PanelOffVoid();
    void State23ZombieVoid();
    void LoadingZombieTrueVoid();
    // The placement of the row of the current story state (if any) and its adjustments.
    void PositionIE();
    // The rows PositionIE places by: states 24 and 27 at the story table's points.
    std::vector<SpawnRow> placementRows();

    Routine ImageFalseIE();
    Routine PositionScripFalse();
    Routine SublitlefalseIE();
    Routine scsIE();
    Routine scsIE2();
    Routine scsIE3();

protected:
    Routine clearing() override { return SublitlefalseIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void play(const std::string& clip);
    void openDoor(const Ref<Animator>& anim, const char* parameter, bool& closed, const Ref<GameObject>& hand);
    void openAllDoors();
    ItemPanel disciplineKey() const { return {DisiplinKeyPanel, DisiplinAnahtarKeyImage}; }
    ItemPanel upperFloorKey() const { return {UstKatKeyPanel, UstKatAnahtarKeyImage}; }
    void takeKey(const ItemPanel& key, const Ref<GameObject>& item, const Ref<GameObject>& hand, bool& held);
    std::vector<SpawnRow> rows_;
};

}  // namespace mc
