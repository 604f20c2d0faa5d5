#pragma once
// The hospital's ground-floor scene, "9Hastahane 1", visited in story states 14 and 17. It holds
// two storeys joined by a tall stairwell: the ground floor, where the player comes in from the
// sewer, and the 1st floor, where the key of the upper floor lies in the room at the end of the
// corridors and the stairs door leads up to "10HastahaneUstKAT 1". In state 14 the player takes
// the key and goes up; in state 17 (back down, the key gone) the way out to the sewer opens.
//
// Zone dispatch runs on every physics step inside a zone and has no conditions: the key's button
// stops being offered because its zone leaves the world with the key.
#include "game/levels/level_script.h"

namespace mc {

class LevelHospital1 : public LevelScript {
    MC_COMPONENT(LevelHospital1)
public:
    Ref<GameObject> Key;  // the key with its zone
    Ref<GameObject> KeyHand, DoorHand, State18Hand;
    Ref<GameObject> UstKeyPanel, UstKatKeyImage;
    bool KeyBool = false;         // the key is held
    Ref<GameObject> GirisZombie;  // the entrance mutant, woken when play begins
    // Sublitle/SublitleImage with their colours, DNS, the loading panel, the four mirrors and the
    // spawn component `phs` are the level script's shared fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void KeyVoid();
    void DoorVoid();
    void state18Void();
    void PanelOffVoid();
    void LoadingPanelOffVoid();

    Routine SublitleFalseIE();
    Routine PositionFalseIE();

protected:
    Routine clearing() override { return SublitleFalseIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
};

}  // namespace mc
