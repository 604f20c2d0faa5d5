#pragma once
// The first district, "2Sehir1", visited in story states 2, 6 and 20. Five streets in a chain
// (Ankara Street, Beijing Street, 1923 street, Washington Street, Moscow Street) name themselves
// on the caption label as the player walks in; ambush zones release mutant groups in state 2; the
// wounded police officer's button starts his conversation (LevelSehir1Sublitles); the apartment
// door leads on in state 2, door A3 in state 6, door A1 (the school) in state 20.
//
// This script reacts when a zone is entered, not on every step inside it.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/ui_components.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/core/FpsPrefapSelectWeapan.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/core/StatesControl.h"
#include "game/levels/level_mechanics.h"
#include "game/localisation/DilNumber.h"

namespace mc {

class PositionSehir1;

class LevelSehir1 : public Component {
    MC_COMPONENT(LevelSehir1)
public:
    Ref<GameObject> PoliceHand, ApaertmentHand, Sehir2Hand, SchoolCorridorHand, EmptyDoorHand;
    bool policecutsceneboolhand = false;
    Ref<Animator> SwatAnim;
    Ref<GameObject> CutSceneCamera;
    Ref<Component> PlayerCamera;
    Ref<GameObject> InjuredSwatCollider;
    std::vector<Ref<GameObject>> zCollider;
    std::vector<Ref<GameObject>> Z1, Z2, Z3, Z4, Z5;
    std::vector<Ref<GameObject>> State20ZombieStartGO;
    bool z1bool = true, z2bool = true, z3bool = true, z4bool = true;
    std::vector<Ref<GameObject>> AnkaraCaddesiCollider, PekinSokagiCollider, AraSokagiCollider, WasingtonSokagiCollider;
    Ref<GameObject> MoskowaSokagiCollider;
    Ref<Text> ActionText;
    Ref<UiImage> ActionImage;
    Ref<Text> SublitleText;
    Ref<UiImage> SublitleImage;
    Color ActionImageColorTrue{0.0f, 0.0f, 0.0f, 0.65f};
    Color ActionImageColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    Ref<DilNumber> DNS;
    Ref<GameObject> LoadingTextGO, LoadingPanel;
    Ref<StatesControl> scs;
    Ref<AmmoPrefapScript> aps;
    Ref<PlayerPrefHealt> pphs;
    Ref<FpsPrefapSelectWeapan> fpsws;
    Ref<PositionSehir1> ps1;

    void onTriggerEnter(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void PoliceVoid();
    void ApartmentVoid();
    void Sehir2Void();
    void SchoolCorridorVoid();
    void EmptyDoorVoid();
    void State20ZombieStart();
    void PositionSehitScriptFalseVoid();

    Routine ActionTextFalseIE();
    Routine SublitleTextFalseIE();
    Routine ScsIE();
    Routine ScsIE2();
    Routine ScsIE3();

private:
    int32_t state() const { return scs ? scs->StateNumber : 0; }
    void caption(const Message& street);
    void refuse(const Message& m);
    void leaveFor(Routine sequence);
    void switchStreets(const std::vector<Ref<GameObject>*>& off, const std::vector<Ref<GameObject>*>& on);
    void ambush(int index, const std::vector<Ref<GameObject>>& group, std::initializer_list<int> elements);
};

}  // namespace mc
