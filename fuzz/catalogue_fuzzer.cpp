// Fuzzes the translation catalogue reader. Seeds: the game's catalogues.
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("mc_catalogue_fuzzer_" + std::to_string(::getpid()) + ".po");
    if (!mc::fuzz::readCatalogueInput(std::string(reinterpret_cast<const char*>(data), size), file)) __builtin_trap();
    return 0;
}
