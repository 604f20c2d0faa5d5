#pragma once
// The player's side of the ammunition boxes: while the body stands in a box's zone the interact
// button and the box's caption are shown; the button grants one box of rounds to that weapon's
// reserve, whichever weapon is in hand.
//
// Rounds per box (scene values; these defaults are what the level boxes give):
//   DeagleMiktar 14   two magazines of the pistol
//   Smg45Miktar 35    one magazine
//   RevolverMiktar 12 two cylinders
//   SawOffMiktar 6    three reloads of the two barrels
//   ShotgunMiktar 8   two tubes
//   AkmMiktar 30, M4Miktar 30  one magazine each
//   LmgMiktar 50      half a belt, so the LMG stays a weapon to ration
#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"
#include "game/core/AmmoPrefapScript.h"

namespace mc {

class AmmoWhat : public Component {
    MC_COMPONENT(AmmoWhat)
public:
    bool DeagleAmmoBool = false, Smg45AmmoBool = false, RevolverAmmoBool = false, SAwoofAmmoBool = false;
    bool ShotgunAmmoBool = false, AkmAmmoBool = false, M4AmmoBool = false, LmgAmmoBool = false;
    // True for a second after a grant: every box the player stands in meanwhile is removed.
    bool pushed = false;
    int32_t DeagleMiktar = 14, Smg45Miktar = 35, RevolverMiktar = 12, SawOffMiktar = 6;
    int32_t ShotgunMiktar = 8, AkmMiktar = 30, M4Miktar = 30, LmgMiktar = 50;
    Ref<AmmoPrefapScript> aps;
    Ref<GameObject> AmmoHand;
    Ref<Text> ActionText;
    Ref<UiImage> ActionImage;
    Color ActionImageTrue{0.0f, 0.0f, 0.0f, 0.6f};
    Color ActionImageFalse{0.0f, 0.0f, 0.0f, 0.0f};
    Ref<AudioSource> sesKaynak;
    std::string BulletTakeSound = "pickup";

    void onTriggerStay(const Contact& zone) override;
    void onTriggerExit(const Contact& zone) override;

    void AmmoVoid();
    Routine PushedFalseIE();
    Routine PushedFalseIE2();

private:
    struct BoxKind {
        const char* tag;
        const char* caption;
        bool AmmoWhat::*flag;
        int32_t AmmoPrefapScript::*reserve;
        int32_t AmmoWhat::*amount;
    };
    static const BoxKind kBoxes[8];
    void hideOffer();
};

}  // namespace mc
