#pragma once
namespace mc {
// Adds the hospital's scripts to the registry.
void registerHospitalComponents();
}  // namespace mc
