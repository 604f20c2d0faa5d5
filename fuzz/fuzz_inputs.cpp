/*
 * Feeds one input to the scene loader, the catalogue reader or the script parser and checks that
 * the outcome is consistent: either it succeeds or it says why not. The scene path works on files,
 * so prepareSceneFolder must run once before loadSceneInput; it creates the prefab folder and
 * registers the component types. The other two work in memory and need no preparation.
 */
#include "fuzz/fuzz_inputs.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "app/game_app.h"
#include "app/script.h"
#include "engine/content/scene_file.h"
#include "engine/content/text_catalogue.h"

namespace mc::fuzz {
namespace {

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

void prepareSceneFolder(const std::filesystem::path& folder) {
    // Deletes whatever the folder held, so it must be one that belongs to the fuzzer alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "prefabs");
    for (auto& e : std::filesystem::directory_iterator(std::string(MC_SOURCE_ROOT) + "/content/prefabs"))
        std::filesystem::copy(e.path(), folder / "prefabs" / e.path().filename());
    registerAllComponents();
}

bool loadSceneInput(const std::string& input, const std::filesystem::path& folder) {
    const std::string separator = "\n@@prefab\n";
    size_t at = input.find(separator);
    // Without a separator `at` is npos and the whole input is the scene.
    // "S\n@@prefab\nA\n@@prefab\nB" gives scene S, with A in f1.json and B in f2.json.
    std::string sceneText = input.substr(0, at);
    int prefabs = 0;
    while (at != std::string::npos) {
        size_t from = at + separator.size();
        at = input.find(separator, from);
        write(folder / "prefabs" / ("f" + std::to_string(++prefabs) + ".json"), input.substr(from, at - from));
    }
    // Prefabs of an earlier input are not this one's.
    std::error_code ec;
    // Numbering has no gaps, so the first missing file ends the loop: after an input with three
    // prefabs, one with a single prefab removes f2 and f3 and stops at f4.
    for (int i = prefabs + 1; std::filesystem::remove(folder / "prefabs" / ("f" + std::to_string(i) + ".json"), ec);
         ++i) {
    }
    std::string error;
    PrepareResult prepared = prepareSceneText("Fuzz", "scene.json", sceneText, {(folder / "prefabs").string()});
    if (!prepared.prepared) return !prepared.error.empty();
    return prepared.prepared->build(error) || !error.empty();
}

bool readCatalogueInput(const std::string& input) {
    TextCatalogue catalogue;
    std::vector<std::string> errors;
    bool ok = catalogue.loadText("xx", "input.po", input, errors);
    (void)catalogue.find("xx", input.substr(0, std::min<size_t>(input.size(), 64)));
    (void)catalogue.find("xx", "The door is locked.");
    return ok || !errors.empty();
}

bool parseScriptInput(const std::string& input) {
    ScriptParse parsed = parseScript(input);
    std::string why;
    // The answer is dropped; the call is made only to run the check on arbitrary verbs and
    // argument counts.
    for (const ScriptStep& s : parsed.steps) (void)ScriptDriver::knownVerb(s.verb, s.args.size(), why);
    return parsed.error.empty() || parsed.steps.empty();  // a refused script has no steps to run
}

}  // namespace mc::fuzz
