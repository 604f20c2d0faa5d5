/*
 * Adds the player folder's component types to the engine's shared registry.
 */
#include "game/player/register_player.h"

#include "engine/core/reflection.h"
#include "game/player/ArenaChaser.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"
#include "game/player/LookAxisCH.h"
#include "game/player/MedkitBox.h"
#include "game/player/MobileInput.h"
#include "game/player/PlayerHealth.h"
#include "game/player/SimpleFpsController.h"

namespace mc {

void registerPlayerComponents() {
    // Each add names a concrete type, so a new player component needs its header included above
    // and a line of its own in this list.
    Registry& r = Registry::instance();
    r.add<CharacterControl>();
    r.add<FixedTouchField2>();
    r.add<JoyStick>();
    r.add<MobileInput>();
    r.add<SimpleFpsController>();
    r.add<LookAxisCH>();
    r.add<ArenaChaser>();
    r.add<PlayerHealth>();
    r.add<MedkitBox>();
}

}  // namespace mc
