#include "engine/render/primitive_mesh.h"

#include <cmath>

namespace mc {

namespace {

void addQuad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (Vec3 p : {a, b, c, d}) m.vertices.push_back({p, n});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

MeshData box() {
    MeshData m;
    const float h = 0.5f;
    // Each face: its normal and two in-plane axes u, v with u × v = n, so (−u−v, +u−v, +u+v, −u+v)
    // runs counter-clockwise seen from outside.
    struct Face {
        Vec3 n, u, v;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        Vec3 c = f.n * h, u = f.u * h, v = f.v * h;
        addQuad(m, c - u - v, c + u - v, c + u + v, c - u + v, f.n);
    }
    return m;
}

MeshData plane() {
    MeshData m;
    addQuad(m, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {0, 1, 0});
    return m;
}

// A point of a profile turned about the y axis: distance from the axis, height, and the normal's
// outward and upward parts.
struct ProfilePoint {
    float radius, y, normalOut, normalUp;
};

// Revolves a profile, listed top to bottom, into a closed surface. Consecutive points at the same
// place (a crease with two normals) make no triangles; points on the axis make fans.
MeshData lathe(const std::vector<ProfilePoint>& profile, int slices) {
    MeshData m;
    const auto ring = static_cast<std::uint32_t>(slices + 1);
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= slices; ++s) {
            float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            float cx = std::cos(a), sz = -std::sin(a);
            Vec3 n = Vec3{p.normalOut * cx, p.normalUp, p.normalOut * sz}.normalized();
            m.vertices.push_back({{p.radius * cx, p.y, p.radius * sz}, n});
        }
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint &top = profile[i], &bottom = profile[i + 1];
        if (top.radius == bottom.radius && top.y == bottom.y) continue;
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
            std::uint32_t t0 = static_cast<std::uint32_t>(i) * ring + s, t1 = t0 + 1;
            std::uint32_t b0 = t0 + ring, b1 = b0 + 1;
            if (top.radius > 0.0f) m.indices.insert(m.indices.end(), {t0, b0, t1});
            if (bottom.radius > 0.0f) m.indices.insert(m.indices.end(), {t1, b0, b1});
        }
    }
    return m;
}

// Quarter circle of radius r around height centreY, from the pole (upper or lower) to the equator.
void addArc(std::vector<ProfilePoint>& out, float r, float centreY, bool upper, int steps) {
    for (int k = 0; k <= steps; ++k) {
        float t = static_cast<float>(upper ? k : steps - k) / static_cast<float>(steps);
        float polar = t * 0.5f * kPi;  // 0 at the pole, pi/2 at the equator
        float out_ = std::sin(polar), up = std::cos(polar) * (upper ? 1.0f : -1.0f);
        out.push_back({r * out_, centreY + r * up, out_, up});
    }
}

// Slices round the axis: a multiple of four, so the shapes reach their full width on x and z.
int slicesFor(MeshDetail detail) { return detail == MeshDetail::Full ? 24 : 12; }

MeshData sphere(MeshDetail detail) {
    const int arcSteps = detail == MeshDetail::Full ? 8 : 4;
    std::vector<ProfilePoint> p;
    addArc(p, 0.5f, 0.0f, true, arcSteps);
    p.pop_back();  // the equator is shared
    addArc(p, 0.5f, 0.0f, false, arcSteps);
    return lathe(p, slicesFor(detail));
}

MeshData capsule(MeshDetail detail) {
    const int arcSteps = detail == MeshDetail::Full ? 6 : 3;
    std::vector<ProfilePoint> p;
    addArc(p, 0.5f, 0.5f, true, arcSteps);
    addArc(p, 0.5f, -0.5f, false, arcSteps);
    return lathe(p, slicesFor(detail));
}

MeshData cylinder(MeshDetail detail) {
    const std::vector<ProfilePoint> p = {
        {0.0f, 1.0f, 0.0f, 1.0f},  {0.5f, 1.0f, 0.0f, 1.0f},   {0.5f, 1.0f, 1.0f, 0.0f},
        {0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, -1.0f, 0.0f, -1.0f}, {0.0f, -1.0f, 0.0f, -1.0f},
    };
    return lathe(p, slicesFor(detail));
}

}  // namespace

MeshData buildPrimitiveMesh(PrimitiveKind kind, MeshDetail detail) {
    switch (kind) {
        case PrimitiveKind::Box:
            return box();
        case PrimitiveKind::Sphere:
            return sphere(detail);
        case PrimitiveKind::Capsule:
            return capsule(detail);
        case PrimitiveKind::Cylinder:
            return cylinder(detail);
        case PrimitiveKind::Plane:
            return plane();
        case PrimitiveKind::Count:
            break;
    }
    return {};
}

Vec3 primitiveHalfExtent(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Capsule:
        case PrimitiveKind::Cylinder:
            return {0.5f, 1.0f, 0.5f};
        case PrimitiveKind::Plane:
            return {0.5f, 0.0f, 0.5f};
        default:
            return {0.5f, 0.5f, 0.5f};
    }
}

}  // namespace mc
