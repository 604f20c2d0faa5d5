/*
 * Lights the upper floor around the player and releases its mutants on the first pass through
 * certain zones. start builds a table of tags, furniture groups and actions, and onTriggerStay
 * looks up the current tag in it on each step. Lights stay as the last zone set them, so
 * neighbouring zones work in pairs, one undoing the other. No story state is tested; the one-shot
 * flags alone keep a release from repeating.
 */
#include "game/levels/school/LightSchoolUst.h"

#include "game/levels/school/switch_lights.h"

namespace mc {

void LightSchoolUst::describe(Schema<LightSchoolUst>& s) {
    s.field("GirisLight", &LightSchoolUst::GirisLight)
        .field("HeadmasterLight", &LightSchoolUst::HeadmasterLight)
        .field("LibraryLight", &LightSchoolUst::LibraryLight)
        .field("CantineLight", &LightSchoolUst::CantineLight)
        .field("TeacherLight", &LightSchoolUst::TeacherLight)
        .field("TeacherCorridorLight", &LightSchoolUst::TeacherCorridorLight)
        .field("doors", &LightSchoolUst::doors)
        .field("Zombies", &LightSchoolUst::Zombies)
        .field("z1bool", &LightSchoolUst::z1bool)
        .field("z2bool", &LightSchoolUst::z2bool)
        .field("z3bool", &LightSchoolUst::z3bool)
        .field("z4bool", &LightSchoolUst::z4bool)
        .field("z1Group", &LightSchoolUst::z1Group)
        .field("z2Group", &LightSchoolUst::z2Group)
        .field("z3Group", &LightSchoolUst::z3Group);
}

void LightSchoolUst::start() {
    zones_ = LightingZones();
    zones_.add({lightTag(1), {}, [this] { switchLights({&HeadmasterLight}, true); }});
    zones_.add({lightTag(2), {}, [this] { switchLights({&HeadmasterLight, &GirisLight}, false); }});
    zones_.add({lightTag(3), {{&doors, {0}, {}}}, [this] { switchLights({&GirisLight}, true); }});
    zones_.add({lightTag(4), {{&doors, {1, 3, 4}, {}}}, [this] {
                    switchLights({&LibraryLight, &CantineLight}, true);
                    switchLights({&GirisLight}, false);
                    // No row lists index 2, so this group is switched on here once and then left
                    // alone.
                    if (z4bool && doors.size() > 2) setActive(doors[2], true);
                    z4bool = false;
                    releaseGroup(z2Group, z2bool);
                }});
    zones_.add({lightTag(5), {}, [this] { switchLights({&LibraryLight, &CantineLight}, false); }});
    zones_.add({lightTag(6), {{&doors, {}, {1, 3, 4}}}, [this] {
                    switchLights({&TeacherLight, &TeacherCorridorLight}, true);
                    // The canteen light is left as it is. Going from zone 4 through 6 and back by
                    // 7, it stays lit throughout, while the library goes dark and comes on again;
                    // zone 5 turns both off.
                    switchLights({&LibraryLight}, false);
                    releaseGroup(z3Group, z3bool);
                }});
    zones_.add({lightTag(7), {}, [this] {
                    switchLights({&TeacherLight, &TeacherCorridorLight}, false);
                    switchLights({&LibraryLight}, true);
                }});
    zones_.add({lightTag(8), {{&doors, {}, {0}}}, [this] {
                    // Zone 1 lights the same room, but the release hangs on this zone alone.
                    switchLights({&HeadmasterLight}, true);
                    releaseGroup(z1Group, z1bool);
                }});
}

void LightSchoolUst::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

}  // namespace mc
