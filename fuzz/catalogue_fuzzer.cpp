// Fuzzes the translation catalogue reader. Seeds: the game's catalogues.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!mc::fuzz::readCatalogueInput(std::string(reinterpret_cast<const char*>(data), size))) __builtin_trap();
    return 0;
}
