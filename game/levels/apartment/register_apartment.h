#pragma once
namespace mc {
// Adds the apartment block's and its basement's scripts to the registry.
void registerApartmentComponents();
}  // namespace mc
