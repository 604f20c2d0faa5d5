#pragma once
namespace mc {
// Adds the house's scripts to the registry.
void registerHouseComponents();
}  // namespace mc
