/*
 * Adds the four look components to the shared Registry; a further one needs its own line in
 * registerLookComponents.
 */
#include "game/look/register_look.h"

#include "engine/core/reflection.h"
#include "game/look/Flashlight.h"
#include "game/look/LightFlicker.h"
#include "game/look/LightSway.h"
#include "game/look/ShotMarks.h"

namespace mc {

void registerLookComponents() {
    Registry& r = Registry::instance();
    r.add<Flashlight>();
    r.add<LightFlicker>();
    r.add<LightSway>();
    r.add<ShotMarks>();
}

}  // namespace mc
