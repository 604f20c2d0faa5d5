/*
 * Computes surface textures for the game's materials from seeded noise, one square layer per
 * material, with no image files. sampleMaterial describes a single texel as brightness, height and
 * accent, built from hashed lattice noise that repeats at the edges so a layer tiles without
 * seams. generateMaterialTextures runs it over each layer, then derives the relief from the
 * finished heights and packs the four results into bytes. The output depends only on the size and
 * the fixed seeds, so each run gives the same textures.
 */
#include "engine/render/material_textures.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace mc {

// Exact, case-sensitive match; an unknown name gives an empty optional.
std::optional<Material> materialNamed(std::string_view name) {
    for (size_t i = 0; i < kMaterialCount; ++i)
        if (kMaterialNames[i] == name) return static_cast<Material>(i);
    return std::nullopt;
}

// The rows are indexed by the enum's value, so their order must follow Material. A value past the
// end is clamped to the last row instead of reading outside the table.
const MaterialLook& materialLook(Material m) {
    static const std::array<MaterialLook, kMaterialCount> looks = {{
        {1.0f, 0.0f, {1.0f, 1.0f, 1.0f, 1.0f}, 0.25f},     // plain
        {2.0f, 0.6f, {0.7f, 0.68f, 0.64f, 1.0f}, 0.1f},    // concrete
        {2.5f, 0.18f, {0.78f, 0.7f, 0.52f, 1.0f}, 0.15f},  // plaster: damp stains
        {1.2f, 0.9f, {0.45f, 0.42f, 0.38f, 1.0f}, 0.6f},   // tiles: dirty grout
        {1.6f, 0.45f, {0.55f, 0.4f, 0.28f, 1.0f}, 0.3f},   // wood: grain
        {3.0f, 0.7f, {0.8f, 0.8f, 0.8f, 1.0f}, 0.08f},     // asphalt
        {1.0f, 0.25f, {0.8f, 0.8f, 0.85f, 1.0f}, 0.8f},    // metal
        {1.5f, 0.7f, {1.3f, 0.55f, 0.25f, 1.0f}, 0.2f},    // rust: orange scale on steel
        {0.4f, 0.5f, {0.8f, 0.8f, 0.8f, 1.0f}, 0.05f},     // cloth
        {0.6f, 0.3f, {1.15f, 0.7f, 0.7f, 1.0f}, 0.35f},    // skin: blotches
    }};
    return looks[std::min(static_cast<size_t>(m), kMaterialCount - 1)];
}

namespace {

// A fixed pseudo-random value in [0, 1) for a lattice point. Unsigned arithmetic makes the
// overflow well defined, and the 24 bits kept fit a float exactly, so the largest result stays
// below 1.
float hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

// C++'s % keeps the sign of a negative number, hence the second step: wrap(-1, 4) is (-1 + 4) % 4
// = 3, and wrap(4, 4) is 0.
int wrap(int i, int period) { return ((i % period) + period) % period; }

// Value noise with `periodU` by `periodV` cells over the unit square, wrapping at its edges.
float valueNoise(float u, float v, int periodU, int periodV, std::uint32_t seed) {
    // At u = 0.9 with 4 cells, x is 3.6: the texel lies between column 3 and column 4, which wraps
    // to 0. The right edge thus blends into the values the left edge starts from.
    float x = u * static_cast<float>(periodU), y = v * static_cast<float>(periodV);
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    // Eases the blend so its slope is zero at cell borders; a straight blend would show the grid
    // as creases.
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    int x0 = wrap(ix, periodU), x1 = wrap(ix + 1, periodU), y0 = wrap(iy, periodV), y1 = wrap(iy + 1, periodV);
    float a = hash(x0, y0, seed), b = hash(x1, y0, seed), c = hash(x0, y1, seed), d = hash(x1, y1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Octaves of doubling frequency, halving weight; 0..1.
float fbm(float u, float v, int periodU, int periodV, int octaves, std::uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // Doubling a whole number of cells gives a whole number again, so each octave still tiles.
        // The seed changes per octave to keep their patterns from lining up.
        sum += valueNoise(u, v, periodU << o, periodV << o, seed + static_cast<std::uint32_t>(o) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that brings the sum back to
    // 0..1. At least one octave is needed, or this divides zero by zero.
    return sum / total;
}

// Same cell count both ways. Mind the argument count: with five the fourth is octaves, with six it
// is periodV.
float fbm(float u, float v, int period, int octaves, std::uint32_t seed) {
    return fbm(u, v, period, period, octaves, seed);
}

// Eased step from 0 at e0 to 1 at e1, which must differ.
float smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

struct Sample {
    float brightness = 1.0f;  // multiplier of the mesh colour
    float height = 0.5f;
    float accent = 0.0f;
};

// One texel of a material at (u, v) in [0, 1); `texel` is the size of one texel in u.
Sample sampleMaterial(Material m, float u, float v, float texel) {
    Sample s;
    switch (m) {
        // The defaults make a neutral texel: bytes 128, 128, 128 and 0 once packed.
        case Material::Plain:
            break;
        case Material::Concrete: {
            float n = fbm(u, v, 6, 5, 11u);
            // u / texel is the column plus a half, so the cast gives the texel's own column. About
            // 1.5% of texels become pits, darker and lower than their surroundings.
            float pit = hash(static_cast<int>(u / texel), static_cast<int>(v / texel), 12u) < 0.015f ? 1.0f : 0.0f;
            s.brightness = 0.78f + 0.45f * (n - 0.5f) - 0.25f * pit;
            s.height = n - 0.4f * pit;
            s.accent = 0.7f * smooth(0.58f, 0.75f, fbm(u, v, 3, 3, 13u));
            break;
        }
        case Material::Plaster: {
            float n = fbm(u, v, 4, 4, 21u);
            s.brightness = 0.92f + 0.12f * (n - 0.5f);
            s.height = 0.6f * fbm(u, v, 32, 2, 22u) + 0.4f * n;
            s.accent = 0.8f * smooth(0.6f, 0.8f, fbm(u, v, 2, 4, 23u));
            break;
        }
        case Material::Tiles: {
            constexpr int kTiles = 4;
            float tu = u * kTiles, tv = v * kTiles;
            int iu = static_cast<int>(tu), iv = static_cast<int>(tv);
            float fu = tu - static_cast<float>(iu), fv = tv - static_cast<float>(iv);
            // Distance to the nearest tile border, in tile widths. Below 0.03 is pure grout and
            // above 0.07 pure tile; the grout lies low and takes most of the accent.
            float edge = std::min(std::min(fu, 1.0f - fu), std::min(fv, 1.0f - fv));
            float tile = smooth(0.03f, 0.07f, edge);
            float shade = (hash(iu, iv, 31u) - 0.5f) * 0.12f;
            s.brightness = 0.6f + tile * (0.42f + shade) + 0.04f * (fbm(u, v, 16, 2, 32u) - 0.5f);
            s.height = tile;
            s.accent = (1.0f - tile) * 0.9f + tile * 0.3f * smooth(0.65f, 0.85f, fbm(u, v, 4, 3, 33u));
            break;
        }
        case Material::Wood: {
            constexpr int kPlanks = 4;
            float pv = v * kPlanks;
            int plank = static_cast<int>(pv);
            float fv = pv - static_cast<float>(plank);
            // Two cells along u against 64 along v stretch the noise into fibres. The shift per
            // plank keeps neighbours from sharing a grain, and the noise's wrapping lets it pass 1
            // without a seam.
            float grain = fbm(u + hash(plank, 0, 41u), v, 2, 64, 3, 42u);
            // fv adds three whole turns across a plank, so the phase matches again at its far
            // edge.
            float rings = 0.5f + 0.5f * std::sin((grain * 14.0f + fv * 3.0f) * 6.2831853f);
            float seam = smooth(0.0f, 0.06f, std::min(fv, 1.0f - fv));
            s.brightness = (0.85f + 0.12f * (hash(plank, 1, 43u) - 0.5f)) * (0.55f + 0.45f * seam);
            s.height = 0.7f * seam + 0.3f * rings;
            s.accent = 0.75f * rings;
            break;
        }
        case Material::Asphalt: {
            float grit = fbm(u, v, 64, 2, 51u);
            // Halving the texel index makes each stone a block of 2 by 2 texels; about 7% of
            // blocks are bright.
            float stone = hash(static_cast<int>(u / texel / 2.0f), static_cast<int>(v / texel / 2.0f), 52u);
            float patch = fbm(u, v, 3, 3, 53u);
            s.brightness = 0.72f + 0.5f * (grit - 0.5f) + (stone > 0.93f ? 0.35f : 0.0f) + 0.2f * (patch - 0.5f);
            s.height = grit;
            break;
        }
        case Material::Metal: {
            float brush = fbm(u, v, 2, 128, 2, 61u);
            float dent = fbm(u, v, 4, 3, 62u);
            s.brightness = 0.95f + 0.14f * (brush - 0.5f) + 0.08f * (dent - 0.5f);
            s.height = 0.3f * brush + 0.7f * dent;
            break;
        }
        case Material::Rust: {
            float scale = smooth(0.38f, 0.62f, fbm(u, v, 4, 5, 71u));
            float flake = fbm(u, v, 32, 3, 72u);
            // Flakes darken only where there is scale; elsewhere just the faint brushed streaks
            // remain.
            s.brightness = 0.9f - 0.35f * scale * flake + 0.05f * (fbm(u, v, 2, 128, 2, 73u) - 0.5f);
            s.height = 0.3f + 0.5f * scale * flake;
            s.accent = scale;
            break;
        }
        case Material::Cloth: {
            constexpr int kThreads = 32;
            float wu = std::sin(u * kThreads * 6.2831853f), wv = std::sin(v * kThreads * 6.2831853f);
            // A checkerboard with cells of half a wave chooses which thread lies on top. Its 64
            // cells across are an even number, so the pattern also continues over the texture's
            // edge.
            bool over = (static_cast<int>(u * kThreads * 2.0f) + static_cast<int>(v * kThreads * 2.0f)) % 2 == 0;
            float thread = 0.5f + 0.5f * (over ? wu : wv);
            s.brightness = 0.86f + 0.14f * thread + 0.1f * (fbm(u, v, 4, 3, 81u) - 0.5f);
            s.height = thread;
            break;
        }
        case Material::Skin: {
            float blotch = fbm(u, v, 4, 4, 91u);
            float pore = fbm(u, v, 48, 2, 92u);
            s.brightness = 0.98f + 0.06f * (blotch - 0.5f) - 0.05f * smooth(0.7f, 0.9f, pore);
            s.height = 0.8f * pore + 0.2f * blotch;
            s.accent = 0.6f * smooth(0.45f, 0.75f, blotch);
            break;
        }
        case Material::Count:
            break;
    }
    return s;
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

MaterialTextures generateMaterialTextures(int size) {
    // A power of two of at least 16. The check disappears in builds that define NDEBUG, so callers
    // must keep to it themselves.
    assert(size >= 16 && (size & (size - 1)) == 0);
    MaterialTextures out;
    out.size = size;
    const size_t layer = static_cast<size_t>(size) * static_cast<size_t>(size);
    out.texels.resize(layer * kMaterialCount * 4);
    // One buffer reused by each layer. It must be filled completely before the slopes are taken,
    // since they read neighbours on all sides, wrapped ones included.
    std::vector<float> height(layer);
    const float texel = 1.0f / static_cast<float>(size);
    for (size_t m = 0; m < kMaterialCount; ++m) {
        const auto material = static_cast<Material>(m);
        std::uint8_t* dst = &out.texels[m * layer * 4];
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Sample s = sampleMaterial(material, (static_cast<float>(x) + 0.5f) * texel,
                                                (static_cast<float>(y) + 0.5f) * texel, texel);
                const size_t i = static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x);
                height[i] = s.height;
                // 128 stands for a brightness of 1, leaving room to brighten up to almost 2.
                dst[i * 4 + 0] = toByte(s.brightness * 128.0f);
                dst[i * 4 + 3] = toByte(s.accent * 255.0f);
            }
        // Relief from the same field: the slope in height per texel, wrapping like the noise.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                auto h = [&](int px, int py) {
                    return height[static_cast<size_t>(wrap(py, size)) * static_cast<size_t>(size) +
                                  static_cast<size_t>(wrap(px, size))];
                };
                // Multiplying by size makes this a slope per texture width, so relief does not
                // grow weaker at higher resolution. At size 256 a difference of 0.1 gives 0.1 *
                // 0.5 * 256 / 64 = 0.2, stored as 153; flat is 128.
                const float su = (h(x + 1, y) - h(x - 1, y)) * 0.5f * static_cast<float>(size) / 64.0f;
                const float sv = (h(x, y + 1) - h(x, y - 1)) * 0.5f * static_cast<float>(size) / 64.0f;
                const size_t i = static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x);
                dst[i * 4 + 1] = toByte(128.0f + std::clamp(su, -1.0f, 1.0f) * 127.0f);
                dst[i * 4 + 2] = toByte(128.0f + std::clamp(sv, -1.0f, 1.0f) * 127.0f);
            }
    }
    return out;
}

}  // namespace mc
