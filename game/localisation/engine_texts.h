#pragma once
// The texts the engine writes itself, in the player's language: the names of keys in button hints
// ("SPACE  MAIN MENU") and the stand-in ad's video screen. GameApp sets this as the wording of
// the UI and of the ad service.
#include <string>

namespace mc {

class Scene;

// The text in the language the scene's DilNumber chose; a text the game does not word (a letter
// key's "E"), or a scene without a chosen language, as it came.
std::string engineTextInLanguage(Scene& scene, const std::string& english);

}  // namespace mc
