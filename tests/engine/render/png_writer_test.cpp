/*
 * Encodes images with encodePng and reads them back with a decoder written here, so the encoder is
 * held to the format and not to its own idea of it. testPattern makes the input; the decoder walks
 * the chunks, inflates the joined data with zlib and undoes the row filters, and the tests compare
 * pixels. The same path checks a file written to disk, followed by the failure cases.
 */
#include "engine/render/png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace mc {
namespace {

std::uint32_t readU32(const std::uint8_t* p) {
    // PNG stores numbers high byte first: 0, 0, 1, 0 reads as 256. Widening to 32 unsigned bits
    // before the shift matters, as a byte of 128 or more moved up by 24 would overflow an int.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// An independent reader for what any PNG viewer must accept of RGBA8 files: chunks with CRCs,
// IHDR, concatenated IDATs, all five row filters. Fails the test on anything malformed.
Image decodePng(const std::vector<std::uint8_t>& png) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_GE(png.size(), 8u);
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    Image img;
    std::vector<std::uint8_t> idat;
    bool ended = false;
    size_t at = 8;
    // A chunk takes 12 bytes besides its data: length, type and CRC at 4 bytes apiece.
    while (at + 12 <= png.size() && !ended) {
        std::uint32_t len = readU32(&png[at]);
        EXPECT_LE(at + 12 + len, png.size());
        // EXPECT_LE records the failure but carries on, so this return is what stops reads past
        // the end of the buffer.
        if (at + 12 + len > png.size()) return {};
        std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const std::uint8_t* data = &png[at + 8];
        std::uint32_t crc = readU32(&png[at + 8 + len]);
        // The CRC covers the type and the data but not the length field, hence the start at at + 4
        // and the len + 4 bytes.
        EXPECT_EQ(crc, static_cast<std::uint32_t>(crc32(0, &png[at + 4], len + 4))) << type;
        if (type == "IHDR") {
            EXPECT_EQ(len, 13u);
            img.width = static_cast<int>(readU32(data));
            img.height = static_cast<int>(readU32(data + 4));
            EXPECT_EQ(data[8], 8);   // bit depth
            EXPECT_EQ(data[9], 6);   // RGBA
            EXPECT_EQ(data[12], 0);  // no interlace
        } else if (type == "IDAT") {
            // The IDAT chunks together hold one zlib stream that may be cut at any byte, so they
            // are joined before inflating.
            idat.insert(idat.end(), data, data + len);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    EXPECT_TRUE(ended);
    const size_t row = static_cast<size_t>(img.width) * 4;
    // One extra byte per row, for the filter type in front of the pixels.
    std::vector<std::uint8_t> raw((row + 1) * img.height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // rawSize goes in as the room available and comes back as the bytes written; the check after
    // it catches a stream that is too short.
    EXPECT_EQ(uncompress(raw.data(), &rawSize, idat.data(), static_cast<uLong>(idat.size())), Z_OK);
    EXPECT_EQ(rawSize, raw.size());
    img.rgba.resize(row * img.height);
    for (int y = 0; y < img.height; ++y) {
        std::uint8_t filter = raw[y * (row + 1)];
        const std::uint8_t* in = &raw[y * (row + 1) + 1];
        std::uint8_t* out = &img.rgba[y * row];
        const std::uint8_t* up = y > 0 ? out - row : nullptr;
        for (size_t i = 0; i < row; ++i) {
            // Left, above and above left, one whole pixel (4 bytes) apart. Neighbours outside the
            // image count as 0. They are read from the output, so rows and bytes must be decoded
            // in order.
            int a = i >= 4 ? out[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
            int pred = 0;
            switch (filter) {
                case 0:
                    pred = 0;
                    break;
                case 1:
                    pred = a;
                    break;
                case 2:
                    pred = b;
                    break;
                case 3:
                    pred = (a + b) / 2;
                    break;
                case 4: {
                    // Picks the neighbour closest to a + b - c, with ties going to a, then b. For
                    // a = 10, b = 20, c = 15 the estimate is 15, so c wins.
                    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                    break;
                }
                default:
                    ADD_FAILURE() << "filter " << int(filter);
                    return {};
            }
            // The sum is taken modulo 256: 250 with a prediction of 10 gives 4.
            out[i] = static_cast<std::uint8_t>(in[i] + pred);
        }
    }
    return img;
}

Image testPattern(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    // A fixed seed, so a failing size fails the same way on the next run.
    std::uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            s = s * 1103515245u + 12345u;
            // Gradients, a hard edge and noise: every filter path and byte wrap-around gets used.
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y < h / 2 ? 250 : 3);
            p[2] = static_cast<std::uint8_t>(s >> 24);
            p[3] = static_cast<std::uint8_t>(255 - x - y);
        }
    return img;
}

TEST(PngWriter, RoundTripKeepsEveryPixel) {
    // From a single pixel without neighbours to rows of 1028 bytes, where x * 7 and 255 - x - y
    // both wrap.
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {64, 37}, {257, 5}}) {
        Image in = testPattern(w, h);
        std::vector<std::uint8_t> png = encodePng(in);
        ASSERT_FALSE(png.empty());
        Image out = decodePng(png);
        EXPECT_EQ(out.width, w);
        EXPECT_EQ(out.height, h);
        EXPECT_TRUE(out.rgba == in.rgba) << w << "x" << h;
    }
}

TEST(PngWriter, WritesAFileAndReportsPathsItCannotWrite) {
    std::string path = testing::TempDir() + "/mc_png_test.png";
    Image in = testPattern(20, 10);
    ASSERT_TRUE(writePngFile(path, in));
    std::ifstream f(path, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(decodePng(bytes).rgba == in.rgba);
    std::remove(path.c_str());

    log::Capture capture;
    EXPECT_FALSE(writePngFile("/nonexistent-folder/shot.png", in));
    EXPECT_TRUE(capture.contains("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(encodePng(Image{}).empty());
}

}  // namespace
}  // namespace mc
