#pragma once
// A fresh, empty folder for one benchmark's data, named by tag and process so runs never share.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace mc::bench {

inline std::filesystem::path freshTempDir(const std::string& tag) {
    auto d = std::filesystem::temp_directory_path() / ("mc_bench_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

}  // namespace mc::bench
