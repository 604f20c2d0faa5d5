/*
 * Runs the house through a table of zones filled in start(): staying in a zone dispatches its tag
 * to the table, and leaving one clears buttons and caption. The handlers record progress mostly by
 * switching scene objects on and off. Opening the safe brings out the gun, and taking the gun
 * swaps the front door's two colliders.
 */
#include "game/levels/house/LevelEv.h"

#include "game/levels/item_panel.h"

namespace mc {
namespace {
const Message kGotGun{"I got my gun. I can leave home"};
const Message kNotThisRoom{"I don't need to enter this room"};
const Message kNoToilet{"I don't need a toilet"};
const Message kGunFirst{"I better get my gun first"};

}  // namespace

// The house names its message label "Sublitles"; it has no spawn component, and of the mirrors
// only the story state's (its row of the story table commits nothing else).
void LevelEv::describe(Schema<LevelEv>& s) {
    describeLevel(s, {.message = "Sublitles", .ammoMirror = nullptr, .healthMirror = nullptr, .weaponMirror = nullptr});
    s.field("Gun", &LevelEv::Gun)
        .field("KasaCollider", &LevelEv::KasaCollider)
        .field("DoorClosedCollider", &LevelEv::DoorClosedCollider)
        .field("DoorOpenCollider", &LevelEv::DoorOpenCollider)
        .field("GunHand", &LevelEv::GunHand)
        .field("DoorOPHand", &LevelEv::DoorOPHand)
        .field("KasaDoorHand", &LevelEv::KasaDoorHand)
        .field("RoomDoorHand", &LevelEv::RoomDoorHand)
        .field("KidRoomDoorHand", &LevelEv::KidRoomDoorHand)
        .field("ToiletRoomDoorHand", &LevelEv::ToiletRoomDoorHand)
        .field("RoomDoorOpenBool", &LevelEv::RoomDoorOpenBool)
        .field("DoorAnim", &LevelEv::DoorAnim)
        .field("KasaAnim", &LevelEv::KasaAnim)
        .field("DeaglePanel", &LevelEv::DeaglePanel)
        .field("AciklamaText", &LevelEv::AciklamaText)
        .field("DoorOpenSound", &LevelEv::DoorOpenSound)
        .field("CaseOpenSound", &LevelEv::CaseOpenSound)
        .handler("KasaDoorVoid", &LevelEv::KasaDoorVoid)
        .handler("GunVoid", &LevelEv::GunVoid)
        .handler("KidRoomDoorVoid", &LevelEv::KidRoomDoorVoid)
        .handler("ToiletRoomDoorVoid", &LevelEv::ToiletRoomDoorVoid)
        .handler("RoomDoorVoid", &LevelEv::RoomDoorVoid)
        .handler("DoorClosedVoid", &LevelEv::DoorClosedVoid)
        .handler("DoorOpennedVoid", &LevelEv::DoorOpennedVoid)
        .handler("PanelOffVoid", &LevelEv::PanelOffVoid)
        .handler("SublitlesEmpty", &LevelEv::SublitlesEmpty)
        .handler("ScsControlIE", &LevelEv::ScsControlIE);
}

void LevelEv::start() {
    // The captions are the rooms' names, the same in every language.
    zones = ZoneTable();
    // The table has just been replaced by an empty one, so a repeated start does not add rows
    // twice. Rows with a button hold the address of this object's field, not a copy of it.
    zones.add({"Gun", &GunHand});
    zones.add({"DoorO", &DoorOPHand});
    zones.add({"IronDoor", &KasaDoorHand, nullptr, "CASE"});
    // The condition reads the flag through `this` each time it is asked, so RoomDoorVoid can
    // change the answer without rebuilding the table.
    zones.add({"Door1", &RoomDoorHand, [this] { return RoomDoorOpenBool; }, "BEDROOM"});
    zones.add({"Door2", &KidRoomDoorHand, nullptr, "KIDS ROOM"});
    zones.add({"Door3", &ToiletRoomDoorHand, nullptr, "TOILET", false, true});
}

void LevelEv::onTriggerStay(const Contact& zone) { dispatchZone(zone.tag()); }

// Which zone was left plays no part: the buttons of the whole table and the caption go together.
void LevelEv::onTriggerExit(const Contact&) {
    zones.hideButtons();
    emptyCaption();
}

// The gun is switched on only here. The safe's button, zone and caption go in the same step,
// without waiting for onTriggerExit.
void LevelEv::KasaDoorVoid() {
    setActive(Gun, true);
    setAnimatorBool(KasaAnim, "Kopen", true);
    setActive(KasaDoorHand, false);
    setActive(KasaCollider, false);
    setActive(CaseOpenSound, true);
    emptyCaption();
}

// The gun has a panel and no icon: the weapon in hand shows that it is held.
void LevelEv::GunVoid() {
    ItemPanel{DeaglePanel, {}}.take({Gun, GunHand});
    // This swap is how the house remembers that the gun is held; there is no flag for it, so both
    // lines must stay together.
    setActive(DoorClosedCollider, false);
    setActive(DoorOpenCollider, true);
    refuse(kGotGun);
}

void LevelEv::RoomDoorVoid() {
    setAnimatorBool(DoorAnim, "Open", true);
    setActive(DoorOpenSound, true);
    // Despite its name the flag is true while the door is still shut; false makes the bedroom
    // zone's condition fail from now on.
    RoomDoorOpenBool = false;
}

void LevelEv::KidRoomDoorVoid() { refuse(kNotThisRoom); }
void LevelEv::ToiletRoomDoorVoid() { refuse(kNoToilet); }
void LevelEv::DoorClosedVoid() { refuse(kGunFirst); }

// Nothing here checks for the gun: the order rests on GunVoid having switched DoorOpenCollider on.
void LevelEv::DoorOpennedVoid() {
    setActive(AciklamaText, false);
    startRoutine(SublitlesEmpty());
    leaveStory(Visit::House);
}

// The helper keeps no state between calls, so a new one built from the same panel field closes
// what GunVoid opened.
void LevelEv::PanelOffVoid() { ItemPanel{DeaglePanel, {}}.close(); }

// clearing() returns this routine too, so a change to the six seconds applies to both uses.
Routine LevelEv::SublitlesEmpty() { return clearMessageAfter(6.0f); }

Routine LevelEv::ScsControlIE() { return storySequence(Visit::House); }

}  // namespace mc
