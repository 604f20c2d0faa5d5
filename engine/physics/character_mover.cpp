/*
 * Moves an upright capsule through the Bullet world by sweeping it, with sliding along walls,
 * stepping up and standing on slopes. move first frees the capsule from overlaps, then cuts the
 * displacement into pieces; each piece rises, slides sideways and drops, and every one of these
 * motions goes through advance and sweep. The grounded state left by one piece, or by the previous
 * move, decides whether the next may step up. Positions travel as plain vectors between the
 * helpers, and only move writes the result back to mover_.
 */
#include "engine/physics/character_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mc {
namespace {

// Limits the sweeps in one slide; motion still left after the fourth is dropped.
constexpr int kSlideIterations = 4;
constexpr int kPushOutIterations = 4;
// With a radius of 0.4, a move longer than 400 has pieces longer than the radius.
constexpr int kMaxPieces = 1000;
constexpr float kPenetrationTolerance = 0.0005f;
const Vec3 kUp{0.0f, 1.0f, 0.0f};

// Decides for both sweeps and contact tests what counts as an obstacle. Objects without a
// Collider, colliders that do not block and layers outside the mask are passed through.
bool blocksMover(const btCollisionObject* object, const btCollisionObject* self, int mask) {
    if (object == self) return false;
    const Collider* c = colliderOf(object);
    return c && c->blocks() && (layerBit(c->layer) & mask) != 0;
}

// Finds the nearest surface that opposes the motion. The direction is normalised, so from and to
// must differ; advance returns early on a zero length.
struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
    SweepFilter(const btVector3& from, const btVector3& to, const btCollisionObject* s, int m)
        : ClosestConvexResultCallback(from, to), self(s), mask(m), direction((to - from).normalized()) {}
    // Replaces Bullet's own group and mask test, so only the collider's layer counts.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocksMover(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface we are moving along or away from does not stop us (the sweep reports what it
        // merely touches at the start).
        if (normal.dot(direction) > -1e-4f) return m_closestHitFraction;
        // The base class records this hit as the closest so far. The early return above hands back
        // the old fraction instead, so an ignored surface does not hide one further along: for a
        // walk along (1, 0, 0), a floor normal of (0, 1, 0) gives 0 and is skipped.
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const btCollisionObject* self;
    int mask;
    btVector3 direction;
};

// Keeps the single deepest overlap. deepest starts at the tolerance, so if it has not grown after
// the test, nothing was recorded and normal is not to be used.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    DeepestContact(const btCollisionObject* s, int m) : self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocksMover(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, mask);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports overlap as a negative distance: -0.02 is a depth of 0.02.
        float depth = -cp.getDistance();
        if (depth <= deepest) return 0.0f;
        deepest = depth;
        // The manifold normal points from B towards A; we want it pointing at the mover.
        normal = a->getCollisionObject() == self ? toVec3(cp.m_normalWorldOnB) : -toVec3(cp.m_normalWorldOnB);
        return 0.0f;
    }
    const btCollisionObject* self;
    int mask;
    float deepest = kPenetrationTolerance;
    Vec3 normal;
};

}  // namespace

// The slope limit becomes a cosine once, here, so a later change to slopeLimitDeg does not reach
// this object. At 45 degrees a surface is walkable when its normal's y is at least about 0.707.
CharacterMover::CharacterMover(PhysicsWorld::Impl& impl, Mover& mover, Collider& capsule)
    : impl_(impl),
      mover_(mover),
      capsule_(capsule),
      cosSlopeLimit_(std::cos(std::clamp(mover.desc.slopeLimitDeg, 0.0f, 90.0f) * kDegToRad)) {}

CollisionFlags CharacterMover::move(Vec3 displacement) {
    float length = displacement.length();
    // Caught before anything is touched, since a NaN would otherwise end up in the stored centre.
    if (!std::isfinite(length)) {
        log::warning("Physics: mover " + std::to_string(mover_.desc.userId) +
                     " asked to move by a non-finite displacement");
        return mover_.lastFlags;
    }
    Vec3 centre = mover_.capsuleCentre;
    pushOut(centre);

    // Pieces no longer than the radius let stepping and grounding be decided anew along the way: a
    // move of 1.0 with radius 0.4 becomes three pieces of about 0.33. A zero move still runs one
    // piece.
    int pieces = std::clamp(static_cast<int>(std::ceil(length / mover_.desc.radius)), 1, kMaxPieces);
    Vec3 piece = displacement / static_cast<float>(pieces);
    bool grounded = mover_.grounded;
    CollisionFlags flags;
    for (int i = 0; i < pieces; ++i) {
        Attempt a = movePiece(centre, piece, grounded);
        centre = a.centre;
        // The last piece alone decides grounded and so flags.below, while a side or ceiling
        // contact in any piece stays reported.
        grounded = a.grounded;
        flags.sides = flags.sides || a.flags.sides;
        flags.above = flags.above || a.flags.above;
    }
    flags.below = grounded;

    mover_.capsuleCentre = centre;
    mover_.grounded = grounded;
    mover_.lastFlags = flags;
    place(centre);
    // Setting the transform does not refresh the broadphase bounds by itself, and without this
    // other queries would look for the capsule at its old place. An object without a handle is not
    // in the broadphase.
    if (capsule_.object->getBroadphaseHandle()) impl_.world.updateSingleAabb(capsule_.object.get());
    return flags;
}

CharacterMover::Attempt CharacterMover::movePiece(Vec3 start, Vec3 piece, bool grounded) const {
    Vec3 horizontal{piece.x, 0.0f, piece.z};
    bool walking = horizontal.lengthSquared() > 1e-12f;
    // No step up in the air or without horizontal motion, so a falling mover cannot climb a ledge
    // it brushes.
    float stepUp = grounded && walking ? mover_.desc.stepOffset : 0.0f;
    Attempt a = attempt(start, horizontal, piece.y, stepUp);
    // Stepping up let the capsule reach a surface it may not stand on (a steep slope): take the
    // piece again without the step, so steep ground blocks like a wall.
    if (stepUp > 0.0f && a.steepContact) a = attempt(start, horizontal, piece.y, 0.0f);
    return a;
}

// Only the Down pass can set grounded, so a piece with neither a step up nor downward motion never
// does.
CharacterMover::Attempt CharacterMover::attempt(Vec3 start, Vec3 horizontal, float vertical, float stepUp) const {
    Attempt a;
    a.centre = start;
    float rise = stepUp + std::max(vertical, 0.0f);
    float risen = 0.0f;
    if (rise > 0.0f) {
        std::optional<SweepHit> hit;
        risen = advance(a.centre, kUp * rise, hit);
        if (hit && vertical > 0.0f) a.flags.above = true;
    }
    slide(a, horizontal, Pass::Side);
    // Gives back only the part of the step that was really climbed. With a step of 0.3, a ceiling
    // that stops the rise at 0.1 and a fall of 0.02, the drop is 0.12, not 0.32.
    float drop = std::min(stepUp, risen) + std::max(-vertical, 0.0f);
    if (drop > 0.0f) slide(a, kUp * -drop, Pass::Down);
    return a;
}

// Advances to the first obstacle, removes the part of the remaining motion that goes into it and
// repeats with the rest. The Down pass ends at the first standable ground; on steeper ground it
// keeps sliding and sets steepContact, which makes movePiece retry without the step.
void CharacterMover::slide(Attempt& a, Vec3 motion, Pass pass) const {
    Vec3 remaining = motion;
    for (int i = 0; i < kSlideIterations && remaining.lengthSquared() > 1e-12f; ++i) {
        std::optional<SweepHit> hit;
        float travel = advance(a.centre, remaining, hit);
        if (!hit) return;
        Vec3 normal = hit->normal;
        bool standable = canStandOn(*hit, a.centre);
        if (pass == Pass::Down) {
            if (standable) {
                a.grounded = true;
                return;
            }
            a.steepContact = true;
            a.flags.sides = true;
        } else if (normal.y < cosSlopeLimit_) {
            // Too steep to walk up: treat it as an upright wall so the slide stays level.
            a.flags.sides = true;
            // A normal that is almost vertical, such as a ceiling's, has no usable level part and
            // is kept as it is.
            Vec3 level{normal.x, 0.0f, normal.z};
            if (level.lengthSquared() > 1e-8f) normal = level.normalized();
        }
        float length = remaining.length();
        Vec3 rest = remaining * ((length - travel) / length);
        // With 0.6 left along x against a wall of normal (-0.707, 0, 0.707), about (0.3, 0, 0.3)
        // remains, along the wall.
        rest -= normal * dot(rest, normal);
        // Never turn back against the requested motion; in a corner that only jitters.
        if (dot(rest, motion) <= 0.0f) return;
        remaining = rest;
    }
}

// Moves centre and returns the distance covered. hit can be set even when nearly the whole length
// was travelled, because the surface may lie in the extra skin.
float CharacterMover::advance(Vec3& centre, Vec3 motion, std::optional<SweepHit>& hit) const {
    float length = motion.length();
    if (length <= 0.0f) return 0.0f;
    Vec3 direction = motion / length;
    float skin = mover_.desc.skin;
    // Sweep a skin further than asked, so a surface within the skin is found and kept at that gap.
    hit = sweep(centre, centre + direction * (length + skin));
    float travel = length;
    // The fraction is of the lengthened sweep. For length 1 and skin 0.02, a hit at 0.5 is 0.51
    // away and allows 0.49. A surface already closer than the skin gives a negative value, clamped
    // to 0 so the capsule never backs off.
    if (hit) travel = std::clamp(hit->fraction * (length + skin) - skin, 0.0f, length);
    centre += direction * travel;
    return travel;
}

std::optional<SweepHit> CharacterMover::sweep(Vec3 from, Vec3 to) const {
    btTransform start(btQuaternion::getIdentity(), toBt(from));
    btTransform end(btQuaternion::getIdentity(), toBt(to));
    SweepFilter filter(start.getOrigin(), end.getOrigin(), capsule_.object.get(), mover_.desc.collideMask);
    // The start and end come from the arguments, not from the object's transform, so the pieces of
    // a move need no place call between them. The cast requires a convex shape.
    impl_.world.convexSweepTest(static_cast<btConvexShape*>(capsule_.btShape.get()), start, end, filter);
    if (!filter.hasHit()) return std::nullopt;
    return SweepHit{filter.m_closestHitFraction, toVec3(filter.m_hitPointWorld),
                    toVec3(filter.m_hitNormalWorld).normalized()};
}

bool CharacterMover::canStandOn(const SweepHit& hit, Vec3 centre) const {
    if (hit.normal.y >= cosSlopeLimit_) return true;
    if (hit.normal.y <= 0.0f) return false;
    // Resting on an edge gives a tilted normal even on flat steps. Look at the face just beside the
    // contact, towards the capsule's axis: a walkable face within step height below it counts.
    if (hit.point.y > centre.y - capsule_.halfSegment) return false;
    Vec3 towardAxis = Vec3{centre.x - hit.point.x, 0.0f, centre.z - hit.point.z}.normalized();
    Vec3 origin = hit.point + towardAxis * 0.01f + kUp * 0.05f;
    // The ray starts 0.05 above the contact, so that much is added: with a step of 0.3 and a skin
    // of 0.02 it is 0.37 long and ends 0.32 below the contact.
    float reach = 0.05f + mover_.desc.stepOffset + mover_.desc.skin;
    std::optional<RayHit> below =
        impl_.closestRay(origin, origin - kUp * reach, mover_.desc.collideMask, capsule_.object.get());
    return below && below->normal.y >= cosSlopeLimit_;
}

// Resolves one overlap at a time, the deepest first, and tests again from the new position because
// a push can cause or cure others. After four rounds it moves on with what is left.
void CharacterMover::pushOut(Vec3& centre) const {
    for (int i = 0; i < kPushOutIterations; ++i) {
        // The contact test reads the object's transform, so each corrected centre must be placed
        // before testing.
        place(centre);
        DeepestContact contact(capsule_.object.get(), mover_.desc.collideMask);
        impl_.world.contactTest(capsule_.object.get(), contact);
        if (contact.deepest <= kPenetrationTolerance) return;
        centre += contact.normal * contact.deepest;
    }
}

void CharacterMover::place(Vec3 centre) const {
    capsule_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
}

}  // namespace mc
