#pragma once
namespace mc {
// Registers every component type of the game with the engine's registry.
void registerGameComponents();
}
