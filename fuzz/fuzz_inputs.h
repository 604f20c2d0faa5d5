#pragma once
// What each fuzzer does with one input, shared with the regression test that replays the inputs
// the fuzzers once found (tests/app/data/fuzz_regressions). Each returns false when the code
// under test broke its word (a refusal that does not say why); a crash is caught by the sanitizers.
#include <filesystem>
#include <string>

namespace mc::fuzz {

// A scene file, optionally followed by prefab files, each after a line "@@prefab"; they are
// written as f1.json, f2.json, ... into `folder`/prefabs (beside copies of the game's prefabs,
// see prepareSceneFolder), so a scene may include both. The game's component types are used.
void prepareSceneFolder(const std::filesystem::path& folder);
bool loadSceneInput(const std::string& input, const std::filesystem::path& folder);

// Any bytes as a translation catalogue, then look-ups in what was read.
bool readCatalogueInput(const std::string& input);

// Any text as a playthrough script, and each step's shape as a run checks it.
bool parseScriptInput(const std::string& input);

}  // namespace mc::fuzz
