#pragma once
// The game's built-in sounds, each a recipe over the synth building blocks.
#include <vector>

#include "engine/audio/clip_synth.h"

namespace mc::synth {

struct Recipe {
    const char* name;
    // Loops render one period plus an overlap that foldLoop folds back onto the start.
    float loopSeconds;  // 0 for a one-shot
    float peak;         // loudness relative to the other clips before the game's own volumes
    Buffer (*render)();
    bool loopable() const { return loopSeconds > 0.0f; }
};

const std::vector<Recipe>& builtInRecipes();

}  // namespace mc::synth
