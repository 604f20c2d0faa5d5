#pragma once
namespace mc {
// Adds the school corridor's and the school entrance's scripts to the registry.
void registerSchoolEntranceComponents();
}  // namespace mc
