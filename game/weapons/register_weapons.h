#pragma once
namespace mc {

// The firearms (weapons in hand, their selection, their on-screen fire buttons), the ammunition
// boxes, the grenades and the short-lived objects they leave.
void registerWeaponComponents();

}  // namespace mc
