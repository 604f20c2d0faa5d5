#pragma once
namespace mc {
// Registers every component type of the game with the engine's registry, and the game's sounds
// with the clip library.
void registerGameComponents();
}  // namespace mc
