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
#include "game/levels/level_script.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LevelSehir1 : public LevelScript {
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
    // State20ZombieStartGO's releases, each listed once in the scene: the pair that waits when
    // play begins, and the groups of the streets beside their one-shot flags.
    std::vector<Ref<GameObject>> State20StartGroup, z1Group, z2Group, z3Group, z4Group;
    std::vector<Ref<GameObject>> AnkaraCaddesiCollider, PekinSokagiCollider, AraSokagiCollider, WasingtonSokagiCollider;
    Ref<GameObject> MoskowaSokagiCollider;
    // Labels, colours (ActionImageColorTrue/False), DNS, the loading panel, the four mirrors and
    // the spawn component `ps1` are the level script's shared fields.

    void start() override;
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

protected:
    Routine clearing() override { return SublitleTextFalseIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void street(const Message& name);
    // An ambush zone wakes its whole group (Z1 to Z5) and switches its own zone object off.
    void ambush(int index, const std::vector<Ref<GameObject>>& group);
    // The streets' captions and the ambushes, beside the interact buttons of `zones`.
    LightingZones streets_;
};

}  // namespace mc
