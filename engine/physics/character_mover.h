#pragma once
// Collide-and-slide for one move of one mover: push out of overlaps, then for each piece of the
// move an up pass (step offset), a side pass and a down pass, each a few swept slides.
#include <optional>

#include "engine/physics/physics_world_impl.h"

namespace mc {

class CharacterMover {
public:
    CharacterMover(PhysicsWorld::Impl& impl, Mover& mover, Collider& capsule);
    CollisionFlags move(Vec3 displacement);

private:
    struct Attempt {
        Vec3 centre;
        CollisionFlags flags;
        bool grounded = false;
        bool steepContact = false;  // the down pass met a surface too steep to stand on
    };
    enum class Pass { Side, Down };

    Attempt movePiece(Vec3 start, Vec3 piece, bool grounded) const;
    Attempt attempt(Vec3 start, Vec3 horizontal, float vertical, float stepUp) const;
    void slide(Attempt& a, Vec3 motion, Pass pass) const;
    // Moves along `motion` until blocked, keeping the skin; returns how far it got.
    float advance(Vec3& centre, Vec3 motion, std::optional<SweepHit>& hit) const;
    std::optional<SweepHit> sweep(Vec3 from, Vec3 to) const;
    bool canStandOn(const SweepHit& hit, Vec3 centre) const;
    void pushOut(Vec3& centre) const;
    void place(Vec3 centre) const;

    PhysicsWorld::Impl& impl_;
    Mover& mover_;
    Collider& capsule_;
    float cosSlopeLimit_;
};

}  // namespace mc
