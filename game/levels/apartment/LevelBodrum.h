#pragma once
// The block's basement, "4Bodrum", played in story state 4: the player finds the dead special
// police officer, takes his SMG (it goes straight into the player's hands) and keycard A3, and
// leaves by the basement exit, back up into the block (state 5).
#include "game/levels/level_script.h"
#include "game/weapons/FpsWeaponSelect.h"

namespace mc {

class LevelBodrum : public LevelScript {
    MC_COMPONENT(LevelBodrum)
public:
    Ref<GameObject> Smg;             // lying by the officer
    Ref<GameObject> PoliceCollider;  // the officer's zone object
    Ref<GameObject> PoliceHand, LevelEndHand;
    Ref<GameObject> SmgPanel, CardPanel, A3KeycardImage;
    Ref<FpsWeaponSelect> fwss;
    bool LevelEndBool = false;  // keycard A3 is held
    // Labels (SublitleText), colours, DNS, the loading panel and the mirrors scs, pphs, fpsws and
    // apss are the level script's shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void PoliceVoid();
    void SmgVoid();
    void CardPanelVoid();
    void LevelEndVoid();
    Routine ImageFalseIE();
    Routine SublitleFalseIE();
    Routine scsIE();

protected:
    Routine clearing() override { return SublitleFalseIE(); }

private:
    ZoneTable zones_;
};

}  // namespace mc
