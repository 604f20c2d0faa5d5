#pragma once
// The school's upper floor, "13SchoolUstKat", played in story state 23. The library key opens the
// teachers' room (two mutants wake), where the keycard lies; the keycard opens the headmaster's
// keypad, whose eight-digit code (the hint shows it) opens the headmaster's room (one more
// mutant) with the basement key in it; with that key the stairs lead back down to the entrance.
//
// The keypad accepts exactly the code's digits in their order and nothing else, since the last
// clearing: a key that is not the next digit of the code marks the entry wrong (`wrongbutton`),
// Enter then clears it, and so does the close key. It has no lock-out.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/levels/item_panel.h"
#include "game/levels/keypad.h"
#include "game/levels/level_script.h"
#include "game/levels/school/SoruOkulUstkat.h"

namespace mc {

class LevelSchoolUstkat : public LevelScript {
    MC_COMPONENT(LevelSchoolUstkat)
public:
    Ref<GameObject> TeacherKey, HeadmasterKey, BasementKey;
    Ref<GameObject> TeacherKeyHand, HeadmasterKeyHand, BasementKeyHand, TeacherDoorHand, HeadmasterDoorHand,
        AltKatDoorHand, PasswordPanelHand, UnlockedDoorHand;
    Ref<GameObject> TeacherKeyPanel, HeadmasterKeyPanel, BasementKeyPanel;
    Ref<GameObject> TeacherRoomKeyImage, HeadmasterKeycardImage, BasementKeyImage;
    bool teacherkeybool = false;     // the library key is held
    bool headmasterkeybool = false;  // the keycard is held
    bool basementkeybool = false;
    Ref<Animator> TeacheDoorAnim, HeadmasterDoorAnim;
    bool teacherdoorbool = true, headmasterdoorbool = true;  // true while closed
    Ref<GameObject> PasswordPanel, PasswordPanelCollider;
    std::vector<Ref<GameObject>> PasswordNokta;  // the eight dots
    int32_t PasswordNoktaInt = 0;                // keys pressed since the last clearing
    bool wrongbutton = false;                    // a key out of the code's order since then
    bool headmasterpasswordbool = false;         // the code has been accepted
    std::vector<Ref<GameObject>> keys;           // the pickups behind the two doors
    bool k1bool = true, k2bool = true;
    std::vector<Ref<GameObject>> Zombies;  // 0, 1: the teachers' room; 2: the headmaster's room
    bool z1bool = true, z2bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group;
    Ref<AudioSource> Seskaynak;
    std::string BeepSound = "keypad", DoorSound = "door_open", LockedDoorSound = "door_locked";
    Ref<SoruOkulUstkat> SOUS;
    // Labels (Sublitle/SublitleImage, ActionText/ActionImage) with ActionImageTrue/False for both,
    // DNS, the loading panel and the four mirrors are the level script's shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void TeacherKeyVoid();
    void HeadmasterrKeyVoid();
    void BasementKeyVoid();
    void TeacherDoorVoid();
    void HeadmasterDoorVoid();
    void PasswprdPanelOpenVoid();
    void AltKatDoorVoid();
    void UnlockedDoorVoid();
    void PanelsOffVoid();
    // The digit keys; a key whose digit is not in the code makes the entry wrong, as yanlistusVoid.
    void Sifir() { key(0); }
    void Bir() { key(1); }
    void Iki() { key(2); }
    void Uc() { key(3); }
    void Dort() { key(4); }
    void Bes() { key(5); }
    void Alti() { key(6); }
    void Yedi() { key(7); }
    void Sekiz() { key(8); }
    void Dokuz() { key(9); }
    void yanlistusVoid();
    void EnterButton();
    void PasswordPanelOff();

    Routine ImageFalseIE();
    Routine SublitleIE();
    Routine scsIE();

protected:
    Routine clearing() override { return SublitleIE(); }

private:
    void sound(const std::string& clip);
    void key(int digit);
    void pressed(int digit);
    void clearEntry();
    ItemPanel libraryKey() const { return {TeacherKeyPanel, TeacherRoomKeyImage}; }
    ItemPanel keycard() const { return {HeadmasterKeyPanel, HeadmasterKeycardImage}; }
    ItemPanel basementKey() const { return {BasementKeyPanel, BasementKeyImage}; }
    Keypad keypad_;
    std::string code_;
};

}  // namespace mc
