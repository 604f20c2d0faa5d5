/*
 * Lights the upper floor by zone, switches the objects in doors along with the lights, shows
 * corridor names and releases groups of mutants by visit. start() builds the zone table, whose
 * rows can carry one switch for lights_ and another for doors, and onTriggerStay hands it the
 * contact's tag. The actions go through release and corridorName, which both work with one-shot
 * flags. State16LightsIE runs beside the table and sets four lights for the later visit.
 */
#include "game/levels/hospital/LightHospital2.h"

namespace mc {
namespace {
const Message kPatientsCorridor{"Patients Room Corridor"};
const Message kDoctorsCorridor{"Doctor's Room Corridor"};

// Indices into lights_.
enum Light {
    // These follow the initialiser of lights_ in start(), so the two must change together. The
    // doors have no such names: the numbers in the rooms() calls index doors directly, from 0 to
    // 5.
    Giris,
    CrazyCorridor1,
    CrazyCorridor2,
    DoctorCorridor1,
    DoctorSickRoom1,
    AraCorridor,
    DoctorSickRoom2,
    DoctorRoom
};
}  // namespace

void LightHospital2::describe(Schema<LightHospital2>& s) {
    describeLabels(s, {.message = nullptr,
                       .messageImage = nullptr,
                       .caption = "actionText",
                       .captionImage = "actionImage",
                       .shown = "ActionImageColorTrue",
                       .hidden = "ActionImageColorFalse"});
    s.field("scs", &LightHospital2::scs)
        .byDefault("Rig/Systems")
        .field("LightGiris", &LightHospital2::LightGiris)
        .field("LightCrazyCorridor1", &LightHospital2::LightCrazyCorridor1)
        .field("LightCrazyCorridor2", &LightHospital2::LightCrazyCorridor2)
        .field("LightDoctorCorridor1", &LightHospital2::LightDoctorCorridor1)
        .field("LightDoctorSickRoom1", &LightHospital2::LightDoctorSickRoom1)
        .field("LightDoctorAraCorridor", &LightHospital2::LightDoctorAraCorridor)
        .field("LightDoctorSickRoom2", &LightHospital2::LightDoctorSickRoom2)
        .field("LightDoctorDoctorRoom", &LightHospital2::LightDoctorDoctorRoom)
        .field("zombies", &LightHospital2::zombies)
        .field("doors", &LightHospital2::doors)
        .field("z1bool", &LightHospital2::z1bool)
        .field("z2bool", &LightHospital2::z2bool)
        .field("z3bool", &LightHospital2::z3bool)
        .field("z4bool", &LightHospital2::z4bool)
        .field("z5bool", &LightHospital2::z5bool)
        .field("z6bool", &LightHospital2::z6bool)
        .field("z7bool", &LightHospital2::z7bool)
        .field("z8bool", &LightHospital2::z8bool)
        .field("z1Group", &LightHospital2::z1Group)
        .field("z2Group", &LightHospital2::z2Group)
        .field("z3Group", &LightHospital2::z3Group)
        .field("z4Group", &LightHospital2::z4Group)
        .field("z5Group", &LightHospital2::z5Group)
        .field("z6Group", &LightHospital2::z6Group)
        .field("z7Group", &LightHospital2::z7Group)
        .field("z8Group", &LightHospital2::z8Group)
        .field("sickcorroidorbool", &LightHospital2::sickcorroidorbool)
        .field("doctorcorroidorbool", &LightHospital2::doctorcorroidorbool)
        .field("DoctorCorridorLight", &LightHospital2::DoctorCorridorLight)
        .field("DoctorSickRoom2Light", &LightHospital2::DoctorSickRoom2Light)
        .field("DoctorRoomLight", &LightHospital2::DoctorRoomLight)
        .field("GirisLight", &LightHospital2::GirisLight)
        .handler("SublitleFalseIE", &LightHospital2::SublitleFalseIE)
        .handler("State16LightsIE", &LightHospital2::State16LightsIE);
}

void LightHospital2::release(Visit visit, const std::vector<Ref<GameObject>>& group, bool& oneShot) {
    // The visit is tested first, so a contact in the wrong visit does not use up the one-shot
    // flag.
    if (state() == visit) releaseGroup(group, oneShot);
}

// The flag comes by reference and is cleared once the name is shown, so later contacts return at
// once until zone 12 arms it again.
void LightHospital2::corridorName(const Message& name, bool& armed) {
    if (!armed) return;
    caption(name);
    startRoutine(SublitleFalseIE());
    armed = false;
}

void LightHospital2::start() {
    lights_ = {LightGiris,           LightCrazyCorridor1,    LightCrazyCorridor2,  LightDoctorCorridor1,
               LightDoctorSickRoom1, LightDoctorAraCorridor, LightDoctorSickRoom2, LightDoctorDoctorRoom};
    using Switches = std::vector<LightingZones::Switch>;
    // lit and rooms differ in the list they point at: index 3 means DoctorCorridor1 in one and the
    // fourth object of doors in the other.
    auto lit = [this](std::vector<int> on, std::vector<int> off) { return LightingZones::Switch{&lights_, on, off}; };
    auto rooms = [this](std::vector<int> on, std::vector<int> off) { return LightingZones::Switch{&doors, on, off}; };
    zones_ = LightingZones();
    zones_.add({lightTag(1), Switches{lit({CrazyCorridor1}, {}), rooms({0}, {})}, [this] {
                    release(Visit::HospitalUpperFloor, z1Group, z1bool);
                    corridorName(kPatientsCorridor, sickcorroidorbool);
                }});
    zones_.add({lightTag(2), Switches{lit({CrazyCorridor2}, {Giris}), rooms({1, 2}, {})},
                [this] { release(Visit::HospitalUpperFloor, z2Group, z2bool); }});
    // Zones 3 and 4 split one change: 3 takes away CrazyCorridor2 and doors 1 to 3, and 4 brings
    // back Giris and door 3.
    zones_.add({lightTag(3), Switches{lit({}, {CrazyCorridor2}), rooms({}, {1, 2, 3})}});
    zones_.add({lightTag(4), Switches{lit({Giris}, {}), rooms({3}, {})}});
    zones_.add({lightTag(5), Switches{lit({DoctorCorridor1}, {})}, [this] {
                    release(Visit::HospitalUpperFloor, z3Group, z3bool);
                    corridorName(kDoctorsCorridor, doctorcorroidorbool);
                }});
    zones_.add({lightTag(6), Switches{lit({DoctorSickRoom1}, {})},
                [this] { release(Visit::HospitalUpperFloor, z4Group, z4bool); }});
    // Zones 7 and 8 mirror each other: 7 swaps Giris for AraCorridor and door 3 for door 4, and 8
    // swaps them back. The story is in one visit at a time, so at most one of the two releases
    // here takes effect.
    zones_.add({lightTag(7), Switches{lit({AraCorridor}, {Giris}), rooms({4}, {3})}, [this] {
                    release(Visit::HospitalUpperFloor, z5Group, z5bool);
                    release(Visit::HospitalUpperFloorReunited, z8Group, z8bool);
                }});
    zones_.add({lightTag(8), Switches{lit({Giris}, {AraCorridor}), rooms({3}, {4})},
                [this] { release(Visit::HospitalUpperFloorReunited, z7Group, z7bool); }});
    // Zone 9 lights DoctorSickRoom2 and takes away DoctorSickRoom1, DoctorRoom and door 5. Zone 10
    // goes back to DoctorSickRoom1, and zone 11 brings back DoctorRoom with door 5.
    zones_.add({lightTag(9), Switches{lit({DoctorSickRoom2}, {DoctorSickRoom1, DoctorRoom}), rooms({}, {5})},
                [this] { release(Visit::HospitalUpperFloor, z6Group, z6bool); }});
    zones_.add({lightTag(10), Switches{lit({DoctorSickRoom1}, {DoctorSickRoom2})}});
    zones_.add({lightTag(11), Switches{lit({DoctorRoom}, {}), rooms({5}, {})}});
    // No other row arms the names: after a pass through here, zones 1 and 5 can each show their
    // corridor's name once more.
    zones_.add({lightTag(12), Switches{lit({}, {DoctorCorridor1, DoctorSickRoom1}), rooms({}, {0})}, [this] {
                    sickcorroidorbool = true;
                    doctorcorroidorbool = true;
                }});
    // This row goes by a door's tag instead of a light tag and just adds AraCorridor, turning
    // nothing off.
    zones_.add({"Door9", Switches{lit({AraCorridor}, {})}});
    startRoutine(State16LightsIE());
}

void LightHospital2::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

Routine LightHospital2::SublitleFalseIE() { return clearCaptionAfter(5.0f); }

// The story state is read as the scene starts, so the state-16 lights wait for the first frame.
Routine LightHospital2::State16LightsIE() {
    co_await nextFrame();
    // Other visits end here with their lights unchanged; in state 16 two of the four go on and two
    // go off.
    if (state() != Visit::HospitalUpperFloorReunited) co_return;
    setActive(DoctorCorridorLight, true);
    setActive(DoctorSickRoom2Light, true);
    setActive(DoctorRoomLight, false);
    setActive(GirisLight, false);
}

}  // namespace mc
