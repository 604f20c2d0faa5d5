/*
 * Ties each of three lighting zones to a pair of mutants at start, then passes the tag of the zone
 * being touched to the table.
 */
#include "game/levels/apartment/LightBodrum.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void LightBodrum::describe(Schema<LightBodrum>& s) {
    s.field("zombies", &LightBodrum::zombies)
        .field("z1bool", &LightBodrum::z1bool)
        .field("z2bool", &LightBodrum::z2bool)
        .field("z3bool", &LightBodrum::z3bool);
}

void LightBodrum::start() {
    zones_ = LightingZones();
    // The flag keeps a zone the player is standing in from releasing its pair again.
    zones_.add({lightTag(1), {}, [this] { releaseGroup(zombies, {0, 1}, z1bool); }});
    zones_.add({lightTag(2), {}, [this] { releaseGroup(zombies, {2, 3}, z2bool); }});
    zones_.add({lightTag(3), {}, [this] { releaseGroup(zombies, {4, 5}, z3bool); }});
}

void LightBodrum::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

}  // namespace mc
