#pragma once

namespace mc {

// Adds the eleven hint scripts to the component registry.
void registerHintComponents();

}  // namespace mc
