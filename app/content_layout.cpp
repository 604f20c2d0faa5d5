/*
 * Measures content files against two limits, characters per line and lines per file, without
 * parsing them. The folder walk gathers and sorts the paths, reads each file whole and hands its
 * text to the per-file check. That check sends its findings through a callback and returns their
 * number, and the sum picks exit code 0 or 2.
 */
#include "app/content_layout.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace mc {
namespace {

// Characters as a reader counts them: UTF-8 continuation bytes are not characters of their own.
size_t characters(const std::string& line) {
    // An "é" is the bytes C3 A9: C3 masked gives C0 and counts, A9 masked gives 80 and does not,
    // so it is one character.
    return std::count_if(line.begin(), line.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

}  // namespace

int checkContentText(const std::string& file, const std::string& text, bool jsonData,
                     const std::function<void(const std::string&)>& report) {
    int problems = 0;
    size_t lines = 0, start = 0;
    // A final newline opens no further line: "a\n" counts as one, and empty text as none.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++lines;
        size_t n = characters(text.substr(start, end - start));
        if (jsonData && n > kMaxContentLineChars) {
            report(file + ":" + std::to_string(lines) + ": line of " + std::to_string(n) + " characters, more than " +
                   std::to_string(kMaxContentLineChars));
            ++problems;
        }
        start = end + 1;
    }
    if (lines > kMaxContentFileLines) {
        report(file + ":" + std::to_string(kMaxContentFileLines + 1) + ": file of " + std::to_string(lines) +
               " lines, more than " + std::to_string(kMaxContentFileLines));
        ++problems;
    }
    return problems;
}

int runContentLayoutCheck(const std::string& contentRoot) {
    int problems = 0;
    // Only prints: the count comes from checkContentText, and counting here too would double it.
    auto report = [&](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(contentRoot, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    // Directory order is unspecified; sorting keeps the output the same between runs.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        problems += checkContentText(path.string(), text.str(), path.extension() == ".json", report);
    }
    std::printf("%zu content file(s) laid out, %d problem(s)\n", files.size(), problems);
    return problems == 0 ? 0 : 2;
}

}  // namespace mc
