/*
 * Offers the ammunition box the player stands in and grants its rounds on a press. kBoxes ties
 * each box tag to a caption, a flag, a reserve and an amount through member pointers, so all eight
 * kinds share the same loops. onTriggerStay raises the flag of the touched kind; AmmoVoid adds the
 * rounds for a raised flag and sets pushed, which AmmoControl reads to remove the box. Two delayed
 * routines then take back the offer and pushed.
 */
#include "game/weapons/AmmoWhat.h"

namespace mc {

// The order matters: a press grants the first kind whose flag is set.
const AmmoWhat::BoxKind AmmoWhat::kBoxes[8] = {
    {"deaglebox", "DEAGLE Bullet", &AmmoWhat::DeagleAmmoBool, &AmmoPrefapScript::DeagleMagazine,
     &AmmoWhat::DeagleMiktar},
    {"smg45box", "SMG45 Bullet", &AmmoWhat::Smg45AmmoBool, &AmmoPrefapScript::Smg45Magazine, &AmmoWhat::Smg45Miktar},
    {"revolverbox", "REVOLVER Bullet", &AmmoWhat::RevolverAmmoBool, &AmmoPrefapScript::RevolverMagazine,
     &AmmoWhat::RevolverMiktar},
    {"sawoffbox", "SAWOFF Bullet", &AmmoWhat::SAwoofAmmoBool, &AmmoPrefapScript::SawoffMagazine,
     &AmmoWhat::SawOffMiktar},
    {"shotgunbox", "SHOTGUN Bullet", &AmmoWhat::ShotgunAmmoBool, &AmmoPrefapScript::ShotgunMagazine,
     &AmmoWhat::ShotgunMiktar},
    {"akmbox", "AKM Bullet", &AmmoWhat::AkmAmmoBool, &AmmoPrefapScript::AkmMagazine, &AmmoWhat::AkmMiktar},
    {"m4box", "M4 Bullet", &AmmoWhat::M4AmmoBool, &AmmoPrefapScript::M4Magazine, &AmmoWhat::M4Miktar},
    {"lmgbox", "LMG Bullet", &AmmoWhat::LmgAmmoBool, &AmmoPrefapScript::LmgMagazine, &AmmoWhat::LmgMiktar},
};

void AmmoWhat::describe(Schema<AmmoWhat>& s) {
    s.field("DeagleAmmoBool", &AmmoWhat::DeagleAmmoBool)
        .field("Smg45AmmoBool", &AmmoWhat::Smg45AmmoBool)
        .field("RevolverAmmoBool", &AmmoWhat::RevolverAmmoBool)
        .field("SAwoofAmmoBool", &AmmoWhat::SAwoofAmmoBool)
        .field("ShotgunAmmoBool", &AmmoWhat::ShotgunAmmoBool)
        .field("AkmAmmoBool", &AmmoWhat::AkmAmmoBool)
        .field("M4AmmoBool", &AmmoWhat::M4AmmoBool)
        .field("LmgAmmoBool", &AmmoWhat::LmgAmmoBool)
        .field("pushed", &AmmoWhat::pushed)
        .field("DeagleMiktar", &AmmoWhat::DeagleMiktar)
        .field("Smg45Miktar", &AmmoWhat::Smg45Miktar)
        .field("RevolverMiktar", &AmmoWhat::RevolverMiktar)
        .field("SawOffMiktar", &AmmoWhat::SawOffMiktar)
        .field("ShotgunMiktar", &AmmoWhat::ShotgunMiktar)
        .field("AkmMiktar", &AmmoWhat::AkmMiktar)
        .field("M4Miktar", &AmmoWhat::M4Miktar)
        .field("LmgMiktar", &AmmoWhat::LmgMiktar)
        .field("aps", &AmmoWhat::aps)
        .field("AmmoHand", &AmmoWhat::AmmoHand)
        .field("ActionText", &AmmoWhat::ActionText)
        .field("ActionImage", &AmmoWhat::ActionImage)
        .field("ActionImageTrue", &AmmoWhat::ActionImageTrue)
        .field("ActionImageFalse", &AmmoWhat::ActionImageFalse)
        .field("sesKaynak", &AmmoWhat::sesKaynak)
        .field("BulletTakeSound", &AmmoWhat::BulletTakeSound)
        .handler("AmmoVoid", &AmmoWhat::AmmoVoid)
        .handler("PushedFalseIE", &AmmoWhat::PushedFalseIE)
        .handler("PushedFalseIE2", &AmmoWhat::PushedFalseIE2);
}

void AmmoWhat::onTriggerStay(const Contact& zone) {
    for (const BoxKind& box : kBoxes) {
        // A zone with a tag outside the table leaves the current offer as it is.
        if (zone.tag() != box.tag) continue;
        if (AmmoHand) AmmoHand->setActive(true);
        if (ActionText) ActionText->text = box.caption;
        if (ActionImage) ActionImage->color = ActionImageTrue;
        this->*box.flag = true;
        return;
    }
}

// Leaving one zone drops the offers of all kinds; if the body still stands in another box's zone,
// the next stay contact there raises that offer again.
void AmmoWhat::onTriggerExit(const Contact&) { hideOffer(); }

void AmmoWhat::hideOffer() {
    if (AmmoHand) AmmoHand->setActive(false);
    for (const BoxKind& box : kBoxes) this->*box.flag = false;
    if (ActionText) ActionText->text = "";
    if (ActionImage) ActionImage->color = ActionImageFalse;
}

void AmmoWhat::AmmoVoid() {
    if (AmmoHand) AmmoHand->setActive(false);
    pushed = true;
    for (const BoxKind& box : kBoxes) {
        if (!(this->*box.flag)) continue;
        // With the default amounts, an AKM reserve of 60 becomes 90. The weapon's row picks both
        // the counter and the amount.
        if (aps) (*aps).*box.reserve += this->*box.amount;
        break;
    }
    // Both waits run side by side: the offer goes after 0.03 s, while pushed stays up for the full
    // second so that the box's next trigger contact can still see it.
    startRoutine(PushedFalseIE());
    startRoutine(PushedFalseIE2());
    if (sesKaynak) sesKaynak->PlayOneShot(BulletTakeSound);
}

Routine AmmoWhat::PushedFalseIE() {
    co_await wait(1.0f);
    pushed = false;
}

// The granted box is gone before its zone can report an exit, so the offer is taken back here.
Routine AmmoWhat::PushedFalseIE2() {
    // Until the box is gone, onTriggerStay can bring the button and the flag back after AmmoVoid
    // has hidden the button, so the final hiding has to wait.
    co_await wait(0.03f);
    hideOffer();
}

}  // namespace mc
