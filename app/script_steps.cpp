/*
 * Installs the movement, combat, grenade and input verbs on one driver; the callees register their
 * own handlers, which act when a script runs.
 */
#include "app/script_steps.h"

#include "app/script_steps_combat.h"
#include "app/script_steps_grenade.h"
#include "app/script_steps_input.h"
#include "app/script_steps_movement.h"

namespace mc {

void addGameSteps(ScriptDriver& driver, GameApp& game) {
    addMovementSteps(driver, game);
    addCombatSteps(driver, game);
    addGrenadeSteps(driver, game);
    addInputSteps(driver, game);
}

}  // namespace mc
