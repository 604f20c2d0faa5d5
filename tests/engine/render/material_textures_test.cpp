/*
 * Checks the generated material textures as bytes, without a window. One set of size 64 is
 * generated before the first test of the suite and shared by its tests, which read texels by
 * material, column and row. Channel 0 is treated as brightness, with 128 as the mesh's own colour,
 * and channels 1 and 2 as slopes, with 128 as flat. The name table is checked separately and needs
 * no textures.
 */
#include "engine/render/material_textures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace mc {
namespace {

TEST(MaterialNames, EveryNameFindsItsMaterialAndNothingElseDoes) {
    for (size_t i = 0; i < kMaterialCount; ++i) {
        auto m = materialNamed(kMaterialNames[i]);
        ASSERT_TRUE(m) << kMaterialNames[i];
        EXPECT_EQ(static_cast<size_t>(*m), i);
    }
    // The match is exact: a capital letter or a trailing space is enough to find nothing.
    for (const char* bad : {"", "Concrete", "brick", "concrete "}) EXPECT_FALSE(materialNamed(bad)) << bad;
}

class MaterialTextureTest : public ::testing::Test {
protected:
    // Generated once for the whole suite, so a test must not change the set: the later ones would
    // see it.
    static void SetUpTestSuite() { textures = new MaterialTextures(generateMaterialTextures(64)); }
    static void TearDownTestSuite() { delete textures; }
    static MaterialTextures* textures;

    // Mean difference of the brightness between two columns (or, across, two rows) over the texture.
    static double lineDifference(Material m, int a, int b, bool rows) {
        double sum = 0.0;
        for (int i = 0; i < textures->size; ++i) {
            const std::uint8_t* p = rows ? textures->texel(m, i, a) : textures->texel(m, a, i);
            const std::uint8_t* q = rows ? textures->texel(m, i, b) : textures->texel(m, b, i);
            // The bytes widen to int before the subtraction, so 10 against 250 gives 240 and does
            // not wrap.
            sum += std::abs(p[0] - q[0]);
        }
        return sum / textures->size;
    }
    static double meanBrightness(Material m) {
        double sum = 0.0;
        for (int y = 0; y < textures->size; ++y)
            for (int x = 0; x < textures->size; ++x) sum += textures->texel(m, x, y)[0];
        return sum / (textures->size * textures->size);
    }
};
MaterialTextures* MaterialTextureTest::textures = nullptr;

TEST_F(MaterialTextureTest, PlainIsTheMeshColourAndFlat) {
    for (int y = 0; y < textures->size; y += 7)
        for (int x = 0; x < textures->size; x += 5) {
            const std::uint8_t* t = textures->texel(Material::Plain, x, y);
            EXPECT_EQ(t[0], 128);
            EXPECT_EQ(t[1], 128);
            EXPECT_EQ(t[2], 128);
            EXPECT_EQ(t[3], 0);
        }
}

TEST_F(MaterialTextureTest, EachTextureTilesWithoutASeamAndHasDetail) {
    const int last = textures->size - 1;
    // Starts at 1 because Plain is flat and would fail the detail check.
    for (size_t i = 1; i < kMaterialCount; ++i) {
        const auto m = static_cast<Material>(i);
        // Across the wrap, neighbours differ no more than neighbours inside the texture do.
        double detail = 0.0;
        for (bool rows : {false, true}) {
            double inside = 0.0;
            // Takes the largest difference between neighbouring lines, 0-1 up to 62-63, as the
            // yardstick for the seam between 63 and 0.
            for (int k = 0; k < last; ++k) inside = std::max(inside, lineDifference(m, k, k + 1, rows));
            EXPECT_LE(lineDifference(m, last, 0, rows), inside + 1.0)
                << kMaterialNames[i] << (rows ? " rows" : " columns");
            detail = std::max(detail, inside);
        }
        EXPECT_GT(detail, 0.5) << kMaterialNames[i] << " has no detail";
        // Around the mesh's own colour, so that the colour still says what it is.
        EXPECT_GT(meanBrightness(m), 80.0) << kMaterialNames[i];
        EXPECT_LT(meanBrightness(m), 160.0) << kMaterialNames[i];
    }
}

TEST_F(MaterialTextureTest, ReliefComesFromTheSameNoiseAndTheSameSizeGivesTheSameBytes) {
    // Where the brightness of concrete changes most, its slope is far from flat.
    for (auto m : {Material::Concrete, Material::Tiles, Material::Wood}) {
        int steep = 0;
        for (int y = 0; y < textures->size; ++y)
            for (int x = 0; x < textures->size; ++x) {
                const std::uint8_t* t = textures->texel(m, x, y);
                // Counts a texel once if either slope is more than 8 from flat, so 120 to 136 in
                // both channels does not count. More than 64 of the 4096 must.
                steep += std::abs(t[1] - 128) > 8 || std::abs(t[2] - 128) > 8;
            }
        EXPECT_GT(steep, textures->size) << kMaterialNames[static_cast<size_t>(m)];
    }
    EXPECT_EQ(generateMaterialTextures(64).texels, textures->texels);
}

TEST_F(MaterialTextureTest, NoTwoMaterialsLookAlike) {
    // Bytes in one material's layer, 64 * 64 * 4 = 16384. The layers lie back to back in enum
    // order, so material a starts at a * layer.
    const size_t layer = static_cast<size_t>(textures->size) * textures->size * 4;
    for (size_t a = 1; a < kMaterialCount; ++a)
        for (size_t b = a + 1; b < kMaterialCount; ++b) {
            double diff = 0.0;
            for (size_t k = 0; k < layer; ++k)
                diff += std::abs(textures->texels[a * layer + k] - textures->texels[b * layer + k]);
            EXPECT_GT(diff / static_cast<double>(layer), 3.0) << kMaterialNames[a] << " and " << kMaterialNames[b];
        }
}

}  // namespace
}  // namespace mc
