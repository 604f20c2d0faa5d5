#pragma once
// The game's sounds, each a recipe over the engine's synth building blocks (there are no sound
// files). A level that needs a new sound adds its recipe here.
#include <vector>

#include "engine/audio/clip_synth.h"

namespace mc {

const std::vector<synth::Recipe>& gameSoundRecipes();
// Hands the recipes to the clip library; call at start-up, before the first AudioSystem.
void registerGameSounds();

}  // namespace mc
