// mc_icon: draws the game's icon at the sizes the desktop asks for, at build time, so the package
// carries no picture made elsewhere. A blood-red moon over a dark city skyline, on a rounded
// square. Each pixel is sampled 4 x 4 times, so the small sizes stay smooth.
//
//   mc_icon OUTDIR SIZE...   writes OUTDIR/SIZExSIZE/apps/mutantcity.png for each size
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/png_writer.h"

namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba over(Rgba top, Rgba under) {
    float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// The skyline's roof height at x (0..1, y down from the top): blocks of fixed widths and heights.
float roofAt(float x) {
    static const float kEdges[] = {0.0f, 0.11f, 0.2f, 0.27f, 0.4f, 0.47f, 0.6f, 0.68f, 0.79f, 0.88f, 1.0f};
    static const float kRoofs[] = {0.66f, 0.52f, 0.7f, 0.44f, 0.6f, 0.36f, 0.58f, 0.48f, 0.64f, 0.55f};
    for (int i = 0; i < 10; ++i)
        if (x < kEdges[i + 1]) return kRoofs[i];
    return kRoofs[9];
}

// The colour at a point of the unit square (x right, y down).
Rgba sample(float x, float y) {
    // The rounded square: corners of radius 0.18.
    const float r = 0.18f;
    float cx = std::clamp(x, r, 1.0f - r), cy = std::clamp(y, r, 1.0f - r);
    if (std::hypot(x - cx, y - cy) > r) return {0, 0, 0, 0};
    // Night sky darkening to a red haze near the ground.
    Rgba c{0.05f + 0.35f * y * y, 0.03f + 0.02f * y, 0.05f, 1.0f};
    // The moon with a soft glow around it.
    float moon = std::hypot(x - 0.66f, y - 0.3f);
    if (moon < 0.17f) {
        float shade = 0.85f + 0.15f * (0.3f - y);
        c = {0.78f * shade, 0.12f * shade, 0.1f * shade, 1.0f};
    } else if (moon < 0.3f) {
        float glow = (0.3f - moon) / 0.13f;
        c = over({0.6f, 0.08f, 0.06f, 0.45f * glow * glow}, c);
    }
    // The city, with a few lit windows.
    float roof = roofAt(x);
    if (y > roof && x > 0.0f && x < 1.0f) {
        c = {0.02f, 0.02f, 0.03f, 1.0f};
        float wx = std::fmod(x * 26.0f, 1.0f), wy = std::fmod(y * 30.0f, 1.0f);
        int column = static_cast<int>(x * 26.0f), row = static_cast<int>(y * 30.0f);
        bool lit = ((column * 7 + row * 3) % 11) == 0 && y > roof + 0.05f && y < 0.9f;
        if (lit && wx > 0.3f && wx < 0.7f && wy > 0.3f && wy < 0.7f) c = {0.85f, 0.62f, 0.2f, 1.0f};
    }
    return c;
}

mc::Image drawIcon(int size) {
    mc::Image image;
    image.width = image.height = size;
    image.rgba.resize(static_cast<size_t>(size) * size * 4);
    const int kSamples = 4;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    Rgba s = sample((px + (sx + 0.5f) / kSamples) / size, (py + (sy + 0.5f) / kSamples) / size);
                    // Premultiplied, so the rounded edge blends with whatever the desktop is.
                    r += s.r * s.a;
                    g += s.g * s.a;
                    b += s.b * s.a;
                    a += s.a;
                }
            const float n = kSamples * kSamples;
            std::uint8_t* out = &image.rgba[(static_cast<size_t>(py) * size + px) * 4];
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
            out[0] = byte(a > 0 ? r / a : 0);
            out[1] = byte(a > 0 ? g / a : 0);
            out[2] = byte(a > 0 ? b / a : 0);
            out[3] = byte(a / n);
        }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mc_icon OUTDIR SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "mc_icon: size '%s' is not from 8 to 1024\n", argv[i]);
            return 2;
        }
        std::string s = std::to_string(size);
        std::filesystem::path dir = std::filesystem::path(argv[1]) / (s + "x" + s) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!mc::writePngFile((dir / "mutantcity.png").string(), drawIcon(size))) return 1;
    }
    return 0;
}
