/*
 * Turns an RGBA8 image into PNG bytes in memory and, if asked, writes them to a file. encodePng
 * filters the rows, deflates them with zlib and wraps the result in length-prefixed, CRC-checked
 * chunks. An empty vector is its sign of failure, and writePngFile tests it before it opens the
 * file, so a bad image leaves an existing file as it was.
 */
#include "engine/render/png_writer.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace mc {

namespace {

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // PNG numbers are big-endian, so the top byte goes first: 13, the length of IHDR's data,
    // becomes 00 00 00 0D.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data, not the length.
    uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    putU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
    // The emptiness test comes first, so the size is only computed from positive dimensions.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        log::error("png: image has no pixels or a wrong buffer size");
        return {};
    }
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    // Each row starts with its filter type. "Up" (2) stores the difference to the row above,
    // which shrinks flat-coloured game frames severalfold at no real cost.
    std::vector<std::uint8_t> filtered;
    filtered.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.rgba.data() + y * rowBytes;
        if (y == 0) {
            filtered.push_back(0);
            filtered.insert(filtered.end(), row, row + rowBytes);
            continue;
        }
        const std::uint8_t* above = row - rowBytes;
        filtered.push_back(2);
        // The difference wraps modulo 256 and the decoder adds it back the same way: 10 under 20
        // is stored as 246, and 246 + 20 gives 10 again.
        for (size_t i = 0; i < rowBytes; ++i) filtered.push_back(static_cast<std::uint8_t>(row[i] - above[i]));
    }

    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<std::uint8_t> packed(packedSize);
    // packedSize goes in as the buffer's capacity and comes back as the bytes used; the resize
    // below cuts off the unused tail.
    int rc = compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 6);
    if (rc != Z_OK) {
        log::error("png: zlib compression failed (" + std::to_string(rc) + ")");
        return {};
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putU32(header, static_cast<std::uint32_t>(image.width));
    putU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

bool writePngFile(const std::string& path, const Image& image) {
    std::vector<std::uint8_t> bytes = encodePng(image);
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        log::error("screenshot: cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first in the condition so it runs even after a short write; it also flushes,
    // so it can fail by itself.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) log::error("screenshot: writing " + path + " failed: " + std::strerror(errno));
    return ok;
}

}  // namespace mc
