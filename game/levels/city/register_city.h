#pragma once
namespace mc {
// Adds the first district's scripts to the registry.
void registerCityComponents();
}  // namespace mc
