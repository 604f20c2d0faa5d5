#pragma once
// The apartment block, "3Apartment", visited in story states 3 and 5. In state 3 the player
// searches flats 1, 3, 5, 6 and 8 (their doors, drawers and cabinets open once; mutants wait
// behind the doors of flats 1, 5 and 6), opens the fuse box under the basement stairs, takes the
// basement door's lever, opens the lid beside the basement door, fits the lever and goes down.
// In state 5 (back from the basement with keycard A3) the block's exit door leads to the city.
//
// Flat 3's door is locked in state 3 until its key, found in flat 1, is taken; in state 5 it
// stands open (State5PanelOffVoid).
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/levels/level_script.h"

namespace mc {

class LevelApertmentControl : public LevelScript {
    MC_COMPONENT(LevelApertmentControl)
public:
    std::vector<Ref<Animator>> Daire1Anim;  // door, drawer, cabinet
    Ref<GameObject> Daire1DoorHand, Daire1Drawe1Hand, Daire1Cabinet1Hand;
    std::array<bool, 3> Daire1DoorsBool{};
    std::vector<Ref<Animator>> Daire3Anim;  // door, cabinet 1, cabinet 2, drawer 1, cabinet 3, drawer 2
    Ref<GameObject> Daire3DoorHand, Daire3Cabinet1Hand, Daire3Cabinet2Hand, Daire3Drawer1Hand, Daire3Cabinet3Hand,
        Daire3Drawer2Hand;
    std::array<bool, 6> Daire3DoorsBool{};
    Ref<GameObject> Daire3KeyHand, Daire3KeyGO;
    bool Daire3KeyBool = false;  // flat 3's key is held: its door opens
    Ref<Animator> Daire5Anim;
    Ref<GameObject> Daire5DoorHand;
    bool Daire5DoorBool = false;
    std::vector<Ref<Animator>> Daire6Anim;  // door, cabinet, drawer
    Ref<GameObject> Daire6DoorHand, Daire6Cabinet1Hand, Daire6Drawer1Hand;
    std::array<bool, 3> Daire6DoorsBool{};
    Ref<Animator> Daire8Anim;
    Ref<GameObject> Daire8Cabinet1Hand;
    bool Daire8DoorsBool = false;

    Ref<Animator> BasementFuseboxKeyAnimator;  // the fuse box cover, "BSK"
    Ref<GameObject> BasementFuseboxKeyHand;
    Ref<GameObject> BasemnentManKey, BasemnentManKeyHand;  // the lever lying in the open fuse box
    Ref<Animator> BasementFuseArmAnimator;                 // the lid beside the basement door, "FAD"
    Ref<GameObject> BasementFuseArmHand;
    Ref<GameObject> BasemnentKeyCollider, BasemnentKeyHand;  // the lever socket behind the lid
    Ref<GameObject> BasemnentKey;                            // the lever fitted in the socket
    // Fuse box cover opened, lid opened, lever taken. The done flags start false in every visit
    // (the scene sets none of them).
    std::array<bool, 3> BasementDoorsBool{};
    bool LevelBasementBool = false;  // the lever is held
    bool State4Bool = false;         // the lever is fitted: the basement door opens
    Ref<GameObject> BasementLeverPanel;
    Ref<GameObject> Not1GO, Not1Hand;
    Ref<Text> Not1Text;  // the note's words, written in the chosen language when it is read
    Ref<GameObject> LockedDoorHand, ExitDoorHand, State4Hand;
    // Behind the doors of flat 1 (0, 1), flat 5 (2) and flat 6 (3, 4).
    std::vector<Ref<GameObject>> ZombiesGO;
    // The mutants behind the doors of flats 1, 5 and 6, each group listed once in the scene.
    std::vector<Ref<GameObject>> Daire1Group, Daire5Group, Daire6Group;
    Ref<AudioSource> Seskaynak;
    std::string DoorOpen, DoorOpen2, DoorOpen3, LockedDoorSound, CaseOpen, DrawerOpen, PageSound, LaverSound, Click,
        KeySound;
    Ref<GameObject> ElectiricSoundGO;  // the fitted lever's hum
    // Labels (Sublitle, ActionText), colours (SublitleColorTrue/False), DNS, the loading panel,
    // the four mirrors and the spawn component `psa` are the level script's shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void Daire1DoorVoid();
    void Daire1Drawer1Void();
    void Daire1Cabinet1Void();
    void Daire3DoorVoid();
    void Daire3KeyVoid();
    void Daire3Cabinet1Void();
    void Daire3Cabinet2Void();
    void Daire3Drawer1Void();
    void Daire3Cabinet3Void();
    void Daire3Drawer2Void();
    void Daire5DoorVoid();
    void Daire6DoorVoid();
    void Daire6Cabinet1Void();
    void Daire6Drawer1Void();
    void Daire8Cabinet1Void();
    void BasementFuseboxKeyVoid();
    void BasementManKeyKeyVoid();
    void PanelOffVoid();
    void BasementFuseArmVoid();
    void Statebasement();
    void State4Void();
    void Not1Void();
    void Not1OffVoidOff();
    void LockedDoorVoid();
    void ExitDoorVoid();
    void State5PanelOffVoid();
    void PositionApertmentOff();

    Routine SublitleFalseIE();
    Routine scsIE();
    Routine scsIE2();

protected:
    Routine clearing() override { return SublitleFalseIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void play(const std::string& clip);
    // A door, drawer or cabinet: its parameter set, its clips played, its done flag set.
    void open(const Ref<Animator>& animator, const char* parameter, std::initializer_list<const std::string*> clips,
              bool& done);
    void open(const std::vector<Ref<Animator>>& animators, size_t index, const char* parameter,
              std::initializer_list<const std::string*> clips, bool& done);
    ZoneTable zones_;
};

}  // namespace mc
