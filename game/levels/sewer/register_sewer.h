#pragma once
namespace mc {
// Adds the sewer's scripts to the registry.
void registerSewerComponents();
}  // namespace mc
