/*
 * Adds the weapon component types to the single shared Registry, one add call per type. A new
 * weapon component needs both its header and its own add line here to be registered along with the
 * others.
 */
#include "game/weapons/register_weapons.h"

#include "engine/core/reflection.h"
#include "game/weapons/AmmoControl.h"
#include "game/weapons/AmmoWhat.h"
#include "game/weapons/Destroy.h"
#include "game/weapons/FpsWeaponSelect.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/GrenadeLaunch.h"
#include "game/weapons/RecoilSettle.h"
#include "game/weapons/WeaponFireButton.h"
#include "game/weapons/WeaponSystem.h"

namespace mc {

void registerWeaponComponents() {
    Registry& r = Registry::instance();
    r.add<WeaponSystem>();
    r.add<FpsWeaponSelect>();
    r.add<WeaponFireButton>();
    r.add<RecoilSettle>();
    r.add<AmmoWhat>();
    r.add<AmmoControl>();
    r.add<Destroy>();
    r.add<GrenadeLaunch>();
    r.add<Grenade>();
}

}  // namespace mc
