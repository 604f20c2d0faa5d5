#pragma once
// A generated body: a closed, smooth skin over the shared skeleton, bound to its bones.
// Built from signed-distance capsules and ellipsoids blended smoothly, polygonised by surface
// nets. Triangles wind counter-clockwise seen from outside.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/art/body_description.h"
#include "engine/art/skeleton.h"

namespace mc {

// What a part of the surface is, for its material and its colour.
enum class BodyRegion : std::uint8_t { Skin, Cloth, Hair, Blood, Bone, Count };

// The material texture each region is drawn with (names of the renderer's material list).
std::string_view regionMaterialName(BodyRegion r);

inline constexpr int kBodyWeightsPerVertex = 4;

struct BodyVertex {
    Vec3 position;  // rest pose, body space
    Vec3 normal;    // unit, outwards
    // Texture coordinates in metres (round the nearest bone, along it); the renderer scales them
    // by the material's tile size as it does world positions.
    Vec2 uv;
    Color color;
    std::array<std::uint8_t, kBodyWeightsPerVertex> bones{};
    std::array<float, kBodyWeightsPerVertex> weights{};  // sum to one, largest first
    BodyRegion region = BodyRegion::Skin;
};

struct BodyMesh {
    Skeleton skeleton;
    std::vector<BodyVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vec3 boundsMin, boundsMax;  // rest pose; every vertex lies inside
};

// Deterministic in the description and the seed. `cellMetres` is the polygonising grid's step.
BodyMesh generateBody(const BodyDescription& base, std::uint32_t seed, float cellMetres = 0.022f);

}  // namespace mc
