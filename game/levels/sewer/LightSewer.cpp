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
        .field("z12bool", &LightSewer::z12bool);
}

void LightSewer::release(Visit visit, std::initializer_list<int> elements, bool& oneShot) {
    if (state() == visit) releaseGroup(zombies, elements, oneShot);
}

void LightSewer::start() {
    officer_ = {injuredSwatGO, revolverGO};
    zones_ = LightingZones();
    zones_.add({lightTag(1), {}, [this] { release(Visit::SewerFromSecondDistrict, {0}, z1bool); }});
    zones_.add(
        {lightTag(2), {{&officer_, {0, 1}, {}}}, [this] { release(Visit::SewerFromSecondDistrict, {1}, z2bool); }});
    zones_.add({lightTag(3), {}, [this] {
                    release(Visit::SewerFromSecondDistrict, {2}, z3bool);
                    release(Visit::SewerFromLabCorridor, {22, 23}, z12bool);
                }});
    zones_.add({lightTag(4), {{&officer_, {0, 1}, {}}}, [this] {
                    release(Visit::SewerFromSecondDistrict, {3, 4, 5}, z4bool);
                    release(Visit::SewerFromLabCorridor, {21}, z11bool);
                }});
    zones_.add({lightTag(5), {}, [this] {
                    release(Visit::SewerFromSecondDistrict, {6}, z5bool);
                    release(Visit::SewerFromLabCorridor, {18, 19, 20}, z10bool);
                }});
    zones_.add({lightTag(6), {}, [this] {
                    release(Visit::SewerFromSecondDistrict, {7, 8, 9}, z6bool);
                    release(Visit::SewerFromLabCorridor, {17}, z9bool);
                }});
    zones_.add({lightTag(7), {}, [this] { release(Visit::SewerFromSecondDistrict, {10, 13, 14}, z7bool); }});
    // Mutant 11 is room content: on every time, also after it was killed.
    zones_.add({lightTag(8), {{&zombies, {11}, {}}, {&officer_, {}, {0, 1}}}, nullptr});
    zones_.add({lightTag(9), {{&zombies, {}, {12}}}, nullptr});
    zones_.add({lightTag(10), {{&zombies, {12}, {}}}, nullptr});
    zones_.add({lightTag(11), {{&zombies, {}, {11}}}, nullptr});
    zones_.add({lightTag(12), {}, [this] { release(Visit::SewerFromLabCorridor, {15, 16}, z8bool); }});
}

void LightSewer::onTriggerEnter(const Contact& zone) { zones_.dispatch(zone.tag()); }

}  // namespace mc
