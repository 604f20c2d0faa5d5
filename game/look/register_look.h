#pragma once
namespace mc {
// Registers the components of the game's look: the flashlight, lamps that flicker and sway, and
// the marks that rounds leave.
void registerLookComponents();
}  // namespace mc
