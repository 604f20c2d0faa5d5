#pragma once
namespace mc {

// The firearms: weapons in hand, their selection, their on-screen fire buttons.
void registerWeaponComponents();

}  // namespace mc
