#pragma once
// Texts the engine writes itself (a key's name in a button hint, the stand-in ad's screen) in the
// player's language. The game sets the wording on the systems that write them; given the scene
// and the English text it answers with the text to show. Without one they stay in English.
#include <functional>
#include <string>

namespace mc {

class Scene;

using Wording = std::function<std::string(Scene&, const std::string& english)>;

}  // namespace mc
