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

MeshData buildPrimitiveMesh(PrimitiveKind kind);

}  // namespace mc
