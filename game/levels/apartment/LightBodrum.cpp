/*
 * Releases the basement's mutants by zone. start() fills a table whose three rows carry an action
 * but no lights, and onTriggerStay dispatches the touched zone's tag to it on each contact step.
 */
#include "game/levels/apartment/LightBodrum.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void LightBodrum::describe(Schema<LightBodrum>& s) {
    s.field("zombies", &LightBodrum::zombies)
        .field("z1bool", &LightBodrum::z1bool)
        .field("z2bool", &LightBodrum::z2bool)
        .field("z3bool", &LightBodrum::z3bool)
        .field("z1Group", &LightBodrum::z1Group)
        .field("z2Group", &LightBodrum::z2Group)
        .field("z3Group", &LightBodrum::z3Group);
}

void LightBodrum::start() {
    zones_ = LightingZones();
    // Each row pairs its own group with its own flag, so one zone's release leaves the other two
    // pending.
    zones_.add({lightTag(1), {}, [this] { releaseGroup(z1Group, z1bool); }});
    zones_.add({lightTag(2), {}, [this] { releaseGroup(z2Group, z2bool); }});
    zones_.add({lightTag(3), {}, [this] { releaseGroup(z3Group, z3bool); }});
}

void LightBodrum::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

}  // namespace mc
