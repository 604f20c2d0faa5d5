/*
 * Hands Zombie, ZombieMotion and DamageFlash to the one shared Registry, which is reached through
 * instance().
 */
#include "game/enemies/register_enemies.h"

#include "engine/core/reflection.h"
#include "game/enemies/DamageFlash.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieMotion.h"

namespace mc {

void registerEnemyComponents() {
    Registry& r = Registry::instance();
    r.add<Zombie>();
    r.add<ZombieMotion>();
    r.add<DamageFlash>();
}

}  // namespace mc
