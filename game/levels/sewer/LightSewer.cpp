/*
 * Wakes the sewer's mutants and switches the officer and two further mutants as the player enters
 * numbered zones. start() builds the zone table; onTriggerEnter passes it the zone's tag, and a
 * row may switch objects, call release(), or both. release() compares the story state first, so
 * one zone can wake different groups on different visits. On the visit from the hospital no group
 * is released.
 */
#include "game/levels/sewer/LightSewer.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void LightSewer::describe(Schema<LightSewer>& s) {
    s.field("zombies", &LightSewer::zombies)
        .field("injuredSwatGO", &LightSewer::injuredSwatGO)
        .field("revolverGO", &LightSewer::revolverGO)
        .field("scs", &LightSewer::scs)
        .field("z1bool", &LightSewer::z1bool)
        .field("z2bool", &LightSewer::z2bool)
        .field("z3bool", &LightSewer::z3bool)
        .field("z4bool", &LightSewer::z4bool)
        .field("z5bool", &LightSewer::z5bool)
        .field("z6bool", &LightSewer::z6bool)
        .field("z7bool", &LightSewer::z7bool)
        .field("z8bool", &LightSewer::z8bool)
        .field("z9bool", &LightSewer::z9bool)
        .field("z10bool", &LightSewer::z10bool)
        .field("z11bool", &LightSewer::z11bool)
        .field("z12bool", &LightSewer::z12bool)
        .field("z1Group", &LightSewer::z1Group)
        .field("z2Group", &LightSewer::z2Group)
        .field("z3Group", &LightSewer::z3Group)
        .field("z4Group", &LightSewer::z4Group)
        .field("z5Group", &LightSewer::z5Group)
        .field("z6Group", &LightSewer::z6Group)
        .field("z7Group", &LightSewer::z7Group)
        .field("z8Group", &LightSewer::z8Group)
        .field("z9Group", &LightSewer::z9Group)
        .field("z10Group", &LightSewer::z10Group)
        .field("z11Group", &LightSewer::z11Group)
        .field("z12Group", &LightSewer::z12Group);
}

// The visit is tested before the flag is handed on, so walking through a zone on another visit
// does not use up the group's single release.
void LightSewer::release(Visit visit, const std::vector<Ref<GameObject>>& group, bool& oneShot) {
    if (state() == visit) releaseGroup(group, oneShot);
}

void LightSewer::start() {
    // Element 0 is the officer and 1 his revolver; the rows below switch them as a pair, on in
    // zones 2 and 4 and off in zone 8, whatever the visit.
    officer_ = {injuredSwatGO, revolverGO};
    zones_ = LightingZones();
    zones_.add({lightTag(1), {}, [this] { release(Visit::SewerFromSecondDistrict, z1Group, z1bool); }});
    zones_.add(
        {lightTag(2), {{&officer_, {0, 1}, {}}}, [this] { release(Visit::SewerFromSecondDistrict, z2Group, z2bool); }});
    // Zones 3 to 6 serve two visits. From the second district zone n wakes group n; from the
    // laboratory corridor the order is reversed and the numbers add up to 15, so zone 3 wakes
    // group 12 and zone 6 group 9.
    zones_.add({lightTag(3), {}, [this] {
                    release(Visit::SewerFromSecondDistrict, z3Group, z3bool);
                    release(Visit::SewerFromLabCorridor, z12Group, z12bool);
                }});
    zones_.add({lightTag(4), {{&officer_, {0, 1}, {}}}, [this] {
                    release(Visit::SewerFromSecondDistrict, z4Group, z4bool);
                    release(Visit::SewerFromLabCorridor, z11Group, z11bool);
                }});
    zones_.add({lightTag(5), {}, [this] {
                    release(Visit::SewerFromSecondDistrict, z5Group, z5bool);
                    release(Visit::SewerFromLabCorridor, z10Group, z10bool);
                }});
    zones_.add({lightTag(6), {}, [this] {
                    release(Visit::SewerFromSecondDistrict, z6Group, z6bool);
                    release(Visit::SewerFromLabCorridor, z9Group, z9bool);
                }});
    zones_.add({lightTag(7), {}, [this] { release(Visit::SewerFromSecondDistrict, z7Group, z7bool); }});
    // Mutant 11 is room content: on every time, also after it was killed.
    zones_.add({lightTag(8), {{&zombies, {11}, {}}, {&officer_, {}, {0, 1}}}, nullptr});
    // Mutant 12 goes off here and on in zone 10, with no flag and no story test, so this repeats
    // on every pass.
    zones_.add({lightTag(9), {{&zombies, {}, {12}}}, nullptr});
    zones_.add({lightTag(10), {{&zombies, {12}, {}}}, nullptr});
    zones_.add({lightTag(11), {{&zombies, {}, {11}}}, nullptr});
    // Group 8 stands outside the pattern of zones 3 to 6: it belongs to this zone and to the visit
    // from the laboratory corridor alone.
    zones_.add({lightTag(12), {}, [this] { release(Visit::SewerFromLabCorridor, z8Group, z8bool); }});
}

// Rows run on entry, not while the player stays, so a zone acts again only when it is entered
// again.
void LightSewer::onTriggerEnter(const Contact& zone) { zones_.dispatch(zone.tag()); }

}  // namespace mc
