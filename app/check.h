#pragma once
#include <functional>
#include <string>

namespace mc {
class Scene;
// Reports (through `report`) every fixed text of a built scene that has no translation or does
// not follow the chosen language; returns how many.
int checkFixedTexts(const Scene& scene, const std::string& file, const std::function<void(const std::string&)>& report);

// Validates every scene file of the catalogue and every catalogue of translations; prints what
// is wrong, naming file, object, component and field, or text and language. Returns the exit code:
// 0 when all is well, 2 when content is bad.
int runContentCheck(const std::string& contentRoot);
}  // namespace mc
