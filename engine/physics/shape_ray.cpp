/*
 * Finds where a unit-length ray first enters a box, sphere or capsule centred on the origin, and
 * the outward normal there. rayBox narrows an interval of entry and exit distances one axis at a
 * time, while raySphere and rayCapsule solve quadratics and share sphereEntry. A miss, a hit
 * beyond maxDistance and a start inside the shape all give an empty result.
 */
#include "engine/physics/shape_ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mc {
namespace {

float component(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Entry distance into a sphere at `centre`, or nothing; the caller has checked the origin is outside.
std::optional<float> sphereEntry(Vec3 origin, Vec3 direction, Vec3 centre, float radius) {
    Vec3 o = origin - centre;
    // With a unit direction the quadratic is t*t + 2bt + c = 0, and its smaller root is the entry.
    // From z = -5 along +z at radius 1: b = -5, c = 24, disc = 1, so t = 4.
    float b = dot(o, direction);
    float c = dot(o, o) - radius * radius;
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f) return std::nullopt;
    return t;
}

}  // namespace

std::optional<ShapeRayHit> rayBox(Vec3 origin, Vec3 direction, float maxDistance, Vec3 halfExtents) {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float o = component(origin, axis);
        float d = component(direction, axis);
        float h = component(halfExtents, axis);
        // A ray parallel to these two faces never crosses them, so it misses unless it starts
        // between them; dividing by d would be meaningless.
        if (std::fabs(d) < 1e-12f) {
            if (o < -h || o > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - o) / d;
        float t1 = (h - o) / d;
        float sign = -1.0f;  // entering through the -h face
        // Travelling towards negative values meets the +h face first, so the distances and the
        // normal's sign swap.
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The ray is inside the box only once it is between all three pairs of faces, so the
        // latest entry counts and its axis gives the normal.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means the origin is inside the box or the box is behind it.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return std::nullopt;
    Vec3 normal;
    (enterAxis == 0 ? normal.x : enterAxis == 1 ? normal.y : normal.z) = enterSign;
    return ShapeRayHit{enter, normal};
}

std::optional<ShapeRayHit> raySphere(Vec3 origin, Vec3 direction, float maxDistance, float radius) {
    // Starting exactly on the surface counts as inside.
    if (dot(origin, origin) <= radius * radius) return std::nullopt;
    std::optional<float> t = sphereEntry(origin, direction, {}, radius);
    if (!t || *t > maxDistance) return std::nullopt;
    return ShapeRayHit{*t, (origin + direction * *t) / radius};
}

std::optional<ShapeRayHit> rayCapsule(Vec3 origin, Vec3 direction, float maxDistance, float radius, float halfSegment) {
    // The nearest point of the core segment tells whether the origin is inside the capsule, caps
    // included.
    Vec3 axisPoint{0.0f, std::clamp(origin.y, -halfSegment, halfSegment), 0.0f};
    if ((origin - axisPoint).lengthSquared() <= radius * radius) return std::nullopt;

    std::optional<ShapeRayHit> best;
    auto consider = [&](float t, Vec3 normal) {
        if (t >= 0.0f && t <= maxDistance && (!best || t < best->distance)) best = ShapeRayHit{t, normal};
    };
    // The side: an infinite cylinder around y, kept between the cap centres.
    float a = direction.x * direction.x + direction.z * direction.z;
    // A ray along y cannot enter through the side, and a would be a zero divisor below.
    if (a > 1e-12f) {
        float b = origin.x * direction.x + origin.z * direction.z;
        float c = origin.x * origin.x + origin.z * origin.z - radius * radius;
        float disc = b * b - a * c;
        if (disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            Vec3 p = origin + direction * t;
            // Past the cap centres the cylinder is not part of the capsule, and the caps decide
            // instead.
            if (std::fabs(p.y) <= halfSegment) consider(t, Vec3{p.x, 0.0f, p.z} / radius);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        Vec3 centre{0.0f, side * halfSegment, 0.0f};
        if (std::optional<float> t = sphereEntry(origin, direction, centre, radius)) {
            Vec3 p = origin + direction * *t;
            // Only the outer half of each cap sphere is surface; the inner half lies within the
            // capsule.
            if (side * (p.y - centre.y) >= 0.0f) consider(*t, (p - centre) / radius);
        }
    }
    return best;
}

}  // namespace mc
