#pragma once
// The named surfaces a mesh may take, and their textures, generated from noise when the renderer
// starts (there are no image files). Each texel holds four bytes:
//   r  brightness of the surface (128 means the mesh's own colour, 255 about 1.6 times it)
//   g  slope of the surface's relief along u, b along v (128 is flat)
//   a  how far the texel shows the material's second colour (rust on steel, grain in wood)
// Every texture tiles: its last column runs on into its first, so world-position tiling shows no
// seams on boxes of any size.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mc {

// Index 0 is the plain surface: flat, the mesh's colour as it stands.
enum class Material : std::uint8_t { Plain, Concrete, Plaster, Tiles, Wood, Asphalt, Metal, Rust, Cloth, Skin, Count };

inline constexpr size_t kMaterialCount = static_cast<size_t>(Material::Count);
inline constexpr std::array<std::string_view, kMaterialCount> kMaterialNames = {
    "plain", "concrete", "plaster", "tiles", "wood", "asphalt", "metal", "rust", "cloth", "skin"};

// "concrete" -> Material::Concrete; nothing for a name not in kMaterialNames.
std::optional<Material> materialNamed(std::string_view name);

// How a material sits on the world: metres one texture covers, the strength of its relief, its
// second colour (a multiplier of the mesh colour) and the sharpness of its highlight (0..1).
struct MaterialLook {
    float metresPerTile = 2.0f;
    float relief = 0.0f;
    Color accent{1.0f, 1.0f, 1.0f, 1.0f};
    float shine = 0.25f;
};
const MaterialLook& materialLook(Material m);

struct MaterialTextures {
    int size = 0;  // each layer is size x size texels
    // One layer per material in enum order, RGBA8, rows of `size` texels.
    std::vector<std::uint8_t> texels;
    const std::uint8_t* texel(Material m, int x, int y) const {
        return &texels[((static_cast<size_t>(m) * size + static_cast<size_t>(y)) * size + static_cast<size_t>(x)) * 4];
    }
};

// Deterministic: the same size gives the same bytes. size must be a power of two (at least 16).
MaterialTextures generateMaterialTextures(int size);

}  // namespace mc
