/*
 * Switches the entrance floor's lights and room contents as the player moves from zone to zone.
 * start() gathers the eight named lights into lights_ and fills zones_ with one row per zone tag,
 * each naming the elements of lights_ and doors to turn on and off and, for some zones, a group to
 * release. onTriggerStay hands the tag of the touched zone to that table, so nothing switches
 * until start() has run.
 */
#include "game/levels/school/LightSchooliGiris.h"

#include "game/levels/level_mechanics.h"

namespace mc {
namespace {
// The elements of the lights group.
enum : int { kHall, kCorridor1, kCorridor2, kClassCorridor, kMath, kPhysics, kBasementCorridor, kDiscipline };
}  // namespace

void LightSchooliGiris::describe(Schema<LightSchooliGiris>& s) {
    s.field("GirisLight", &LightSchooliGiris::GirisLight)
        .field("GirisCorridor1", &LightSchooliGiris::GirisCorridor1)
        .field("GirisCorridor2", &LightSchooliGiris::GirisCorridor2)
        .field("ClassCorridorLight", &LightSchooliGiris::ClassCorridorLight)
        .field("MathClassLight", &LightSchooliGiris::MathClassLight)
        .field("FizikClassLight", &LightSchooliGiris::FizikClassLight)
        .field("BasementCorridorLight", &LightSchooliGiris::BasementCorridorLight)
        .field("DisiplinLight", &LightSchooliGiris::DisiplinLight)
        .field("doors", &LightSchooliGiris::doors)
        .field("zombies", &LightSchooliGiris::zombies)
        .field("z1bool", &LightSchooliGiris::z1bool)
        .field("z2bool", &LightSchooliGiris::z2bool)
        .field("z3bool", &LightSchooliGiris::z3bool)
        .field("z1Group", &LightSchooliGiris::z1Group)
        .field("z2Group", &LightSchooliGiris::z2Group)
        .field("z3Group", &LightSchooliGiris::z3Group);
}

void LightSchooliGiris::start() {
    // The order must match the enum above, because the rows address lights by position: kMath is
    // 4, so MathClassLight has to be the fifth entry.
    lights_ = {GirisLight,     GirisCorridor1,  GirisCorridor2,        ClassCorridorLight,
               MathClassLight, FizikClassLight, BasementCorridorLight, DisiplinLight};
    auto* L = &lights_;
    auto* D = &doors;
    zones_ = LightingZones();
    // In each row the first list goes on and the second off. Here the class corridor lights up,
    // the second corridor goes dark, contents 0 and 1 appear and contents 3 disappear; zone 2
    // undoes this except for contents 3, which return in zones 9 and 12.
    zones_.add({lightTag(1), {{L, {kClassCorridor}, {kCorridor2}}, {D, {0, 1}, {3}}}, [this] {
                    releaseGroup(z1Group, z1bool);
                }});
    zones_.add({lightTag(2), {{L, {kCorridor2}, {kClassCorridor}}, {D, {}, {0, 1}}}});
    zones_.add({lightTag(3), {{L, {kMath}, {kHall, kCorridor1, kCorridor2}}}});
    zones_.add({lightTag(4), {{L, {kHall, kCorridor1}, {kMath}}}});
    // The stay callback can repeat while the player stands in the zone; z2bool keeps the group
    // from being released again.
    zones_.add({lightTag(5), {{L, {kPhysics}, {kMath}}}, [this] { releaseGroup(z2Group, z2bool); }});
    zones_.add({lightTag(6), {{L, {kMath}, {kPhysics}}}});
    zones_.add({lightTag(7), {{L, {kBasementCorridor}, {kCorridor1}}, {D, {2}, {}}}, [this] {
                    releaseGroup(z3Group, z3bool);
                }});
    zones_.add({lightTag(8), {{L, {kDiscipline}, {kHall, kCorridor1}}, {D, {}, {3}}}});
    zones_.add({lightTag(9), {{L, {kHall}, {kCorridor1, kDiscipline}}, {D, {3}, {}}}});
    zones_.add({lightTag(10), {{L, {}, {kDiscipline}}}});
    zones_.add({lightTag(11), {{L, {kDiscipline}, {}}}});
    zones_.add({lightTag(12), {{L, {kCorridor1}, {kDiscipline}}, {D, {3}, {}}}});
    // Contents 2, shown by zone 7, are hidden again here.
    zones_.add({"Door9", {{D, {}, {2}}}});
}

void LightSchooliGiris::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

}  // namespace mc
