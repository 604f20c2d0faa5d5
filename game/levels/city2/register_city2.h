#pragma once
namespace mc {
// Adds the second district's scripts to the registry.
void registerCity2Components();
}  // namespace mc
