#pragma once
// Vertex and index data of the built-in shapes, made in code. Triangles wind counter-clockwise
// seen from outside, normals point outwards and are unit length.
#include <cstdint>
#include <vector>

#include "engine/render/render_types.h"

namespace mc {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Round shapes come in two levels of detail: the full one for what is near or large on screen,
// a coarse one with about a quarter of the triangles for what is small. Boxes and planes are the
// same at both.
enum class MeshDetail : std::uint8_t { Full, Coarse };
inline constexpr int kMeshDetailLevels = 2;

MeshData buildPrimitiveMesh(PrimitiveKind kind, MeshDetail detail = MeshDetail::Full);

// Half size of the box round a shape, in its own units (see PrimitiveKind).
Vec3 primitiveHalfExtent(PrimitiveKind kind);

}  // namespace mc
