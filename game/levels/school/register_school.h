#pragma once
namespace mc {
// Adds the scripts of the school (corridor, entrance, upper floor, basement) to the registry.
void registerSchoolComponents();
}  // namespace mc
