// Replays every input the fuzzers once broke the game with (tests/app/data/fuzz_regressions/<what>/),
// as the fuzzer does: each must now be read or refused with a reason, under the sanitizers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/log.h"
#include "fuzz/fuzz_inputs.h"

namespace mc {
namespace {

// Stored inputs are replayed by pairing each folder under this path with the fuzz function for
// that kind of input. Every file is read whole into memory and handed over as a string, and a
// function returning false fails the test under the file's name.
const std::filesystem::path kRegressions = std::filesystem::path(MC_SOURCE_ROOT) / "tests/app/data/fuzz_regressions";

std::vector<std::pair<std::string, std::string>> inputsOf(const std::string& what) {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (auto& e : std::filesystem::directory_iterator(kRegressions / what)) {
        // Binary mode keeps the bytes exactly as they were stored.
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        inputs.emplace_back(e.path().filename().string(), text.str());
    }
    return inputs;
}

TEST(FuzzRegressions, EveryFoundInputIsReadOrRefusedWithAReason) {
    log::Capture quiet;
    auto scratch = std::filesystem::temp_directory_path() / ("mc_fuzz_regressions_" + std::to_string(::getpid()));
    // The scene harness loads from this folder, so it is prepared before the first input and
    // shared by them all.
    fuzz::prepareSceneFolder(scratch);
    struct Harness {
        std::string what;
        std::function<bool(const std::string&)> run;
    };
    const Harness harnesses[] = {
        {"scene", [&](const std::string& in) { return fuzz::loadSceneInput(in, scratch); }},
        {"catalogue", [&](const std::string& in) { return fuzz::readCatalogueInput(in); }},
        {"script", [&](const std::string& in) { return fuzz::parseScriptInput(in); }},
    };
    for (const Harness& h : harnesses) {
        auto inputs = inputsOf(h.what);
        // Without this, an emptied folder would pass with nothing replayed.
        EXPECT_FALSE(inputs.empty()) << "no regression inputs for the " << h.what << " fuzzer";
        for (auto& [name, text] : inputs) EXPECT_TRUE(h.run(text)) << h.what << "/" << name;
    }
    std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace mc
