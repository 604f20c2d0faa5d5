#pragma once
// The names of keys in button hints ("SPACE  MAIN MENU"), in the player's language.
#include <string>

namespace mc {

class Scene;

// The label of a named key ("SPACE", "ENTER", "ESC", ...) in the language the scene's DilNumber
// chose; any other label, or a scene without a chosen language, as it came.
std::string keyLabelInLanguage(Scene& scene, const std::string& englishLabel);

}  // namespace mc
