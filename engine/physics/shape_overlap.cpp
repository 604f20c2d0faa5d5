/*
 * Decides whether two placed shapes share volume, working mostly in squared distances.
 * shapesOverlap picks the test by kind: round shapes are reduced to a core segment plus a radius
 * and compared by the distance between cores, a round shape against a box searches along its core
 * for a point nearer to the box than the radius, and two boxes go through separating axes. The
 * comparisons are strict, so shapes that only touch do not overlap. Nothing is kept between calls.
 */
#include "engine/physics/shape_overlap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mc {
namespace {

using Kind = ShapeVolume::Kind;

struct Segment {
    Vec3 from;
    Vec3 to;
};

// A sphere is a capsule with no length, so the round shapes share one path.
Segment coreOf(const ShapeVolume& s) {
    // The core runs along the local y axis: an upright capsule at the origin with halfSegment 0.5
    // gets y -0.5 to 0.5. A sphere gets two equal end points.
    Vec3 half = s.kind == Kind::Capsule ? s.axes[1] * s.halfSegment : Vec3{};
    return {s.centre - half, s.centre + half};
}

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

float pointSegmentDistanceSq(Vec3 p, const Segment& s) {
    Vec3 d = s.to - s.from;
    float lengthSq = dot(d, d);
    // A segment without length keeps t at 0, which avoids dividing by zero and measures to its
    // single point.
    float t = lengthSq > 0.0f ? clamp01(dot(p - s.from, d) / lengthSq) : 0.0f;
    Vec3 offset = p - (s.from + d * t);
    return dot(offset, offset);
}

// Closest points of two segments (clamped parameters, parallel segments handled).
float segmentSegmentDistanceSq(const Segment& s1, const Segment& s2) {
    Vec3 d1 = s1.to - s1.from, d2 = s2.to - s2.from, r = s1.from - s2.from;
    float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= 1e-12f && e <= 1e-12f) {
        return dot(r, r);
    }
    if (a <= 1e-12f) {
        t = clamp01(f / e);
    } else {
        float c = dot(d1, r);
        if (e <= 1e-12f) {
            s = clamp01(-c / a);
        } else {
            float b = dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments make denom vanish, so s starts at 0 and t is derived from it. The
            // threshold scales with a * e so that it tests the angle, not the lengths.
            s = denom > 1e-12f * a * e ? clamp01((b * f - c * e) / denom) : 0.0f;
            // This t is best for the chosen s on the endless second line. If it falls outside 0..1
            // it is moved to that end, and s must be solved again for the end point or the two
            // points would not be the closest.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = clamp01((b - c) / a);
            }
        }
    }
    Vec3 offset = (s1.from + d1 * s) - (s2.from + d2 * t);
    return dot(offset, offset);
}

float pointBoxDistanceSq(Vec3 p, const ShapeVolume& box) {
    Vec3 local = p - box.centre;
    const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Only the part beyond each face counts, so a point inside the box gives 0. With half
        // extents of 1, a point 3 along x and 2 along y gives 4 + 1 = 5.
        float along = std::fabs(dot(local, box.axes[i]));
        if (along > half[i]) sum += (along - half[i]) * (along - half[i]);
    }
    return sum;
}

// The squared distance from a point moving along the segment to the box is convex in the
// segment's parameter, so a golden-section search finds its least value; 24 rounds narrow a
// 2 m segment to 0.02 mm.
bool segmentNearBox(const Segment& s, const ShapeVolume& box, float radius) {
    float limit = radius * radius;
    auto at = [&](float t) { return pointBoxDistanceSq(s.from + (s.to - s.from) * t, box); };
    // The search below samples only inside the segment, so both ends are tested here. A sphere's
    // core is one point and needs no more than the first test.
    if (at(0.0f) < limit) return true;
    if (s.from == s.to) return false;
    if (at(1.0f) < limit) return true;
    constexpr float kRatio = 0.618034f;
    float lo = 0.0f, hi = 1.0f;
    float m1 = hi - kRatio * (hi - lo), m2 = lo + kRatio * (hi - lo);
    float f1 = at(m1), f2 = at(m2);
    for (int i = 0; i < 24; ++i) {
        if (f1 < limit || f2 < limit) return true;
        // The least value cannot lie beyond the worse sample, so that end moves in. The ratio lets
        // the other sample be reused: m1 0.382 and m2 0.618 become m1 0.236 and m2 0.382, at the
        // cost of one new evaluation.
        if (f1 < f2) {
            hi = m2;
            m2 = m1;
            f2 = f1;
            m1 = hi - kRatio * (hi - lo);
            f1 = at(m1);
        } else {
            lo = m1;
            m1 = m2;
            f1 = f2;
            m2 = lo + kRatio * (hi - lo);
            f2 = at(m2);
        }
    }
    return f1 < limit || f2 < limit;
}

// Separating axes: the six face normals, then the nine edge crossings that are not degenerate
// (parallel edges add nothing the face normals have not tested).
bool boxesOverlap(const ShapeVolume& a, const ShapeVolume& b) {
    const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    Vec3 between = b.centre - a.centre;
    auto separates = [&](Vec3 axis) {
        // Each box's reach along the axis is the sum of its projected half extents. The axis need
        // not be unit length, since both sides of the comparison scale with it. Two boxes of half
        // extent 1 with centres 2 apart along x give 2 >= 2 and count as separate.
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += ha[i] * std::fabs(dot(a.axes[i], axis));
            rb += hb[i] * std::fabs(dot(b.axes[i], axis));
        }
        return std::fabs(dot(between, axis)) >= ra + rb;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vec3 axis = cross(a.axes[i], b.axes[j]);
            // A crossing of nearly parallel edges is close to zero, and a zero axis would compare
            // 0 >= 0 and wrongly report a gap.
            if (dot(axis, axis) < 1e-6f) continue;
            if (separates(axis)) return false;
        }
    }
    return true;
}

}  // namespace

bool shapesOverlap(const ShapeVolume& a, const ShapeVolume& b) {
    if (a.kind == Kind::Box && b.kind == Kind::Box) return boxesOverlap(a, b);
    // Swapping puts the round shape first; two boxes were handled above, so this recurses only
    // once.
    if (a.kind == Kind::Box) return shapesOverlap(b, a);
    if (b.kind == Kind::Box) return segmentNearBox(coreOf(a), b, a.radius);
    float reach = a.radius + b.radius;
    Segment sa = coreOf(a), sb = coreOf(b);
    if (a.kind == Kind::Sphere) return pointSegmentDistanceSq(sa.from, sb) < reach * reach;
    if (b.kind == Kind::Sphere) return pointSegmentDistanceSq(sb.from, sa) < reach * reach;
    return segmentSegmentDistanceSq(sa, sb) < reach * reach;
}

}  // namespace mc
