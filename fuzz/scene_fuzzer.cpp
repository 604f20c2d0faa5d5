// Fuzzes the scene and prefab loader with the game's own component types (input format:
// fuzz_inputs.h). Seeds: the game's scenes and samples, the playthroughs' stand-in scenes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"
#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("mc_scene_fuzzer_" + std::to_string(::getpid()));
        mc::log::setEchoToStderr(false);
        mc::fuzz::prepareSceneFolder(f);
        return f;
    }();
    if (!mc::fuzz::loadSceneInput(std::string(reinterpret_cast<const char*>(data), size), folder)) __builtin_trap();
    return 0;
}
