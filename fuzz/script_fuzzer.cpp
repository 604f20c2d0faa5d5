// Fuzzes the playthrough script parser. Seeds: the playthroughs and the benchmark scripts.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!mc::fuzz::parseScriptInput(std::string(reinterpret_cast<const char*>(data), size))) __builtin_trap();
    return 0;
}
