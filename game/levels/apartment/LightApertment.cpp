/*
 * Switches the block's lights and room contents by zone and wakes two groups of mutants. start()
 * builds a table with a row for each zone tag, and onTriggerStay hands it the tag of the touched
 * zone on each contact step. A row names groups of objects and, for each, two lists of indices
 * into it; zones 1 and 2, for instance, hold the same indices with the lists swapped.
 */
#include "game/levels/apartment/LightApertment.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void LightApertment::describe(Schema<LightApertment>& s) {
    s.field("Lights", &LightApertment::Lights)
        .field("InDaire1", &LightApertment::InDaire1)
        .field("InDaire3", &LightApertment::InDaire3)
        .field("InDaire6", &LightApertment::InDaire6)
        .field("Zombies", &LightApertment::Zombies)
        .field("z1", &LightApertment::z1)
        .field("z2", &LightApertment::z2)
        .field("z1Group", &LightApertment::z1Group)
        .field("z2Group", &LightApertment::z2Group)
        .field("scs", &LightApertment::scs);
}

void LightApertment::start() {
    // The zone actions run after start() has returned, so they capture this lambda by copy. With
    // scs empty it answers false and no mutants are released.
    auto inState3 = [this] { return scs && currentVisit(scs.get()) == Visit::ApartmentFromCity; };
    zones_ = LightingZones();
    zones_.add({lightTag(1), {{&Lights, {2}, {0, 1}}, {&InDaire1, {}, {0, 1}}}});
    // Contact steps repeat while the player stands in the zone; the z1 flag is what keeps this to
    // one release.
    zones_.add({lightTag(2), {{&Lights, {0, 1}, {2}}, {&InDaire1, {0, 1}, {}}}, [this, inState3] {
                    if (inState3()) releaseGroup(z1Group, z1);
                }});
    zones_.add({lightTag(3), {{&Lights, {3}, {0, 1, 2}}, {&InDaire3, {0, 1, 2, 3, 4}, {}}}});
    zones_.add({lightTag(4), {{&Lights, {2}, {0, 1, 3}}, {&InDaire3, {}, {0, 1, 2, 3, 4}}}});
    zones_.add({lightTag(5), {{&Lights, {4, 5}, {3, 6}}}});
    zones_.add({lightTag(6), {{&Lights, {7, 10}, {3, 4, 5, 6, 9}}}, [this, inState3] {
                    if (inState3()) releaseGroup(z2Group, z2);
                }});
    zones_.add({lightTag(7), {{&Lights, {5, 9}, {6, 7, 10}}}});
    zones_.add({lightTag(8), {{&Lights, {6}, {}}, {&InDaire3, {}, {5, 6, 7}}}});
    zones_.add({lightTag(9), {{&Lights, {8}, {7}}, {&InDaire6, {0, 1}, {}}}});
    zones_.add({lightTag(10), {{&Lights, {7}, {8}}, {&InDaire6, {}, {0, 1}}}});
    zones_.add({lightTag(11), {{&Lights, {}, {8}}, {&InDaire6, {}, {0, 1}}}});
    zones_.add({lightTag(12), {{&Lights, {8}, {}}, {&InDaire6, {0, 1}, {}}}});
    // Light 11 appears in these two door rows alone, in opposite lists.
    zones_.add({"Door2", {{&Lights, {11}, {}}}});
    zones_.add({"Door3", {{&Lights, {}, {11}}}});
}

void LightApertment::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

}  // namespace mc
