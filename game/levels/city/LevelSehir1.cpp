/*
 * Runs the first district: street captions, mutant releases, the wounded officer's button and the
 * doors that lead on. start() fills two tables, `zones` for the interact buttons and streets_ for
 * captions and ambushes, and onTriggerEnter offers each entered zone's tag to both. The buttons'
 * handlers then check the story state where a door depends on it and either start the matching row
 * of the story table or refuse with a message. Captions and messages are cleared by timed
 * routines.
 */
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

// Applies one state to a whole list; an empty list changes nothing.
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
        .field("State20StartGroup", &LevelSehir1::State20StartGroup)
        .field("z1Group", &LevelSehir1::z1Group)
        .field("z2Group", &LevelSehir1::z2Group)
        .field("z3Group", &LevelSehir1::z3Group)
        .field("z4Group", &LevelSehir1::z4Group)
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

// Shows the name, then starts the routine that clears the caption after five seconds.
void LevelSehir1::street(const Message& name) {
    caption(name);
    startRoutine(ActionTextFalseIE());
}

// The mutants wake in state 2 alone, but the zone goes off in every state: walking into Z1 in
// state 6 switches off zCollider[0] and releases nobody. zCollider must follow the order of Z1 to
// Z5, because the index passed in picks the zone object.
void LevelSehir1::ambush(int index, const std::vector<Ref<GameObject>>& group) {
    if (state() == Visit::CityFromHouse) {
        bool once = true;  // each ambush zone switches itself off below, so it releases once
        releaseGroup(group, once);
    }
    if (index < static_cast<int>(zCollider.size())) setActive(zCollider[index], false);
}

// Entering a street switches its own zones off and its neighbours' on (the chain Ankara, Beijing,
// 1923, Washington, Moscow), so its caption shows once on entry and again only after the player
// has been in a neighbouring street.
void LevelSehir1::start() {
    // Both tables are rebuilt from empty, so running start() again does not double their rows. No
    // tag stands in both tables.
    zones = ZoneTable();
    // The condition is evaluated through `this` when it is asked for, so it follows
    // policecutsceneboolhand, which PoliceVoid sets once the conversation has begun.
    zones.add({"DoorC", &PoliceHand, [this] { return !policecutsceneboolhand; }});
    zones.add({"Door1", &ApaertmentHand});
    zones.add({"Door7", &Sehir2Hand});
    zones.add({"Door8", &SchoolCorridorHand});
    zones.add({"Door9", &EmptyDoorHand});

    // The streets' own mutant groups belong to state 20. Their numbers run against the chain:
    // Ankara Street releases z4Group, Beijing z3Group, Washington z2Group and Moscow z1Group,
    // while 1923 street releases none.
    const Visit toSchool = Visit::CityFromSecondDistrict;
    streets_ = LightingZones();
    streets_.add({"Z1", {}, [this] { ambush(0, Z1); }});
    streets_.add({"Z2", {}, [this] { ambush(1, Z2); }});
    streets_.add({"Z3", {}, [this] { ambush(2, Z3); }});
    streets_.add({"Z4", {}, [this] { ambush(3, Z4); }});
    streets_.add({"Z5", {}, [this] { ambush(4, Z5); }});
    streets_.add({"Door2", {}, [this, toSchool] {
                      if (state() == toSchool) releaseGroup(z4Group, z4bool);
                      street(kAnkara);
                      setAll(AnkaraCaddesiCollider, false);
                      setAll(PekinSokagiCollider, true);
                  }});
    // A middle street re-arms both neighbours. Coming from Ankara Street, the player finds
    // Beijing's zones switched on; entering them switches Beijing off and both Ankara and 1923 on,
    // so either direction gives a caption next.
    streets_.add({"Door3", {}, [this, toSchool] {
                      if (state() == toSchool) releaseGroup(z3Group, z3bool);
                      street(kBeijing);
                      setAll(PekinSokagiCollider, false);
                      setAll(AnkaraCaddesiCollider, true);
                      setAll(AraSokagiCollider, true);
                  }});
    streets_.add({"Door4", {}, [this] {
                      street(k1923);
                      setAll(AraSokagiCollider, false);
                      setAll(PekinSokagiCollider, true);
                      setAll(WasingtonSokagiCollider, true);
                  }});
    streets_.add({"Door5", {}, [this, toSchool] {
                      if (state() == toSchool) releaseGroup(z2Group, z2bool);
                      street(kWashington);
                      setAll(WasingtonSokagiCollider, false);
                      setAll(AraSokagiCollider, true);
                      setActive(MoskowaSokagiCollider, true);
                  }});
    // The end of the chain has one neighbour to re-arm. Moscow Street also has a single zone
    // object, hence setActive here in place of setAll.
    streets_.add({"Door6", {}, [this, toSchool] {
                      if (state() == toSchool) releaseGroup(z1Group, z1bool);
                      street(kMoscow);
                      setActive(MoskowaSokagiCollider, false);
                      setAll(WasingtonSokagiCollider, true);
                  }});
}

// Captions restart their timer and doors show their button on entry, so this hangs on the enter
// event; a stay event would repeat the caption on each contact step.
void LevelSehir1::onTriggerEnter(const Contact& zone) {
    dispatchZone(zone.tag());
    streets_.dispatch(zone.tag());
}

// Leaving any zone, even a street or ambush one, hides the buttons, whatever its tag.
void LevelSehir1::onTriggerExit(const Contact&) { zones.hideButtons(); }

void LevelSehir1::ApartmentVoid() {
    setActive(ApaertmentHand, false);
    leaveStory(Visit::CityFromHouse);
}

// Door A3 opens in state 6. Elsewhere the refusal depends on how far the story is: state 2 lies
// before ApartmentFromBasement and gets the keycard line, state 20 lies after it and gets the
// reminder about the school.
void LevelSehir1::Sehir2Void() {
    if (state() == Visit::CityFromApartment) {
        setActive(Sehir2Hand, false);
        leaveStory(Visit::CityFromApartment);
        return;
    }
    refuse(state() > Visit::ApartmentFromBasement ? kSchoolFirst : kKeycard);
}

// Door A1 leads on in state 20; in any other state it gives the same keycard line as the empty
// door.
void LevelSehir1::SchoolCorridorVoid() {
    if (state() == Visit::CityFromSecondDistrict) {
        leaveStory(Visit::CityFromSecondDistrict);
        return;
    }
    refuse(kKeycard);
}

void LevelSehir1::EmptyDoorVoid() { refuse(kKeycard); }

// Sets the stage for the officer's conversation and is called from
// LevelSehir1Sublitles::PoliceSublitles. The cutscene camera goes on before the player's goes off,
// so at no step are both off. Nothing here restores them: the conversation routine does that
// through its own CutSceneCam and PlayerCam references, which therefore have to point at the same
// cameras.
void LevelSehir1::PoliceVoid() {
    setActive(PoliceHand, false);
    setAnimatorBool(SwatAnim, "st", true);
    setActive(CutSceneCamera, true);
    setSwitchedOn(PlayerCamera.get(), false);
    setActive(InjuredSwatCollider, false);
    policecutsceneboolhand = true;
}

// Outside state 20 the call does nothing, so it can be made at the start of play in each of the
// district's visits.
void LevelSehir1::State20ZombieStart() {
    if (state() != Visit::CityFromSecondDistrict) return;
    bool once = true;  // play begins once per visit
    releaseGroup(State20StartGroup, once);
}

void LevelSehir1::PositionSehitScriptFalseVoid() { switchSpawnOff(); }

// These two share a delay but clear different labels: the first the caption that street() writes,
// the second the message label, which clearing() also hands to the base class.
Routine LevelSehir1::ActionTextFalseIE() { return clearCaptionAfter(5.0f); }
Routine LevelSehir1::SublitleTextFalseIE() { return clearMessageAfter(5.0f); }
// The three ways on, each by its row of the story table (leaveStory starts them).
Routine LevelSehir1::ScsIE() { return storySequence(Visit::CityFromHouse); }
Routine LevelSehir1::ScsIE2() { return storySequence(Visit::CityFromApartment); }
Routine LevelSehir1::ScsIE3() { return storySequence(Visit::CityFromSecondDistrict); }

}  // namespace mc
