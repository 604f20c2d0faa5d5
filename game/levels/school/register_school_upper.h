#pragma once
namespace mc {
// Adds the scripts of the school's upper floor and basement to the registry.
void registerSchoolUpperComponents();
}  // namespace mc
