#pragma once
// The game's sounds, each a recipe over the engine's synth building blocks (there are no sound
// files). A level that needs a new sound adds its recipe here.
#include <string_view>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_synth.h"

namespace mc {

const std::vector<synth::Recipe>& gameSoundRecipes();
// Hands the recipes to the clip library; call at start-up, before the first AudioSystem.
void registerGameSounds();
// Which volume slider a clip answers to: the music beds are music, the cries of people are voice,
// everything else is an effect.
AudioChannel gameSoundChannel(std::string_view clip);

}  // namespace mc
