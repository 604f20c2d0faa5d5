#pragma once

namespace mc {

// Registers the mutants' components; once at start-up.
void registerEnemyComponents();

}  // namespace mc
