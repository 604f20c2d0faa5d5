/*
 * Builds a coloured, skinned triangle mesh from a body description and a seed. The varied
 * description gives a skeleton, the skeleton places capsules and ellipsoids, and these merge into
 * one distance field that is negative inside the body. The field is sampled on a grid, and surface
 * nets turn its zero level into vertices and quads. Each vertex then goes back to the same shapes
 * for its normal, bone weights and colour, so shapes, skeleton and painting must all come from the
 * one varied description. Texture coordinates come last, because they need the strongest bone that
 * the weighting found.
 */
#include "engine/art/body_mesh.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mc {

namespace {

enum class ShapeKind : std::uint8_t { Capsule, Ellipsoid };
// What a shape is part of, beyond the flesh of its bone.
enum class ShapeCover : std::uint8_t { Flesh, Helmet, Cap, Vest };

// One primitive of the body, with `kind` deciding which of the size fields count. An ellipsoid
// needs radii above zero, since the distance divides by them.
struct Shape {
    ShapeKind kind = ShapeKind::Capsule;
    Vec3 a, b;             // capsule ends; a is an ellipsoid's centre
    float r0 = 0, r1 = 0;  // capsule radius at a and at b
    Vec3 radii;            // ellipsoid
    Bone bone = Bone::Hips;
    ShapeCover cover = ShapeCover::Flesh;
    Color color;  // of a cover

    // Negative inside, zero on the surface, positive outside.
    float distance(Vec3 p) const {
        if (kind == ShapeKind::Capsule) {
            Vec3 ab = b - a;
            // The nearest point on the segment, as a share from a to b. The small floor avoids
            // dividing by zero when both ends coincide, which leaves a sphere of radius r0.
            float t = std::clamp(dot(p - a, ab) / std::max(ab.lengthSquared(), 1e-12f), 0.0f, 1.0f);
            // The radius runs linearly between the ends: with r0 0.03, r1 0.02 and t 0.5 it is
            // 0.025, so a point 0.04 from the axis is 0.015 outside.
            return (p - (a + ab * t)).length() - (r0 + (r1 - r0) * t);
        }
        // The usual bound for an ellipsoid: exact on the surface, close enough near it.
        Vec3 q = p - a;
        Vec3 s{q.x / radii.x, q.y / radii.y, q.z / radii.z};
        Vec3 s2{s.x / radii.x, s.y / radii.y, s.z / radii.z};
        float k0 = s.length();
        float k1 = s2.length();
        // For a sphere of radius 2 and a point 3 from its centre, k0 is 1.5 and k1 is 0.75, giving
        // 1.5 * 0.5 / 0.75 = 1. At the centre both are zero, so the smallest radius stands in as
        // the depth.
        return k1 > 1e-9f ? k0 * (k0 - 1.0f) / k1 : -std::min({radii.x, radii.y, radii.z});
    }
    // Widens the box to hold this shape. For a capsule the boxes of its two end spheres are
    // enough, since the tapered part between them lies within their union's bounds.
    void grow(Vec3& lo, Vec3& hi) const {
        auto add = [&](Vec3 c, Vec3 r) {
            lo = {std::min(lo.x, c.x - r.x), std::min(lo.y, c.y - r.y), std::min(lo.z, c.z - r.z)};
            hi = {std::max(hi.x, c.x + r.x), std::max(hi.y, c.y + r.y), std::max(hi.z, c.z + r.z)};
        };
        if (kind == ShapeKind::Capsule) {
            add(a, {r0, r0, r0});
            add(b, {r1, r1, r1});
        } else {
            add(a, radii);
        }
    }
};

// Equals the plain minimum once a and b differ by k or more, and dips below it by up to k/4 when
// they are equal: 0.02 and 0.02 with k 0.06 give 0.005. k must be above zero.
float smoothMin(float a, float b, float k) {
    float h = std::max(k - std::abs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

// Value noise in 0..1, hashed from the lattice and the body's seed.
float hashLattice(int x, int y, int z, std::uint32_t seed) {
    std::uint32_t h = seed;
    // The casts to unsigned make negative lattice coordinates wrap in a defined way, so the hash
    // works on both sides of the origin.
    h ^= static_cast<std::uint32_t>(x) * 0x8da6b343u;
    h ^= static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= static_cast<std::uint32_t>(z) * 0xcb1ab31fu;
    h = (h ^ (h >> 16)) * 0x7feb352du;
    h = (h ^ (h >> 15)) * 0x846ca68bu;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the result covers 0 to 1 with both ends possible.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffffu);
}

float noise(Vec3 p, std::uint32_t seed) {
    // Rounding down, not toward zero, keeps the fractions in 0..1 for negative coordinates too.
    int ix = static_cast<int>(std::floor(p.x)), iy = static_cast<int>(std::floor(p.y)),
        iz = static_cast<int>(std::floor(p.z));
    float fx = p.x - ix, fy = p.y - iy, fz = p.z - iz;
    // Eases the fraction so the slope is zero at lattice planes and no creases show there: 0.25
    // becomes 0.15625, while 0, 0.5 and 1 stay put.
    auto fade = [](float t) { return t * t * (3.0f - 2.0f * t); };
    fx = fade(fx);
    fy = fade(fy);
    fz = fade(fz);
    float v[2][2][2];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int c = 0; c < 2; ++c) v[a][b][c] = hashLattice(ix + a, iy + b, iz + c, seed);
    auto l = [](float a, float b, float t) { return a + (b - a) * t; };
    return l(l(l(v[0][0][0], v[1][0][0], fx), l(v[0][1][0], v[1][1][0], fx), fy),
             l(l(v[0][0][1], v[1][0][1], fx), l(v[0][1][1], v[1][1][1], fx), fy), fz);
}

// The alpha of both inputs is dropped and the result is opaque.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

constexpr Color kBlood{0.32f, 0.03f, 0.03f, 1.0f};
constexpr Color kBoneColor{0.82f, 0.77f, 0.66f, 1.0f};
constexpr Color kRotten{0.42f, 0.47f, 0.36f, 1.0f};

Bone sided(int side, Bone left, Bone right) { return side == 0 ? left : right; }

// The shapes of one body, and which clothes cover each bone.
struct BodyShapes {
    std::vector<Shape> shapes;
    std::vector<Shape> cuts;                // taken away from the flesh (the opened chest)
    std::array<int, kBoneCount> coveredBy;  // index into the description's clothes, or -1
    // `stump` is set only when an arm is missing, so check the damage before reading it. The jaw
    // centre and chest front are set for every body.
    Vec3 headCentre, headRadii, jawCentre, stump, chestFront;
    float blend = 0.0f;
};

// Expects the skeleton built from this same description. Sizes are mostly fractions of the height,
// so the clothes' thickness is gathered first and the shapes are added after it.
BodyShapes buildShapes(const BodyDescription& d, const Skeleton& s) {
    BodyShapes out;
    out.coveredBy.fill(-1);
    const float h = d.proportions.height;
    // Build 0 gives a girth factor of 0.85, 0.5 gives 1.025 and 1 gives 1.2.
    const float f = 0.85f + 0.35f * d.build;
    const float hd = d.proportions.head;
    out.blend = 0.035f * h;

    // Clothes thicken what they cover a little, a jacket more than a shirt.
    std::array<float, kBoneCount> thick{};
    // A later layer takes over the colour of a bone, but thicknesses add up. A shirt under a
    // jacket on a 1.75 m body adds (0.003 + 0.008) * 1.75, about 19 mm, and the jacket is what
    // shows.
    auto cover = [&](Bone b, int layer, float t) {
        out.coveredBy[static_cast<size_t>(b)] = layer;
        thick[static_cast<size_t>(b)] += t * h;
    };
    for (int i = 0; i < static_cast<int>(d.clothes.size()); ++i) {
        const ClothingLayer& c = d.clothes[static_cast<size_t>(i)];
        const float t = c.kind == ClothingKind::Jacket ? 0.008f : 0.003f;
        switch (c.kind) {
            case ClothingKind::Shirt:
            case ClothingKind::Jacket:
                for (Bone b :
                     {Bone::Spine, Bone::Chest, Bone::ShoulderL, Bone::ShoulderR, Bone::UpperArmL, Bone::UpperArmR})
                    cover(b, i, t);
                if (c.longSleeves)
                    for (Bone b : {Bone::LowerArmL, Bone::LowerArmR}) cover(b, i, t);
                break;
            case ClothingKind::Trousers:
                for (Bone b : {Bone::Hips, Bone::UpperLegL, Bone::UpperLegR, Bone::LowerLegL, Bone::LowerLegR})
                    cover(b, i, t);
                break;
            case ClothingKind::Shoes:
                for (Bone b : {Bone::FootL, Bone::FootR}) cover(b, i, 0.006f);
                break;
            // Caps, helmets and vests claim no bone here; they become shapes of their own further
            // down.
            default:
                break;
        }
    }
    auto th = [&](Bone b) { return thick[static_cast<size_t>(b)]; };
    // Adds the bone's clothing thickness to both radii, so it must run after the loop over the
    // clothes.
    auto capsule = [&](Bone bone, Vec3 a, Vec3 b, float r0, float r1) {
        Shape sh;
        sh.kind = ShapeKind::Capsule;
        sh.a = a;
        sh.b = b;
        sh.r0 = r0 + th(bone);
        sh.r1 = r1 + th(bone);
        sh.bone = bone;
        out.shapes.push_back(sh);
    };
    auto ellipsoid = [&](Bone bone, Vec3 c, Vec3 r, ShapeCover cov = ShapeCover::Flesh, Color color = {}) {
        Shape sh;
        sh.kind = ShapeKind::Ellipsoid;
        sh.a = c;
        // A cover is given at its final size, so the thickness of clothes on the same bone is not
        // added to it.
        float t = cov == ShapeCover::Flesh ? th(bone) : 0.0f;
        sh.radii = {r.x + t, r.y + t, r.z + t};
        sh.bone = bone;
        sh.cover = cov;
        sh.color = color;
        out.shapes.push_back(sh);
    };

    const Vec3 hips = s.jointOf(Bone::Hips), spine = s.jointOf(Bone::Spine), chest = s.jointOf(Bone::Chest);
    const Vec3 neck = s.jointOf(Bone::Neck), head = s.jointOf(Bone::Head);
    const float sh = d.proportions.shoulders, hp = d.proportions.hips;
    ellipsoid(Bone::Hips, hips + Vec3{0.0f, -0.015f * h, -0.004f * h}, Vec3{0.092f * hp, 0.062f, 0.064f} * (h * f));
    // The belly both moves this shape forward along z and deepens it: its depth factor grows from
    // 0.056 at belly 0 to 0.091 at belly 1.
    ellipsoid(Bone::Spine, spine + Vec3{0.0f, 0.0f, (0.004f + 0.02f * d.belly) * h},
              Vec3{0.082f * f, 0.075f, (0.056f + 0.035f * d.belly) * f} * h);
    ellipsoid(Bone::Chest, chest + Vec3{0.0f, 0.045f * h, 0.0f}, Vec3{0.098f * sh * f, 0.09f, 0.062f * f} * h);
    capsule(Bone::Neck, neck, head + Vec3{0.0f, 0.02f * h, 0.0f}, 0.033f * h * f, 0.03f * h);

    out.headCentre = head + Vec3{0.0f, 0.066f * h * hd, 0.006f * h};
    out.headRadii = Vec3{0.047f, 0.064f, 0.055f} * (h * hd);
    ellipsoid(Bone::Head, out.headCentre, out.headRadii);
    // Kept even when the jaw is gone, because painting finds the wound by its distance from this
    // point.
    out.jawCentre = head + Vec3{0.0f, 0.028f * h * hd, 0.027f * h * hd};
    if (!d.damage.jaw) ellipsoid(Bone::Head, out.jawCentre, Vec3{0.036f, 0.028f, 0.034f} * (h * hd));
    ellipsoid(Bone::Head, out.headCentre + Vec3{0.0f, -0.008f, 0.052f} * (h * hd),
              Vec3{0.008f, 0.014f, 0.012f} * (h * hd));

    for (int side = 0; side < 2; ++side) {
        const Bone clav = sided(side, Bone::ShoulderL, Bone::ShoulderR);
        const Bone upper = sided(side, Bone::UpperArmL, Bone::UpperArmR);
        const Bone lower = sided(side, Bone::LowerArmL, Bone::LowerArmR);
        const Bone hand = sided(side, Bone::HandL, Bone::HandR);
        const bool missing =
            (side == 0 && d.damage.arm == MissingArm::Left) || (side == 1 && d.damage.arm == MissingArm::Right);
        capsule(clav, s.jointOf(clav), s.tipOf(clav), 0.03f * h * f, 0.034f * h * f);
        if (missing) {
            // The arm ends 55 percent of the way down the upper arm. The lower arm and hand get no
            // shapes, and so no vertex is weighted to them.
            out.stump = lerp(s.jointOf(upper), s.tipOf(upper), 0.55f);
            capsule(upper, s.jointOf(upper), out.stump, 0.029f * h * f, 0.026f * h * f);
        } else {
            capsule(upper, s.jointOf(upper), s.tipOf(upper), 0.029f * h * f, 0.023f * h * f);
            capsule(lower, s.jointOf(lower), s.tipOf(lower), 0.023f * h * f, 0.017f * h);
            capsule(hand, s.jointOf(hand), lerp(s.jointOf(hand), s.tipOf(hand), 0.7f), 0.016f * h, 0.014f * h);
        }
        const Bone upperLeg = sided(side, Bone::UpperLegL, Bone::UpperLegR);
        const Bone lowerLeg = sided(side, Bone::LowerLegL, Bone::LowerLegR);
        const Bone foot = sided(side, Bone::FootL, Bone::FootR);
        capsule(upperLeg, s.jointOf(upperLeg), s.tipOf(upperLeg), 0.05f * h * f, 0.034f * h * f);
        capsule(lowerLeg, s.jointOf(lowerLeg), s.tipOf(lowerLeg), 0.034f * h * f, 0.022f * h);
        const Vec3 ankle = s.jointOf(foot);
        // Shoe thickness raises the foot's axis by as much as it enlarges its radius, so the
        // lowest point stays at the same height with or without shoes.
        const float footR = 0.024f * h;
        // The sole rests on the floor; shoes add their thickness upwards.
        const float soleY = footR + th(foot);
        capsule(foot, Vec3{ankle.x, soleY + 0.004f * h, ankle.z - 0.025f * h},
                Vec3{ankle.x, soleY, s.tipOf(foot).z - footR}, footR, footR * 0.9f);
    }

    for (const ClothingLayer& c : d.clothes) {
        // The covers are sized from the head's own radii, so they follow its proportions and the
        // seed's variation.
        if (c.kind == ClothingKind::Helmet) {
            ellipsoid(Bone::Head, out.headCentre + Vec3{0.0f, 0.03f * h * hd, -0.003f * h},
                      Vec3{out.headRadii.x * 1.16f, out.headRadii.y * 0.74f, out.headRadii.z * 1.14f},
                      ShapeCover::Helmet, c.color);
        } else if (c.kind == ClothingKind::Cap) {
            ellipsoid(Bone::Head, out.headCentre + Vec3{0.0f, 0.036f * h * hd, -0.002f * h},
                      Vec3{out.headRadii.x * 1.07f, out.headRadii.y * 0.55f, out.headRadii.z * 1.07f}, ShapeCover::Cap,
                      c.color);
            // A wide, flat ellipsoid set forward of the head makes the peak of the cap.
            ellipsoid(Bone::Head, out.headCentre + Vec3{0.0f, 0.028f * h * hd, 0.05f * h * hd},
                      Vec3{0.04f, 0.006f, 0.03f} * (h * hd), ShapeCover::Cap, c.color);
        } else if (c.kind == ClothingKind::Vest) {
            ellipsoid(Bone::Chest, chest + Vec3{0.0f, 0.035f * h, 0.0f}, Vec3{0.106f * sh * f, 0.095f, 0.075f * f} * h,
                      ShapeCover::Vest, c.color);
        }
    }

    out.chestFront = chest + Vec3{0.0f, 0.04f * h, 0.062f * f * h};
    if (d.damage.ribs) {
        Shape cut;
        cut.kind = ShapeKind::Ellipsoid;
        // The cut's centre lies 0.012 h in front of the chest point and its depth radius is 0.022
        // h, so it reaches 0.01 h behind that point, 17.5 mm on a 1.75 m body.
        cut.a = out.chestFront + Vec3{0.0f, 0.0f, 0.012f * h};
        cut.radii = Vec3{0.05f, 0.055f, 0.022f} * h;
        cut.bone = Bone::Chest;
        out.cuts.push_back(cut);
    }
    return out;
}

// Keeps only a reference, so the shapes must outlive the field.
struct Field {
    const BodyShapes& body;
    // Blends the shapes in list order and then removes the cuts. `nearest` receives the index of
    // the shape with the smallest unblended distance, the earlier one on a tie, and is left
    // untouched if there are no shapes.
    float value(Vec3 p, int* nearest = nullptr) const {
        float d = std::numeric_limits<float>::max();
        float best = d;
        for (size_t i = 0; i < body.shapes.size(); ++i) {
            float ds = body.shapes[i].distance(p);
            d = i == 0 ? ds : smoothMin(d, ds, body.blend);
            if (ds < best) {
                best = ds;
                if (nearest) *nearest = static_cast<int>(i);
            }
        }
        // Inside a cut its distance is negative, so the negated value is positive and the maximum
        // turns that flesh into outside. `nearest` is unaffected: the wall of the opening still
        // belongs to the shape it was cut from.
        for (const Shape& c : body.cuts) d = std::max(d, -c.distance(p));
        return d;
    }
    // Central differences along each axis. The usual division by twice the step is left out
    // because normalizing cancels it. The field grows outwards, so the result points out of the
    // body. Each call runs through all shapes six times.
    Vec3 gradient(Vec3 p, float e) const {
        Vec3 g{value(p + Vec3{e, 0, 0}) - value(p - Vec3{e, 0, 0}), value(p + Vec3{0, e, 0}) - value(p - Vec3{0, e, 0}),
               value(p + Vec3{0, 0, e}) - value(p - Vec3{0, 0, e})};
        return g.normalized();
    }
};

// Weights from how near each bone's flesh is: a vertex follows the bones it lies on, blended
// across the joints where the shapes blend.
void bindToBones(BodyVertex& v, const BodyShapes& body, float falloff) {
    // Bones without any shape keep the largest float and get weight zero below, such as the
    // forearm of a missing arm.
    std::array<float, kBoneCount> nearest;
    nearest.fill(std::numeric_limits<float>::max());
    for (const Shape& s : body.shapes) {
        auto& n = nearest[static_cast<size_t>(s.bone)];
        n = std::min(n, s.distance(v.position));
    }
    const float closest = *std::min_element(nearest.begin(), nearest.end());
    std::array<std::pair<float, int>, kBoneCount> ranked;
    for (size_t b = 0; b < kBoneCount; ++b) {
        // The closest bone gets exactly 1, so the sum below cannot be zero. A bone one falloff
        // farther away gets about 0.37, and at nearly four falloffs the weight drops under the
        // 0.02 cutoff.
        float w = nearest[b] == std::numeric_limits<float>::max() ? 0.0f : std::exp(-(nearest[b] - closest) / falloff);
        ranked[b] = {w, static_cast<int>(b)};
    }
    // Only the leading entries are put in order, strongest first. The texture coordinates rely on
    // slot 0 holding the main bone.
    std::partial_sort(ranked.begin(), ranked.begin() + kBodyWeightsPerVertex, ranked.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    float sum = 0.0f;
    for (int i = 0; i < kBodyWeightsPerVertex; ++i) {
        // A weight too small to see only costs the skinning a fetch.
        if (ranked[static_cast<size_t>(i)].first < 0.02f) ranked[static_cast<size_t>(i)].first = 0.0f;
        sum += ranked[static_cast<size_t>(i)].first;
    }
    for (int i = 0; i < kBodyWeightsPerVertex; ++i) {
        v.bones[static_cast<size_t>(i)] = static_cast<std::uint8_t>(ranked[static_cast<size_t>(i)].second);
        // Scales the weights to add up to 1: raw weights of 1 and 0.25 become 0.8 and 0.2. Slots
        // with weight zero still hold a valid bone index.
        v.weights[static_cast<size_t>(i)] = ranked[static_cast<size_t>(i)].first / sum;
    }
}

// Paints in steps, each replacing region and colour from the ones before: cloth or skin, hair,
// blood, ribs, jaw, stump. Reordering them changes which one shows where they overlap. The
// different seed offsets keep the noise patterns from coinciding.
void paint(BodyVertex& v, const Shape& near, const BodyDescription& d, const BodyShapes& body, std::uint32_t seed,
           float h) {
    const Vec3 p = v.position;
    // At a height of 0.875 the scale is 2, so the patches are half as large in metres and keep
    // their proportion to the body.
    const float scale = 1.75f / h;  // damage patterns keep their size on a child
    if (near.cover != ShapeCover::Flesh) {
        v.region = BodyRegion::Cloth;
        v.color = near.color;
    } else if (int layer = body.coveredBy[static_cast<size_t>(near.bone)];
               layer >= 0 && noise(p * (9.0f * scale), seed + 11u) >= d.damage.torn * 0.85f) {
        v.region = BodyRegion::Cloth;
        v.color = d.clothes[static_cast<size_t>(layer)].color;
    } else {
        v.region = BodyRegion::Skin;
        // The noise varies the rot between half and full strength: a rot of 0.8 gives 0.4 to 0.8
        // across the skin.
        float rot = d.damage.rot * (0.5f + 0.5f * noise(p * (5.0f * scale), seed + 23u));
        v.color = mix(d.skin, kRotten, rot);
    }
    if (near.bone == Bone::Head && near.cover == ShapeCover::Flesh && d.hairAmount > 0.0f) {
        Vec3 q = p - body.headCentre;
        bool face = q.z > 0.45f * body.headRadii.z && q.y < 0.55f * body.headRadii.y;
        // More hair lowers the hairline: at amount 1 it lies 0.15 head radii below the centre, at
        // 0.1 it lies 0.3 above.
        float line = (0.35f - 0.5f * d.hairAmount) * body.headRadii.y;
        if (!face && q.y > line && q.z > -1.1f * body.headRadii.z) {
            v.region = BodyRegion::Hair;
            v.color = d.hair;
        }
    }
    // Even at blood 1 only places with noise below 0.55 are covered.
    if (d.damage.blood > 0.0f && noise(p * (6.0f * scale), seed + 37u) < d.damage.blood * 0.55f) {
        v.region = BodyRegion::Blood;
        // Up to 15 percent of the colour already painted shows through, so this has to come after
        // cloth, skin and hair.
        v.color = mix(kBlood, v.color, 0.15f * noise(p * 20.0f, seed + 41u));
    }
    if (d.damage.ribs) {
        Vec3 q = p - body.chestFront;
        if (std::abs(q.x) < 0.055f * h && std::abs(q.y) < 0.06f * h && q.z > -0.03f * h) {
            // The sine makes stripes that repeat every 0.024 h, 42 mm on a 1.75 m body. A strip
            // 0.008 h to either side of the middle stays blood.
            bool rib = std::sin(q.y * 2.0f * kPi / (0.024f * h)) > 0.1f && std::abs(q.x) > 0.008f * h;
            v.region = rib ? BodyRegion::Bone : BodyRegion::Blood;
            v.color = rib ? kBoneColor : kBlood;
        }
    }
    if (d.damage.jaw && distance(p, body.jawCentre) < 0.045f * h) {
        bool teeth = p.y > body.jawCentre.y + 0.012f * h && p.z > body.jawCentre.z + 0.01f * h;
        v.region = teeth ? BodyRegion::Bone : BodyRegion::Blood;
        v.color = teeth ? kBoneColor : kBlood;
    }
    if (d.damage.arm != MissingArm::None) {
        float r = distance(p, body.stump);
        if (r < 0.045f * h) {
            // On a 1.75 m body the bone colour reaches 49 mm from the stump's centre and blood
            // continues to about 79 mm.
            v.region = r < 0.028f * h ? BodyRegion::Bone : BodyRegion::Blood;
            v.color = v.region == BodyRegion::Bone ? kBoneColor : kBlood;
        }
    }
}

// Unrolls the surface around a bone: the first coordinate is the arc length around its axis, the
// second the distance along it, both in world units, so a texture keeps its scale on thick and
// thin limbs.
Vec2 surfaceCoordinates(Vec3 p, Bone bone, const Skeleton& s) {
    Vec3 a = s.jointOf(bone);
    Vec3 axis = (s.tipOf(bone) - a).normalized();
    // For a nearly vertical bone the cross product with the up vector would be close to zero and
    // have no reliable direction, so the x axis serves instead.
    Vec3 side = std::abs(axis.y) < 0.9f ? cross(axis, Vec3{0, 1, 0}).normalized() : Vec3{1, 0, 0};
    Vec3 up = cross(side, axis);
    Vec3 q = p - a;
    float along = dot(q, axis);
    Vec3 radial = q - axis * along;
    float angle = std::atan2(dot(radial, up), dot(radial, side));
    // A quarter turn at a radius of 0.04 gives about 0.063.
    return {angle * radial.length(), along};
}

}  // namespace

// The default also takes blood, which therefore differs from skin by vertex colour and not by
// material. The views point at string literals and stay valid.
std::string_view regionMaterialName(BodyRegion r) {
    switch (r) {
        case BodyRegion::Cloth:
        case BodyRegion::Hair:
            return "cloth";
        case BodyRegion::Bone:
            return "plaster";
        default:
            return "skin";
    }
}

// `cellMetres` is the cell size for a body 1.75 m tall and scales with the height, so small bodies
// get about as many cells as tall ones. It must be above zero, and halving it takes roughly eight
// times the samples.
BodyMesh generateBody(const BodyDescription& base, std::uint32_t seed, float cellMetres) {
    const BodyDescription d = variedDescription(base, seed);
    BodyMesh mesh;
    mesh.skeleton = buildSkeleton(d.proportions);
    const BodyShapes body = buildShapes(d, mesh.skeleton);
    const Field field{body};
    const float h = d.proportions.height;

    // The box starts inside out so that the first shape sets both corners.
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Shape& s : body.shapes) s.grow(lo, hi);
    // The grid's rim lies outside every shape, blending included, so the surface closes.
    const float cell = cellMetres * h / 1.75f;
    // Blending swells the surface past its shapes by at most a quarter of the blend width.
    const float swell = body.blend * 0.25f;
    mesh.boundsMin = lo - Vec3{swell, swell, swell};
    mesh.boundsMax = hi + Vec3{swell, swell, swell};
    const float pad = 2.0f * cell + swell;
    lo = lo - Vec3{pad, pad, pad};
    hi = hi + Vec3{pad, pad, pad};
    // The extra one turns a count of cells into a count of sample points: a span of 0.10 with
    // cells of 0.03 needs 4 cells and 5 points.
    const int nx = static_cast<int>(std::ceil((hi.x - lo.x) / cell)) + 1;
    const int ny = static_cast<int>(std::ceil((hi.y - lo.y) / cell)) + 1;
    const int nz = static_cast<int>(std::ceil((hi.z - lo.z) / cell)) + 1;
    // x runs fastest, then y, then z. The cast comes first so that the multiplication is done in
    // size_t.
    auto at = [&](int x, int y, int z) { return (static_cast<size_t>(z) * ny + y) * nx + x; };
    auto point = [&](int x, int y, int z) { return lo + Vec3{x * cell, y * cell, z * cell}; };

    std::vector<float> values(static_cast<size_t>(nx) * ny * nz);
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) values[at(x, y, z)] = field.value(point(x, y, z));

    // Surface nets: one vertex in each cell the surface crosses, at the mean of its edge crossings.
    static constexpr int kCorners[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                           {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                          {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    // A cell is indexed by its lowest corner, with the same function as the samples. UINT32_MAX
    // marks a cell without a vertex.
    std::vector<std::uint32_t> cellVertex(values.size(), UINT32_MAX);
    for (int z = 0; z + 1 < nz; ++z)
        for (int y = 0; y + 1 < ny; ++y)
            for (int x = 0; x + 1 < nx; ++x) {
                float c[8];
                int inside = 0;
                for (int i = 0; i < 8; ++i) {
                    c[i] = values[at(x + kCorners[i][0], y + kCorners[i][1], z + kCorners[i][2])];
                    inside += c[i] < 0.0f;
                }
                // Corners all on one side mean no crossing. Past this point some edge must change
                // sign, so `crossings` is never zero in the division below.
                if (inside == 0 || inside == 8) continue;
                Vec3 sum;
                int crossings = 0;
                for (const auto& e : kEdges) {
                    float a = c[e[0]], b = c[e[1]];
                    if ((a < 0.0f) == (b < 0.0f)) continue;
                    // The signs differ, so the divisor is not zero: a = -0.01 and b = 0.03 put the
                    // crossing at t = 0.25.
                    float t = a / (a - b);
                    Vec3 pa{float(kCorners[e[0]][0]), float(kCorners[e[0]][1]), float(kCorners[e[0]][2])};
                    Vec3 pb{float(kCorners[e[1]][0]), float(kCorners[e[1]][1]), float(kCorners[e[1]][2])};
                    sum += lerp(pa, pb, t);
                    ++crossings;
                }
                BodyVertex v;
                v.position = point(x, y, z) + sum * (cell / static_cast<float>(crossings));
                cellVertex[at(x, y, z)] = static_cast<std::uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back(v);
            }

    // One quad round every grid edge the surface crosses, wound to face the outside.
    auto quad = [&](size_t c0, size_t c1, size_t c2, size_t c3, bool insideFirst) {
        std::uint32_t q[4] = {cellVertex[c0], cellVertex[c1], cellVertex[c2], cellVertex[c3]};
        // Swapping the second and fourth corners reverses the winding, for edges that run from
        // outside to inside.
        if (!insideFirst) std::swap(q[1], q[3]);
        mesh.indices.insert(mesh.indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    };
    // Starts at 1 because each quad also uses cells one step back, and there are none before 0.
    for (int z = 1; z + 1 < nz; ++z)
        for (int y = 1; y + 1 < ny; ++y)
            for (int x = 1; x + 1 < nx; ++x) {
                // Each point handles the three edges leaving it in the positive directions, so no
                // edge gets two quads. The test for inside must match the one used for the
                // vertices: then all four cells round a crossed edge have a vertex.
                const bool in = values[at(x, y, z)] < 0.0f;
                if (in != (values[at(x + 1, y, z)] < 0.0f))
                    quad(at(x, y - 1, z - 1), at(x, y, z - 1), at(x, y, z), at(x, y - 1, z), in);
                // z comes before x in this corner order, because turning from z to x goes round +y
                // just as y to z goes round +x.
                if (in != (values[at(x, y + 1, z)] < 0.0f))
                    quad(at(x - 1, y, z - 1), at(x - 1, y, z), at(x, y, z), at(x, y, z - 1), in);
                if (in != (values[at(x, y, z + 1)] < 0.0f))
                    quad(at(x - 1, y - 1, z), at(x, y - 1, z), at(x, y, z), at(x - 1, y, z), in);
            }

    const float falloff = 0.012f * h;
    for (BodyVertex& v : mesh.vertices) {
        int nearest = 0;
        // Called for the index of the nearest shape, which decides the paint; the distance itself
        // is not needed.
        field.value(v.position, &nearest);
        // The step follows the cell size, so normals are measured at about the detail the grid can
        // hold.
        v.normal = field.gradient(v.position, cell * 0.5f);
        bindToBones(v, body, falloff);
        paint(v, body.shapes[static_cast<size_t>(nearest)], d, body, seed, h);
        // Must follow bindToBones, which puts the strongest bone in slot 0.
        v.uv = surfaceCoordinates(v.position, static_cast<Bone>(v.bones[0]), mesh.skeleton);
    }
    return mesh;
}

}  // namespace mc
