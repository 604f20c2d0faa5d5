#pragma once
namespace mc {
// Adds the statistics display and the promotion panel to the registry.
void registerProgressionComponents();
}  // namespace mc
