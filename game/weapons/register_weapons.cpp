#include "game/weapons/register_weapons.h"

#include "engine/core/reflection.h"
#include "game/weapons/FpsWeaponSelect.h"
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
}

}  // namespace mc
