/*
 * Switches the scene's room lights by zone, names the floor when the player changes it and
 * releases groups of mutants. start() gathers the light fields in lights_ and builds a table whose
 * rows give the lights to turn on, those to turn off and, for some zones, an action; onTriggerStay
 * passes the contact's tag to that table. Two flags, armed in zones 2 and 3, make each floor's
 * name wait until the other floor has been visited.
 */
#include "game/levels/hospital/LightHospital1Control.h"

namespace mc {
namespace {
const Message kGroundFloor{"Ground floor"};
const Message kFirstFloor{"1st Floor"};

// Indices into lights_.
enum Light {
    // The order must match the initialiser of lights_ in start(): Tuvalet is 5, and lights_[5] is
    // LighTuvalet.
    Giris,
    CrazyRoom,
    MerdivenAlt,
    MerdivenOrta,
    MerdivenUst,
    Tuvalet,
    Corridor2,
    MorgRoom,
    Corridor1,
    Corridor12,
    SickRoom2,
    Corridor3,
    SickRoom3,
    Corridor4
};
}  // namespace

void LightHospital1Control::describe(Schema<LightHospital1Control>& s) {
    describeLabels(
        s, {.message = nullptr, .messageImage = nullptr, .shown = "ActionImageTrue", .hidden = "ActionImageFalse"});
    s.field("scs", &LightHospital1Control::scs)
        .byDefault("Rig/Systems")
        .field("LightGiris", &LightHospital1Control::LightGiris)
        .field("LightCrazyRoom", &LightHospital1Control::LightCrazyRoom)
        .field("LightMerdivenAlt", &LightHospital1Control::LightMerdivenAlt)
        .field("LightMerdivenOrta", &LightHospital1Control::LightMerdivenOrta)
        .field("LightMerdivenUst", &LightHospital1Control::LightMerdivenUst)
        .field("LighTuvalet", &LightHospital1Control::LighTuvalet)
        .field("LighCorridor2", &LightHospital1Control::LighCorridor2)
        .field("LightMorgRoom", &LightHospital1Control::LightMorgRoom)
        .field("LightCorridor1", &LightHospital1Control::LightCorridor1)
        .field("LightCorridor12", &LightHospital1Control::LightCorridor12)
        .field("LightSickRoom2", &LightHospital1Control::LightSickRoom2)
        .field("LightCorridor3", &LightHospital1Control::LightCorridor3)
        .field("LightSickRoom3", &LightHospital1Control::LightSickRoom3)
        .field("LightCorridor4", &LightHospital1Control::LightCorridor4)
        .field("Zombies", &LightHospital1Control::Zombies)
        .field("actionzeminbool", &LightHospital1Control::actionzeminbool)
        .field("action1katbool", &LightHospital1Control::action1katbool)
        .field("z1bool", &LightHospital1Control::z1bool)
        .field("z2bool", &LightHospital1Control::z2bool)
        .field("z3bool", &LightHospital1Control::z3bool)
        .field("z1Group", &LightHospital1Control::z1Group)
        .field("z2Group", &LightHospital1Control::z2Group)
        .field("z3Group", &LightHospital1Control::z3Group)
        .handler("ActionFasleIE", &LightHospital1Control::ActionFasleIE);
}

void LightHospital1Control::start() {
    lights_ = {LightGiris,     LightCrazyRoom, LightMerdivenAlt, LightMerdivenOrta, LightMerdivenUst,
               LighTuvalet,    LighCorridor2,  LightMorgRoom,    LightCorridor1,    LightCorridor12,
               LightSickRoom2, LightCorridor3, LightSickRoom3,   LightCorridor4};
    // A row names just the lights that its zone changes. The switch holds the address of lights_,
    // so that list has to live as long as zones_ uses it.
    auto lights = [this](std::vector<int> on, std::vector<int> off) {
        return std::vector<LightingZones::Switch>{{&lights_, std::move(on), std::move(off)}};
    };
    zones_ = LightingZones();
    zones_.add({lightTag(1), lights({Corridor1}, {CrazyRoom, MorgRoom, Giris})});
    // With both flags false at first, zone 2 arms the 1st-floor name and shows nothing. Zone 3
    // then shows "1st Floor", disarms it and arms the other name. Back in zone 2 "Ground floor"
    // shows and actionzeminbool goes false, so staying in the zone does not repeat it.
    zones_.add({lightTag(2), lights({CrazyRoom, MorgRoom, Giris}, {Corridor1, Corridor12}), [this] {
                    action1katbool = true;
                    if (actionzeminbool) {
                        floorName(kGroundFloor);
                        actionzeminbool = false;
                    }
                    // The release is tied to the visit as well as to its flag, so in state 17 this
                    // zone does not release the group.
                    if (state() == Visit::HospitalFromSewer) releaseGroup(z1Group, z1bool);
                }});
    zones_.add({lightTag(3), lights({Tuvalet}, {MerdivenAlt}), [this] {
                    actionzeminbool = true;
                    if (action1katbool) {
                        floorName(kFirstFloor);
                        action1katbool = false;
                    }
                }});
    zones_.add({lightTag(4), lights({Corridor2}, {MerdivenAlt, MerdivenOrta, Tuvalet}), [this] {
                    if (state() == Visit::HospitalFromSewer) releaseGroup(z2Group, z2bool);
                }});
    // Zones 5 to 7 work together: 5 lights SickRoom2 and darkens both sides of it, 6 relights
    // MerdivenOrta, MerdivenUst and Corridor12, and 7 relights Corridor3 and SickRoom3. Both 6 and
    // 7 turn SickRoom2 off again.
    zones_.add(
        {lightTag(5), lights({SickRoom2}, {MerdivenAlt, MerdivenOrta, Corridor12, MerdivenUst, SickRoom3, Corridor3})});
    zones_.add({lightTag(6), lights({MerdivenOrta, MerdivenUst, Corridor12}, {SickRoom2})});
    zones_.add({lightTag(7), lights({Corridor3, SickRoom3}, {SickRoom2}), [this] {
                    if (state() == Visit::HospitalFromSewer) releaseGroup(z3Group, z3bool);
                }});
    zones_.add({lightTag(8), lights({Corridor4}, {SickRoom2, Corridor2, SickRoom3, Corridor1})});
    zones_.add({lightTag(9), lights({SickRoom3, Corridor2}, {Corridor1, Corridor4})});
    zones_.add({lightTag(10), lights({MerdivenAlt}, {Tuvalet})});
}

void LightHospital1Control::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

void LightHospital1Control::floorName(const Message& name) {
    // The caption goes up before its clearing routine starts, so the 6 s count from when the name
    // appears.
    caption(name);
    startRoutine(ActionFasleIE());
}

Routine LightHospital1Control::ActionFasleIE() { return clearCaptionAfter(6.0f); }

}  // namespace mc
