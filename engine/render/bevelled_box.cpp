#include "engine/render/bevelled_box.h"

#include <algorithm>
#include <cmath>

namespace mc {

namespace {

float axis(Vec3 v, int a) { return a == 0 ? v.x : (a == 1 ? v.y : v.z); }

Vec3 unitAxis(int a, float sign) {
    Vec3 v;
    if (a == 0) v.x = sign;
    if (a == 1) v.y = sign;
    if (a == 2) v.z = sign;
    return v;
}

// Adds a flat polygon of three or four points, turned if need be so it faces along n.
void addFacing(MeshData& m, std::initializer_list<Vec3> points, Vec3 n) {
    std::vector<Vec3> p(points);
    if (dot(cross(p[1] - p[0], p[2] - p[0]), n) < 0.0f) std::reverse(p.begin(), p.end());
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (Vec3 q : p) m.vertices.push_back({q, n});
    for (std::uint32_t i = 1; i + 1 < p.size(); ++i) {
        m.indices.push_back(base);
        m.indices.push_back(base + i);
        m.indices.push_back(base + i + 1);
    }
}

}  // namespace

MeshData buildBevelledBox(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    const float b = std::clamp(bevel, 0.0f, 0.5f * std::min({half.x, half.y, half.z}));
    // The box left inside once the cuts are made; every face, edge and corner is this box's own
    // face, edge or corner pushed out by b along the normals it touches.
    const Vec3 inner{half.x - b, half.y - b, half.z - b};
    auto corner = [&](float sx, float sy, float sz) { return Vec3{sx * inner.x, sy * inner.y, sz * inner.z}; };
    MeshData m;

    for (int a = 0; a < 3; ++a) {
        for (float s : {-1.0f, 1.0f}) {
            const int ua = (a + 1) % 3, va = (a + 2) % 3;
            const Vec3 n = unitAxis(a, s);
            const Vec3 c = n * axis(half, a);
            const Vec3 u = unitAxis(ua, axis(inner, ua)), v = unitAxis(va, axis(inner, va));
            addFacing(m, {c - u - v, c + u - v, c + u + v, c - u + v}, n);
        }
    }
    if (b <= 0.0f) return m;

    for (int t = 0; t < 3; ++t) {
        const int a1 = (t + 1) % 3, a2 = (t + 2) % 3;
        for (float s1 : {-1.0f, 1.0f}) {
            for (float s2 : {-1.0f, 1.0f}) {
                const Vec3 n1 = unitAxis(a1, s1), n2 = unitAxis(a2, s2);
                const Vec3 side = n1 * axis(inner, a1) + n2 * axis(inner, a2);
                const Vec3 e0 = side - unitAxis(t, axis(inner, t)), e1 = side + unitAxis(t, axis(inner, t));
                addFacing(m, {e0 + n1 * b, e1 + n1 * b, e1 + n2 * b, e0 + n2 * b}, (n1 + n2).normalized());
            }
        }
    }

    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                const Vec3 c = corner(sx, sy, sz);
                addFacing(m, {c + Vec3{sx * b, 0, 0}, c + Vec3{0, sy * b, 0}, c + Vec3{0, 0, sz * b}},
                          Vec3{sx, sy, sz}.normalized());
            }
        }
    }
    return m;
}

}  // namespace mc
