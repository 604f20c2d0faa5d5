/*
 * Turns zone contacts into buttons and button presses into story moves. start() fills the zone
 * table and starts the routine that switches the spawn component off; from then on onTriggerStay
 * offers a button by the zone's tag and onTriggerExit hides the buttons again. KeyVoid sets
 * KeyBool, which DoorVoid later reads to choose between leaving and a refusal. The way out to the
 * sewer depends on the stored visit and not on the key.
 */
#include "game/levels/hospital/LevelHospital1.h"

#include "game/levels/item_panel.h"

namespace mc {
namespace {
const Message kKeyRequired{"Key required"};
const Message kCheckThisFloor{"I better check this floor"};
}  // namespace

void LevelHospital1::describe(Schema<LevelHospital1>& s) {
    describeLevel(s, {.caption = nullptr, .captionImage = nullptr, .spawn = "phs"});
    s.field("Key", &LevelHospital1::Key)
        .field("KeyHand", &LevelHospital1::KeyHand)
        .field("DoorHand", &LevelHospital1::DoorHand)
        .field("State18Hand", &LevelHospital1::State18Hand)
        .field("UstKeyPanel", &LevelHospital1::UstKeyPanel)
        .field("UstKatKeyImage", &LevelHospital1::UstKatKeyImage)
        .field("KeyBool", &LevelHospital1::KeyBool)
        .field("GirisZombie", &LevelHospital1::GirisZombie)
        .handler("KeyVoid", &LevelHospital1::KeyVoid)
        .handler("DoorVoid", &LevelHospital1::DoorVoid)
        .handler("state18Void", &LevelHospital1::state18Void)
        .handler("PanelOffVoid", &LevelHospital1::PanelOffVoid)
        .handler("LoadingPanelOffVoid", &LevelHospital1::LoadingPanelOffVoid)
        .handler("SublitleFalseIE", &LevelHospital1::SublitleFalseIE)
        .handler("PositionFalseIE", &LevelHospital1::PositionFalseIE);
}

void LevelHospital1::start() {
    // Assigning an empty table first keeps a second start() from adding the three rows twice.
    zones = ZoneTable();
    zones.add({"DoorC", &KeyHand});
    zones.add({"Door1", &DoorHand});
    zones.add({"Door9", &State18Hand});
    startRoutine(PositionFalseIE());
}

void LevelHospital1::onTriggerStay(const Contact& zone) { dispatchZone(zone.tag()); }

void LevelHospital1::onTriggerExit(const Contact&) { zones.hideButtons(); }

void LevelHospital1::KeyVoid() {
    setActive(KeyHand, false);
    setActive(Key, false);
    // DoorVoid tests this flag and not the key object, which is already inactive by now.
    KeyBool = true;
    setActive(UstKeyPanel, true);
    setActive(UstKatKeyImage, true);
}

void LevelHospital1::PanelOffVoid() { setActive(UstKeyPanel, false); }

// The stairs door to the upper floor.
void LevelHospital1::DoorVoid() {
    setActive(DoorHand, false);
    if (KeyBool) return leaveStory(Visit::HospitalFromSewer);
    refuse(kKeyRequired);
}

// The way out to the sewer: open on the way back only.
void LevelHospital1::state18Void() {
    if (messageImage) messageImage->color = shownColor;
    // In a visit other than the two tested here, the handler does nothing beyond restoring the
    // image colour.
    if (state() == Visit::HospitalFromUpperFloor) return leaveStory(Visit::HospitalFromUpperFloor);
    if (state() == Visit::HospitalFromSewer) refuse(kCheckThisFloor);
}

void LevelHospital1::LoadingPanelOffVoid() { setActive(GirisZombie, true); }

Routine LevelHospital1::SublitleFalseIE() { return clearMessageAfter(6.0f); }

// The spawn component places the player until play can begin; then the player is free.
Routine LevelHospital1::PositionFalseIE() {
    co_await wait(0.1f);
    switchSpawnOff();
}

}  // namespace mc
