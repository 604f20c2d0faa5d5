/*
 * Switches the corridor's lights and wakes its mutants as the player enters tagged zones. start()
 * builds a table in which a zone names light lists with two sets of element indices, and may add
 * an action that releases a mutant group. onTriggerEnter() passes the zone's tag to that table.
 * The light changes apply in every visit, while each release is tied to one of two visits.
 */
#include "game/levels/laboratory/LightLabCorridorConrtol.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void LightLabCorridorConrtol::describe(Schema<LightLabCorridorConrtol>& s) {
    s.field("GirisLight", &LightLabCorridorConrtol::GirisLight)
        .field("IronLight", &LightLabCorridorConrtol::IronLight)
        .field("UstKatLight", &LightLabCorridorConrtol::UstKatLight)
        .field("ComputerGiris", &LightLabCorridorConrtol::ComputerGiris)
        .field("ComputerRoomLight", &LightLabCorridorConrtol::ComputerRoomLight)
        .field("Zombies", &LightLabCorridorConrtol::Zombies)
        .field("scs", &LightLabCorridorConrtol::scs)
        .field("z1bool", &LightLabCorridorConrtol::z1bool)
        .field("z2bool", &LightLabCorridorConrtol::z2bool)
        .field("z3bool", &LightLabCorridorConrtol::z3bool)
        .field("z4bool", &LightLabCorridorConrtol::z4bool)
        .field("z5bool", &LightLabCorridorConrtol::z5bool)
        .field("z6bool", &LightLabCorridorConrtol::z6bool)
        .field("z7bool", &LightLabCorridorConrtol::z7bool)
        .field("z1Group", &LightLabCorridorConrtol::z1Group)
        .field("z2Group", &LightLabCorridorConrtol::z2Group)
        .field("z3Group", &LightLabCorridorConrtol::z3Group)
        .field("z4Group", &LightLabCorridorConrtol::z4Group)
        .field("z5Group", &LightLabCorridorConrtol::z5Group)
        .field("z6Group", &LightLabCorridorConrtol::z6Group)
        .field("z7Group", &LightLabCorridorConrtol::z7Group);
}

void LightLabCorridorConrtol::release(Visit visit, const std::vector<Ref<GameObject>>& group, bool& oneShot) {
    // Leaving before releaseGroup keeps the one-shot flag untouched in the wrong visit, so the
    // group can still be released in the right one.
    if (currentVisit(scs.get()) != visit) return;
    releaseGroup(group, oneShot);
}

void LightLabCorridorConrtol::start() {
    // The table takes lists of lights, so these two single lights are wrapped in one-element
    // lists, each addressed by index 0. They are members because the zones below are given their
    // addresses, which a local variable would not keep valid after start().
    computerGiris_ = {ComputerGiris};
    computerRoom_ = {ComputerRoomLight};
    // An empty table first, so that running start() again doesn't double the zones.
    zones_ = LightingZones();
    // Tags 1 and 2 name the same element in opposite index sets, as do 3 and 4, 5 and 6, and 7 and
    // 8. When one half of a pair changes, the other has to follow.
    zones_.add({lightTag(1), {{&GirisLight, {}, {0}}}});
    zones_.add({lightTag(2), {{&GirisLight, {0}, {}}}});
    zones_.add({lightTag(3), {{&IronLight, {0}, {}}, {&computerGiris_, {0}, {}}}});
    zones_.add({lightTag(4), {{&IronLight, {}, {0}}, {&computerGiris_, {}, {0}}}, [this] {
                    release(Visit::LabCorridorFromSewer, z1Group, z1bool);
                }});
    zones_.add({lightTag(5), {{&GirisLight, {}, {1}}}});
    zones_.add({lightTag(6), {{&GirisLight, {1}, {}}}});
    zones_.add(
        {lightTag(7), {{&computerRoom_, {0}, {}}}, [this] { release(Visit::LabCorridorFromSewer, z2Group, z2bool); }});
    zones_.add({lightTag(8), {{&computerRoom_, {}, {0}}}});
    zones_.add({lightTag(9), {{&UstKatLight, {0}, {}}}});
    // The indices are positions in the scene's lists, so reordering a list changes which light a
    // zone switches. Together the zones expect at least three elements in UstKatLight and two each
    // in GirisLight and IronLight.
    zones_.add({lightTag(10), {{&UstKatLight, {}, {0, 1, 2}}}});
    zones_.add({lightTag(11), {{&UstKatLight, {1}, {}}, {&computerGiris_, {}, {0}}, {&IronLight, {}, {0, 1}}}, [this] {
                    release(Visit::LabCorridorFromSewer, z3Group, z3bool);
                }});
    zones_.add({lightTag(12), {{&UstKatLight, {2}, {}}, {&computerGiris_, {}, {0}}, {&IronLight, {}, {0, 1}}}});
    // The door zones change no lights, hence the empty list. Their numbers run one ahead of the
    // groups: Door5 releases group 4 and Door8 group 7.
    zones_.add({"Door5", {}, [this] { release(Visit::LabCorridorFromLab, z4Group, z4bool); }});
    zones_.add({"Door6", {}, [this] { release(Visit::LabCorridorFromLab, z5Group, z5bool); }});
    zones_.add({"Door7", {}, [this] { release(Visit::LabCorridorFromLab, z6Group, z6bool); }});
    zones_.add({"Door8", {}, [this] { release(Visit::LabCorridorFromLab, z7Group, z7bool); }});
}

// Runs once per entry, so a light changed by something else while the player stands in a zone is
// not set again until a zone is next entered.
void LightLabCorridorConrtol::onTriggerEnter(const Contact& zone) { zones_.dispatch(zone.tag()); }

}  // namespace mc
