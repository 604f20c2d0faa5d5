#pragma once

namespace mc {

// Registers the mutants' components and the player's health and medkits; once at start-up.
void registerEnemyComponents();

}  // namespace mc
