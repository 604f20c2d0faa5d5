#pragma once
// PNG encoding of RGBA8 images (8-bit colour with alpha, no interlace), for screenshots.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/render_types.h"

namespace mc {

// Empty on failure (an empty image, or zlib refusing), with a log line.
std::vector<std::uint8_t> encodePng(const Image& image);
// False with a log line naming the path when the file cannot be written.
bool writePngFile(const std::string& path, const Image& image);

}  // namespace mc
