#include "game/levels/house/LevelEv.h"

namespace mc {
namespace {
const Message kGotGun{"I got my gun. I can leave home"};
const Message kNotThisRoom{"I don't need to enter this room"};
const Message kNoToilet{"I don't need a toilet"};
const Message kGunFirst{"I better get my gun first"};
}  // namespace

void LevelEv::describe(Schema<LevelEv>& s) {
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
        .field("Sublitles", &LevelEv::Sublitles)
        .field("SublitleImage", &LevelEv::SublitleImage)
        .field("ActionText", &LevelEv::ActionText)
        .field("ActionImage", &LevelEv::ActionImage)
        .field("SublitleImageColorTrue", &LevelEv::SublitleImageColorTrue)
        .field("SublitleImageColorFalse", &LevelEv::SublitleImageColorFalse)
        .field("AciklamaText", &LevelEv::AciklamaText)
        .field("DNS", &LevelEv::DNS)
        .field("DoorOpenSound", &LevelEv::DoorOpenSound)
        .field("CaseOpenSound", &LevelEv::CaseOpenSound)
        .field("LoadingTextGO", &LevelEv::LoadingTextGO)
        .field("LoadingPanel", &LevelEv::LoadingPanel)
        .field("scs", &LevelEv::scs)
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
    zones_ = ZoneTable();
    zones_.add({"Gun", &GunHand});
    zones_.add({"DoorO", &DoorOPHand});
    zones_.add({"IronDoor", &KasaDoorHand, nullptr, "CASE"});
    zones_.add({"Door1", &RoomDoorHand, [this] { return RoomDoorOpenBool; }, "BEDROOM"});
    zones_.add({"Door2", &KidRoomDoorHand, nullptr, "KIDS ROOM"});
    zones_.add({"Door3", &ToiletRoomDoorHand, nullptr, "TOILET", false, true});
}

void LevelEv::onTriggerStay(const Contact& zone) {
    LevelLabel c = caption();
    zones_.dispatch(zone.tag(), &c, SublitleImageColorTrue);
}

void LevelEv::onTriggerExit(const Contact&) {
    zones_.hideButtons();
    caption().empty(SublitleImageColorFalse);
}

void LevelEv::refuse(const Message& m) {
    message().showMessage(DNS.get(), m, SublitleImageColorTrue);
    startRoutine(SublitlesEmpty());
}

void LevelEv::KasaDoorVoid() {
    setActive(Gun, true);
    setAnimatorBool(KasaAnim, "Kopen", true);
    setActive(KasaDoorHand, false);
    setActive(KasaCollider, false);
    setActive(CaseOpenSound, true);
    caption().empty(SublitleImageColorFalse);
}

void LevelEv::GunVoid() {
    setActive(Gun, false);
    setActive(DoorClosedCollider, false);
    setActive(DoorOpenCollider, true);
    setActive(GunHand, false);
    setActive(DeaglePanel, true);
    refuse(kGotGun);
}

void LevelEv::RoomDoorVoid() {
    setAnimatorBool(DoorAnim, "Open", true);
    setActive(DoorOpenSound, true);
    RoomDoorOpenBool = false;
}

void LevelEv::KidRoomDoorVoid() { refuse(kNotThisRoom); }
void LevelEv::ToiletRoomDoorVoid() { refuse(kNoToilet); }
void LevelEv::DoorClosedVoid() { refuse(kGunFirst); }

void LevelEv::DoorOpennedVoid() {
    setActive(LoadingPanel, true);
    setActive(LoadingTextGO, true);
    // Only the story state is committed when the house is left.
    setSwitchedOn(scs.get(), true);
    setActive(AciklamaText, false);
    startRoutine(SublitlesEmpty());
    startRoutine(ScsControlIE());
}

void LevelEv::PanelOffVoid() { setActive(DeaglePanel, false); }

Routine LevelEv::SublitlesEmpty() {
    co_await wait(6.0f);
    message().empty(SublitleImageColorFalse);
}

Routine LevelEv::ScsControlIE() {
    return transitionSequence(scs, 2, "2Sehir1", 1.0f, 0.3f, LoadingTextGO, DNS);
}

}  // namespace mc
