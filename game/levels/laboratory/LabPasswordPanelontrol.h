#pragma once
// The capsule's code panel and the assault rifle inside. The code is three different digits that
// must be keyed in their order: pressing the first digit again before the second does no harm,
// but any other digit, the second digit twice or a digit out of order spoils the entry until
// Enter or the close key clears it. Once all three are reached later keys no longer matter and
// Enter opens the capsule. Taking the rifle is stored at once (LabAkmPerefap, key "ac"), so the
// capsule stays open and empty in every later visit; opening it without taking the rifle is not.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/core/FpsPrefapSelectWeapan.h"
#include "game/core/LabAkmPerefap.h"
#include "game/weapons/FpsWeaponSelect.h"

namespace mc {

class LabPasswordPanelontrol : public Component {
    MC_COMPONENT(LabPasswordPanelontrol)
public:
    Ref<GameObject> PasswordPanel, PasswordPanelHand;
    std::vector<Ref<GameObject>> Dots;  // one lights for each key pressed since the last clear
    // The code: three different digits, a setting of the scene (the scene binds its keys to it).
    std::string Password = "739";
    std::array<bool, 3> TrueBool{};  // the positions of the code reached, in order
    bool WrongBool = false;          // the entry has gone wrong
    bool FirstKeyBool = false, SecondKeyBool = false;
    Ref<Animator> CapsulDoorAnim;  // "CapsulOpen"
    Ref<GameObject> AkmCollider, AkmlHand, AkmPanel, AkmGO;
    Ref<AudioSource> sesKaynak;
    std::string beepSound = "keypad", passwordTrueSound = "door_open", passwordWrongSound = "door_locked",
                CapsuleDoorSound = "door_open";
    Ref<FpsWeaponSelect> fws;
    Ref<FpsPrefapSelectWeapan> fpsw;
    Ref<LabAkmPerefap> laps;

    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void PasswordPanelOnVoid();
    void PasswordPanelOffVoid();
    void EnterVoid();
    void FirstCodeKeyVoid();
    void SecondCodeKeyVoid();
    void ThirdCodeKeyVoid();
    void OtherButton();
    void AkmPanelOnVoid();
    void AkmPanelOffVoid();
    Routine TruePasswordIE();

    bool codeReached() const { return TrueBool[0] && TrueBool[1] && TrueBool[2]; }

private:
    void press();
    void play(const std::string& clip);
    void clearEntry();
    size_t pressed_ = 0;
};

}  // namespace mc
