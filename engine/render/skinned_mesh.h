#pragma once
// Meshes that bend with a skeleton: bodies. Each vertex follows up to four bones, blended
// linearly (on the GPU when drawn; skinVertex is the same sum on the CPU). A skinning matrix
// takes a vertex from the mesh's rest pose to the posed body's space: the bone's posed transform
// times the inverse of its rest transform.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material_textures.h"

namespace mc {

inline constexpr int kSkinWeights = 4;
// Bones a skinned mesh may have: its instances' matrices go to the GPU each frame.
inline constexpr int kMaxSkinBones = 32;

struct SkinnedVertex {
    Vec3 position;
    Vec3 normal;
    Color color;  // multiplies the instance's colour; alpha unused
    std::array<std::uint8_t, kSkinWeights> bones{};
    std::array<float, kSkinWeights> weights{};  // summing to one
    Material material = Material::Plain;
};

struct SkinnedMeshData {
    std::vector<SkinnedVertex> vertices;
    std::vector<std::uint32_t> indices;  // counter-clockwise seen from outside
    int boneCount = 0;
    Vec3 boundsMin, boundsMax;  // rest pose
};

// Where the vertex goes under the skinning matrices (one per bone of its mesh).
Vec3 skinVertex(const SkinnedVertex& v, const Mat4* skin);

}  // namespace mc
