/*
 * Shows the traces of rounds with objects made once in start and reused in turn. shotLanded is the
 * way in: it places a hole, or sprays drops, looks for a surface behind the mutant to splash and
 * puts the mutant on the fallen_ list. update then moves the drops, watches the listed mutants'
 * health and starts and spreads a pool once one has been dead long enough. The three next indices
 * each go round their own list, which is what makes the oldest object the next to be taken.
 */
#include "game/look/ShotMarks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics_system.h"
#include "engine/render/scene_render.h"
#include "game/enemies/Zombie.h"

namespace mc {

namespace {

// The turn that takes +y (a plane's face) onto `normal`.
Quat facing(Vec3 normal) {
    const Vec3 up{0.0f, 1.0f, 0.0f};
    const Vec3 n = normal.normalized();
    const float d = std::clamp(dot(up, n), -1.0f, 1.0f);
    // Near both poles the cross product below shrinks to nothing and gives no usable axis, so no
    // turn and a half turn are handled apart.
    if (d > 0.9999f) return Quat{};
    if (d < -0.9999f) return Quat::axisAngle({1.0f, 0.0f, 0.0f}, 3.14159265f);
    return Quat::axisAngle(cross(up, n).normalized(), std::acos(d));
}

}  // namespace

void ShotMarks::describe(Schema<ShotMarks>& s) {
    s.field("decalCount", &ShotMarks::decalCount)
        .field("dropCount", &ShotMarks::dropCount)
        .field("poolCount", &ShotMarks::poolCount)
        .field("holeSize", &ShotMarks::holeSize)
        .field("splashSize", &ShotMarks::splashSize)
        .field("holeColor", &ShotMarks::holeColor)
        .field("bloodColor", &ShotMarks::bloodColor)
        .field("poolColor", &ShotMarks::poolColor)
        .field("sprayMetresPerSecond", &ShotMarks::sprayMetresPerSecond)
        .field("poolDelaySeconds", &ShotMarks::poolDelaySeconds)
        .field("poolGrowSeconds", &ShotMarks::poolGrowSeconds)
        .field("poolRadius", &ShotMarks::poolRadius);
}

// The mark starts inactive and stays unseen until it is first placed.
GameObject& ShotMarks::makeMark(const char* name, const char* shape, Color color) {
    GameObject& o = scene().createObject(name, &gameObject());
    MeshRenderer& m = o.addComponent<MeshRenderer>();
    m.shape = shape;
    m.color = color;
    o.setActive(false);
    return o;
}

void ShotMarks::start() {
    // A negative count is treated as zero. An empty list is allowed: the methods that take from it
    // return early.
    for (int32_t i = 0; i < std::max(decalCount, 0); ++i) decals_.push_back(&makeMark("Decal", "plane", holeColor));
    for (int32_t i = 0; i < std::max(dropCount, 0); ++i)
        drops_.push_back({&makeMark("Drop", "sphere", bloodColor), {}, 0.0f});
    for (int32_t i = 0; i < std::max(poolCount, 0); ++i) pools_.push_back(&makeMark("Pool", "cylinder", poolColor));
}

size_t ShotMarks::dropsInFlight() const {
    return static_cast<size_t>(
        std::count_if(drops_.begin(), drops_.end(), [](const Drop& d) { return d.secondsLeft > 0.0f; }));
}

void ShotMarks::placeDecal(Vec3 point, Vec3 normal, float size, Color color) {
    // Must come before the modulo below, which would divide by zero on an empty list.
    if (decals_.empty()) return;
    GameObject* d = decals_[nextDecal_];
    nextDecal_ = (nextDecal_ + 1) % decals_.size();
    // The shift below drops the low bits, which repeat in short cycles in a generator of this
    // kind; the 24 left fit a float exactly and become an angle within one full turn.
    random_ = random_ * 1664525u + 1013904223u;
    const float spin = static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24) * 6.2831853f;
    const Vec3 n = normal.normalized();
    // A few millimetres off the surface: nearer, depth precision lets the wall show through.
    d->transform.setPosition(point + n * 0.004f);
    // The right-hand turn applies first, so the spin stays within the plane and does not tilt it
    // off the surface.
    d->transform.setRotation(facing(n) * Quat::axisAngle({0.0f, 1.0f, 0.0f}, spin));
    d->transform.localScale = {size, 1.0f, size};
    // Set on every use, because bullet holes and blood splashes share these objects.
    if (auto* m = d->getComponent<MeshRenderer>()) m->color = color;
    d->setActive(true);
}

void ShotMarks::spray(Vec3 point, Vec3 normal) {
    if (drops_.empty()) return;
    // With fewer than six drops the count shrinks, so one round does not take the same drop twice.
    // With the default 24, a fifth round in quick succession moves the drops of the first.
    const int count = std::min<int>(6, static_cast<int>(drops_.size()));
    for (int i = 0; i < count; ++i) {
        Drop& d = drops_[nextDrop_];
        nextDrop_ = (nextDrop_ + 1) % drops_.size();
        auto next = [&] {
            random_ = random_ * 1664525u + 1013904223u;
            return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24) - 0.5f;
        };
        // next() lies between -0.5 and 0.5, so the upward part of the spread is between 0.1 and
        // 1.1 and lifts the spray.
        Vec3 spread{next(), next() + 0.6f, next()};
        d.velocity = (normal.normalized() + spread) * sprayMetresPerSecond;
        // Lives from 0.5 to 0.9 seconds; a value above zero is also what marks the drop as in
        // flight for update and dropsInFlight.
        d.secondsLeft = 0.5f + 0.4f * (next() + 0.5f);
        const float size = 0.04f + 0.05f * (next() + 0.5f);
        d.object->transform.setPosition(point);
        d.object->transform.localScale = {size, size, size};
        d.object->setActive(true);
    }
}

void ShotMarks::shotLanded(Vec3 from, Vec3 point, Vec3 normal, Zombie* mutant) {
    if (!mutant) {
        placeDecal(point, normal, holeSize, holeColor);
        return;
    }
    spray(point, normal);
    // The splash on what stands behind, within a couple of metres, past the mutant's own colliders.
    Vec3 dir = (point - from).normalized();
    // Each try starts 2 cm beyond the last hit so that it does not strike the same surface again.
    // The test passes over any mutant, not just the one struck, and after four such hits the
    // splash is left out.
    Vec3 origin = point;
    for (int tries = 0; tries < 4; ++tries) {
        auto h = physics().raycast(origin + dir * 0.02f, dir, 2.5f);
        if (!h) break;
        if (mutantOf(h->object)) {
            origin = h->point;
            continue;
        }
        placeDecal(h->point, h->normal, splashSize, bloodColor);
        break;
    }
    // One entry for each mutant, or repeated hits would give one body several pools.
    for (const Fallen& f : fallen_)
        if (f.mutant.get() == mutant) return;
    // Listed at the first hit, even while it still stands; update finds out when its health runs
    // out.
    fallen_.push_back({Ref<Zombie>(mutant), -1.0f, nullptr});
}

// Called from within update's loop over fallen_, so it may change entries but must not add or
// remove any.
void ShotMarks::startPool(Fallen& f) {
    if (pools_.empty() || !f.mutant) return;
    // Stays the place of the pool when no floor is found. The ray starts 1 m above it and is 4 m
    // long, so the first try reaches 3 m below.
    Vec3 at = f.mutant->transform().position();
    // The floor under it, past its own colliders.
    Vec3 origin = at + Vec3{0.0f, 1.0f, 0.0f};
    for (int tries = 0; tries < 4; ++tries) {
        auto h = physics().raycast(origin, {0.0f, -1.0f, 0.0f}, 4.0f);
        if (!h) break;
        if (mutantOf(h->object)) {
            origin = h->point + Vec3{0.0f, -0.02f, 0.0f};
            continue;
        }
        at = h->point;
        break;
    }
    GameObject* p = pools_[nextPool_];
    nextPool_ = (nextPool_ + 1) % pools_.size();
    // The earlier owner must let go, or both entries would set the size of the same object in
    // update.
    for (Fallen& other : fallen_)
        if (other.pool == p) other.pool = nullptr;  // the oldest pool moves here
    p->transform.setPosition(at + Vec3{0.0f, 0.006f, 0.0f});
    p->transform.localScale = {0.05f, 0.003f, 0.05f};
    p->setActive(true);
    f.pool = p;
}

void ShotMarks::update() {
    const float dt = Time::deltaTime;
    for (Drop& d : drops_) {
        if (d.secondsLeft <= 0.0f) continue;
        d.secondsLeft -= dt;
        d.velocity.y -= 9.81f * dt;
        d.object->transform.setPosition(d.object->transform.position() + d.velocity * dt);
        if (d.secondsLeft <= 0.0f) d.object->setActive(false);
    }
    for (Fallen& f : fallen_) {
        if (!f.mutant) continue;
        // Health is read only until the death is noticed; from then on only the clock counts.
        if (f.secondsDead < 0.0f) {
            if (f.mutant->Healt > 0.0f) continue;
            f.secondsDead = 0.0f;
        }
        const float before = f.secondsDead;
        f.secondsDead += dt;
        // Comparing the time before and after the step starts the pool once, in the frame that
        // crosses the delay: with 0.7, going from 0.69 to 0.71.
        if (before < poolDelaySeconds && f.secondsDead >= poolDelaySeconds) startPool(f);
        // The extra dt lets in the first frame past the end of the growth, so the pool reaches its
        // full size.
        if (f.pool && f.secondsDead <= poolDelaySeconds + poolGrowSeconds + dt) {
            // Fast at first, slowing as it spreads.
            float t = std::clamp((f.secondsDead - poolDelaySeconds) / std::max(poolGrowSeconds, 0.01f), 0.0f, 1.0f);
            // Halfway through the growth t is 0.5 and the factor 0.75, so a radius of 0.75 gives a
            // diameter of 1.125 out of 1.5.
            float diameter = 2.0f * poolRadius * (1.0f - (1.0f - t) * (1.0f - t));
            f.pool->transform.localScale = {std::max(diameter, 0.05f), 0.003f, std::max(diameter, 0.05f)};
        }
    }
    // Done with the fallen whose pool has spread, and with mutants that are gone.
    const float done = poolDelaySeconds + poolGrowSeconds + 1.0f;
    // Removed after the loop, so the entries do not shift under it. Only the tracking ends: the
    // pool object stays visible until it is taken for another body.
    std::erase_if(fallen_, [&](const Fallen& f) { return !f.mutant || f.secondsDead > done; });
}

}  // namespace mc
