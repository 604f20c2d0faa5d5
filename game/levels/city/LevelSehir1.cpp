#include "game/levels/city/LevelSehir1.h"

namespace mc {
namespace {
const Message kAnkara{"Ankara Street"};
const Message kBeijing{"Beijing Street"};
const Message k1923{"1923 street"};
const Message kWashington{"Washington Street"};
const Message kMoscow{"Moscow Street"};
const Message kKeycard{"I guess some kind of Keycard is needed for this door"};
const Message kSchoolFirst{"I don't need to go back, I need to get to school fast"};

void setAll(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& o : objects) setActive(o, active);
}
}  // namespace

// The district names its message label "SublitleText" and paints both labels with the
// ActionImage colours; its spawn component is `ps1`.
void LevelSehir1::describe(Schema<LevelSehir1>& s) {
    describeLevel(s, {.message = "SublitleText",
                      .shown = "ActionImageColorTrue",
                      .hidden = "ActionImageColorFalse",
                      .spawn = "ps1"});
    s.field("PoliceHand", &LevelSehir1::PoliceHand)
        .field("ApaertmentHand", &LevelSehir1::ApaertmentHand)
        .field("Sehir2Hand", &LevelSehir1::Sehir2Hand)
        .field("SchoolCorridorHand", &LevelSehir1::SchoolCorridorHand)
        .field("EmptyDoorHand", &LevelSehir1::EmptyDoorHand)
        .field("policecutsceneboolhand", &LevelSehir1::policecutsceneboolhand)
        .field("SwatAnim", &LevelSehir1::SwatAnim)
        .field("CutSceneCamera", &LevelSehir1::CutSceneCamera)
        .field("PlayerCamera", &LevelSehir1::PlayerCamera)
        .field("InjuredSwatCollider", &LevelSehir1::InjuredSwatCollider)
        .field("zCollider", &LevelSehir1::zCollider)
        .field("Z1", &LevelSehir1::Z1)
        .field("Z2", &LevelSehir1::Z2)
        .field("Z3", &LevelSehir1::Z3)
        .field("Z4", &LevelSehir1::Z4)
        .field("Z5", &LevelSehir1::Z5)
        .field("State20ZombieStartGO", &LevelSehir1::State20ZombieStartGO)
        .field("z1bool", &LevelSehir1::z1bool)
        .field("z2bool", &LevelSehir1::z2bool)
        .field("z3bool", &LevelSehir1::z3bool)
        .field("z4bool", &LevelSehir1::z4bool)
        .field("AnkaraCaddesiCollider", &LevelSehir1::AnkaraCaddesiCollider)
        .field("PekinSokagiCollider", &LevelSehir1::PekinSokagiCollider)
        .field("AraSokagiCollider", &LevelSehir1::AraSokagiCollider)
        .field("WasingtonSokagiCollider", &LevelSehir1::WasingtonSokagiCollider)
        .field("MoskowaSokagiCollider", &LevelSehir1::MoskowaSokagiCollider)
        .handler("PoliceVoid", &LevelSehir1::PoliceVoid)
        .handler("ApartmentVoid", &LevelSehir1::ApartmentVoid)
        .handler("Sehir2Void", &LevelSehir1::Sehir2Void)
        .handler("SchoolCorridorVoid", &LevelSehir1::SchoolCorridorVoid)
        .handler("EmptyDoorVoid", &LevelSehir1::EmptyDoorVoid)
        .handler("State20ZombieStart", &LevelSehir1::State20ZombieStart)
        .handler("PositionSehitScriptFalseVoid", &LevelSehir1::PositionSehitScriptFalseVoid)
        .handler("ActionTextFalseIE", &LevelSehir1::ActionTextFalseIE)
        .handler("SublitleTextFalseIE", &LevelSehir1::SublitleTextFalseIE)
        .handler("ScsIE", &LevelSehir1::ScsIE)
        .handler("ScsIE2", &LevelSehir1::ScsIE2)
        .handler("ScsIE3", &LevelSehir1::ScsIE3);
}

void LevelSehir1::street(const Message& name) {
    caption(name);
    startRoutine(ActionTextFalseIE());
}

void LevelSehir1::ambush(int index, const std::vector<Ref<GameObject>>& group, std::initializer_list<int> elements) {
    if (state() == Visit::CityFromHouse) {
        bool once = true;  // each ambush zone switches itself off below, so it releases once
        releaseGroup(group, elements, once);
    }
    if (index < static_cast<int>(zCollider.size())) setActive(zCollider[index], false);
}

// Entering a street switches its own zones off and its neighbours' on (the chain Ankara, Beijing,
// 1923, Washington, Moscow), so its caption shows once on entry and again only after the player
// has been in a neighbouring street.
void LevelSehir1::onTriggerEnter(const Contact& zone) {
    const std::string& tag = zone.tag();
    if (tag == "DoorC" && !policecutsceneboolhand) setActive(PoliceHand, true);
    if (tag == "Door1") setActive(ApaertmentHand, true);
    if (tag == "Z1") ambush(0, Z1, {0, 1});
    if (tag == "Z2") ambush(1, Z2, {0, 1, 2});
    if (tag == "Z3") ambush(2, Z3, {0, 1});
    if (tag == "Z4") ambush(3, Z4, {0, 1, 2});
    if (tag == "Z5") ambush(4, Z5, {0, 1, 2, 3});
    if (tag == "Door2") {
        if (state() == Visit::CityFromSecondDistrict) releaseGroup(State20ZombieStartGO, {11, 12, 13, 14, 15}, z4bool);
        street(kAnkara);
        setAll(AnkaraCaddesiCollider, false);
        setAll(PekinSokagiCollider, true);
    }
    if (tag == "Door3") {
        if (state() == Visit::CityFromSecondDistrict) releaseGroup(State20ZombieStartGO, {8, 9, 10}, z3bool);
        street(kBeijing);
        setAll(PekinSokagiCollider, false);
        setAll(AnkaraCaddesiCollider, true);
        setAll(AraSokagiCollider, true);
    }
    if (tag == "Door4") {
        street(k1923);
        setAll(AraSokagiCollider, false);
        setAll(PekinSokagiCollider, true);
        setAll(WasingtonSokagiCollider, true);
    }
    if (tag == "Door5") {
        if (state() == Visit::CityFromSecondDistrict) releaseGroup(State20ZombieStartGO, {6, 7}, z2bool);
        street(kWashington);
        setAll(WasingtonSokagiCollider, false);
        setAll(AraSokagiCollider, true);
        setActive(MoskowaSokagiCollider, true);
    }
    if (tag == "Door6") {
        if (state() == Visit::CityFromSecondDistrict) releaseGroup(State20ZombieStartGO, {2, 3, 4, 5}, z1bool);
        street(kMoscow);
        setActive(MoskowaSokagiCollider, false);
        setAll(WasingtonSokagiCollider, true);
    }
    if (tag == "Door7") setActive(Sehir2Hand, true);
    if (tag == "Door8") setActive(SchoolCorridorHand, true);
    if (tag == "Door9") setActive(EmptyDoorHand, true);
}

void LevelSehir1::onTriggerExit(const Contact&) {
    for (Ref<GameObject>* hand : {&PoliceHand, &ApaertmentHand, &Sehir2Hand, &SchoolCorridorHand, &EmptyDoorHand})
        setActive(*hand, false);
}

void LevelSehir1::ApartmentVoid() {
    setActive(ApaertmentHand, false);
    leaveStory(Visit::CityFromHouse);
}

void LevelSehir1::Sehir2Void() {
    if (state() == Visit::CityFromApartment) {
        setActive(Sehir2Hand, false);
        leaveStory(Visit::CityFromApartment);
        return;
    }
    refuse(state() > Visit::ApartmentFromBasement ? kSchoolFirst : kKeycard);
}

void LevelSehir1::SchoolCorridorVoid() {
    if (state() == Visit::CityFromSecondDistrict) {
        leaveStory(Visit::CityFromSecondDistrict);
        return;
    }
    refuse(kKeycard);
}

void LevelSehir1::EmptyDoorVoid() { refuse(kKeycard); }

void LevelSehir1::PoliceVoid() {
    setActive(PoliceHand, false);
    setAnimatorBool(SwatAnim, "st", true);
    setActive(CutSceneCamera, true);
    setSwitchedOn(PlayerCamera.get(), false);
    setActive(InjuredSwatCollider, false);
    policecutsceneboolhand = true;
}

void LevelSehir1::State20ZombieStart() {
    if (state() != Visit::CityFromSecondDistrict) return;
    for (int i : {0, 1})
        if (i < static_cast<int>(State20ZombieStartGO.size())) setActive(State20ZombieStartGO[i], true);
}

void LevelSehir1::PositionSehitScriptFalseVoid() { switchSpawnOff(); }

Routine LevelSehir1::ActionTextFalseIE() { return clearCaptionAfter(5.0f); }
Routine LevelSehir1::SublitleTextFalseIE() { return clearMessageAfter(5.0f); }
// The three ways on, each by its row of the story table (leaveStory starts them).
Routine LevelSehir1::ScsIE() { return storySequence(Visit::CityFromHouse); }
Routine LevelSehir1::ScsIE2() { return storySequence(Visit::CityFromApartment); }
Routine LevelSehir1::ScsIE3() { return storySequence(Visit::CityFromSecondDistrict); }

}  // namespace mc
