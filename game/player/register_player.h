#pragma once
namespace mc {
// Registers the player rig's components (the body, the stick, the look field, the relays, health
// and medkits).
void registerPlayerComponents();
}  // namespace mc
