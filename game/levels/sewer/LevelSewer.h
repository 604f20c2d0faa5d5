#pragma once
// The sewer, "6Sewer", visited in story states 8, 13 and 18: the hub below the city. In state 8
// the player may take the injured officer's revolver, opens the laboratory corridor door with its
// keypad and goes up to the corridor; the hospital door refuses without its key. In state 13 the
// hospital door leads on; in state 18 the way up leads back to the second district.
//
// The keypad accepts its code when every digit that occurs once in it has been pressed at least
// once and every digit that occurs more than once exactly that many times since the last clear;
// other keys and the order play no part. Each visit starts with the door locked.
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/levels/keypad.h"
#include "game/levels/level_script.h"
#include "game/weapons/FpsWeaponSelect.h"

namespace mc {

class LevelSewer : public LevelScript {
    MC_COMPONENT(LevelSewer)
public:
    Ref<GameObject> PasswordHand, LabCoridorDoorHand, HospitalHand, PoliceHand, State19Hand;
    Ref<GameObject> PasswordPanel;
    std::vector<Ref<GameObject>> NoktaPassword;  // the three dots
    int32_t NoktaInt = 0;                        // key presses since the last clear
    // Presses of each key since the last clear: digits 1 to 9 and 0.
    int32_t birint = 0, ikiint = 0, ucint = 0, dortint = 0, besint = 0, altiint = 0, yediint = 0, sekizint = 0,
            dokuzint = 0, sifirint = 0;
    Ref<Text> WrongPasswordText;
    int32_t labPassword = 0;  // the keypad solved in this visit
    std::vector<Ref<GameObject>> lightt;
    // The door code: three digits, a setting of the scene.
    std::string Password = "418";
    Ref<AudioSource> Seskaynak;
    std::string BeepSound = "keypad", PasswordTrueSound = "door_open", PasswordWrongSound = "door_locked";
    Ref<GameObject> PoliceWeaponCollider, RevolverPanel, RevolverGO;
    Ref<FpsWeaponSelect> fwss;
    Ref<GameObject> zombieGO;
    // Labels (SublittleText/SublitleImage), their colours, Dns, the loading panel, the four
    // mirrors and the spawn component `pss` are the level script's shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void PasswordPanelOpenVoid();
    void Bir() { key(1); }
    void Iki() { key(2); }
    void Uc() { key(3); }
    void Dort() { key(4); }
    void Bes() { key(5); }
    void Alti() { key(6); }
    void Yedi() { key(7); }
    void Sekiz() { key(8); }
    void Dokuz() { key(9); }
    void Sifir() { key(0); }
    void EnterVoid();
    void PasswordPaenlOffVoid();
    void LabCorridorVoid();
    void HospitalDoor();
    void PoliceWeaponHandVoid();
    void RevolverPanelOffVoid();
    void state19Void();
    void ZombieTrueVoid();

    Routine PositionFalseIE();
    Routine SublitlesoffIe();
    Routine scsIE();
    Routine scsIE2();
    Routine scsIE3();

protected:
    Routine clearing() override { return SublitlesoffIe(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void key(int digit);
    void clearEntry();
    void sound(const std::string& clip);
    int32_t* record(int digit);
    Keypad keypad_;
};

}  // namespace mc
