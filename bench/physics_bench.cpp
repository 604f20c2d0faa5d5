// Physics costs in a level-sized world: ray casts among static boxes, and one fixed step of a
// busy scene (kinematic enemies, the player's mover, trigger zones).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/physics/physics_world.h"

namespace mc {
namespace {

using Clock = std::chrono::steady_clock;

// Mean wall time of one iteration, for the summary printed after the table.
double raysMilliseconds = 0.0;
// Both means stay 0.0 until their benchmark has run, and main uses that to leave out the summary
// line of one that was filtered away. The library may call a benchmark several times while it
// settles on an iteration count; each call overwrites the value, so the last one stands.
double stepMicroseconds = 0.0;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A small deterministic generator so every run casts the same rays.
struct Lcg {
    uint32_t state = 12345u;
    float next() {
        // Unsigned overflow wraps, so the generator works modulo 2^32 without an explicit
        // remainder.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result lies in
        // [0, 1) and cannot round up to 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

ColliderDesc boxDesc(Vec3 halfExtents, int userId, Motion motion = Motion::Static, bool trigger = false) {
    ColliderDesc d;
    d.halfExtents = halfExtents;
    d.motion = motion;
    d.isTrigger = trigger;
    d.userId = userId;
    return d;
}

// A 60 x 60 m block: floor, four outer walls, inner walls and crates: 150 static boxes.
void buildLevel(PhysicsWorld& world) {
    // A half height of 0.5 around y = -0.5 puts the top of the floor at y = 0, where the walls and
    // crates stand.
    world.add(boxDesc({30.0f, 0.5f, 30.0f}, 1), {0.0f, -0.5f, 0.0f});
    world.add(boxDesc({30.0f, 2.0f, 0.2f}, 2), {0.0f, 2.0f, 30.0f});
    world.add(boxDesc({30.0f, 2.0f, 0.2f}, 3), {0.0f, 2.0f, -30.0f});
    world.add(boxDesc({0.2f, 2.0f, 30.0f}, 4), {30.0f, 2.0f, 0.0f});
    world.add(boxDesc({0.2f, 2.0f, 30.0f}, 5), {-30.0f, 2.0f, 0.0f});
    // The default seed gives both benchmarks the same level; their own rays, zones and enemies
    // come from generators with other seeds.
    Lcg rng;
    for (int i = 0; i < 145; ++i) {
        // i = 0, 3, ... 144 gives 49 inner walls and leaves 96 crates.
        bool wall = i % 3 == 0;
        Vec3 half = wall ? Vec3{rng.range(1.0f, 4.0f), 1.5f, 0.15f}
                         : Vec3{rng.range(0.3f, 0.8f), rng.range(0.3f, 1.0f), rng.range(0.3f, 0.8f)};
        // Centring the box at its own half height rests it on the floor. Braced initialisers run
        // left to right, so the order of the random draws is fixed.
        Vec3 at{rng.range(-27.0f, 27.0f), half.y, rng.range(-27.0f, 27.0f)};
        world.add(boxDesc(half, 10 + i), at, Quat::axisAngle({0.0f, 1.0f, 0.0f}, rng.range(0.0f, kPi)));
    }
}

void BM_ThousandRaycasts(benchmark::State& state) {
    PhysicsWorld world;
    buildLevel(world);
    world.step(0.02f);
    struct Ray {
        Vec3 origin, direction;
    };
    std::vector<Ray> rays;
    Lcg rng{777u};
    for (int i = 0; i < 1000; ++i) {
        float yaw = rng.range(0.0f, 2.0f * kPi);
        // The direction is not normalised: with y between -0.2 and 0.1 its length is at most about
        // 1.02.
        rays.push_back({{rng.range(-28.0f, 28.0f), rng.range(0.3f, 1.8f), rng.range(-28.0f, 28.0f)},
                        {std::cos(yaw), rng.range(-0.2f, 0.1f), std::sin(yaw)}});
    }
    int hits = 0;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        // Reset per pass, so the counter reports the hits of one set of 1000 rays and not a sum
        // over iterations.
        hits = 0;
        for (const Ray& r : rays) hits += world.raycast(r.origin, r.direction, 50.0f).has_value();
        benchmark::DoNotOptimize(hits);
    }
    raysMilliseconds = secondsSince(start) * 1e3 / static_cast<double>(state.iterations());
    state.counters["hits"] = hits;
    state.counters["ms_per_1000_rays"] = raysMilliseconds;
    state.SetLabel("target under 2 ms");
}
BENCHMARK(BM_ThousandRaycasts)->Unit(benchmark::kMillisecond);

void BM_BusyFixedStep(benchmark::State& state) {
    PhysicsWorld world;
    buildLevel(world);
    Lcg rng{99u};
    for (int i = 0; i < 20; ++i) {
        world.add(boxDesc({1.5f, 1.5f, 1.5f}, 500 + i, Motion::Static, true),
                  {rng.range(-25.0f, 25.0f), 1.5f, rng.range(-25.0f, 25.0f)});
    }
    std::vector<ColliderId> enemies;
    std::vector<Vec3> homes;
    for (int i = 0; i < 30; ++i) {
        ColliderDesc d;
        d.shape = ColliderDesc::Shape::Capsule;
        d.radius = 0.4f;
        d.height = 1.8f;
        d.motion = Motion::Kinematic;
        d.layer = 9;
        d.userId = 1000 + i;
        // The home is stored first because add reads it back; homes[i] and enemies[i] must keep
        // the same index for the loop below.
        homes.push_back({rng.range(-25.0f, 25.0f), 0.9f, rng.range(-25.0f, 25.0f)});
        enemies.push_back(world.add(d, homes.back()));
    }
    MoverDesc player;
    player.userId = 1;
    player.layer = 8;
    MoverId mover = world.addMover(player, {0.0f, 0.92f, 0.0f});

    float t = 0.0f;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            // An offset of one radian per enemy keeps them from moving in unison. Each circles its
            // home at 3 m, about 0.06 m per step.
            float phase = t + static_cast<float>(i);
            world.setPose(enemies[i], homes[i] + Vec3{3.0f * std::cos(phase), 0.0f, 3.0f * std::sin(phase)},
                          Quat::axisAngle({0.0f, 1.0f, 0.0f}, phase));
        }
        // The vector is a velocity scaled by the 0.02 s step: 0.08 m sideways and 0.04 m down, in
        // a heading that turns slowly with t.
        world.move(mover, Vec3{4.0f * std::cos(t * 0.3f), -2.0f, 4.0f * std::sin(t * 0.3f)} * 0.02f);
        world.step(0.02f);
        benchmark::DoNotOptimize(world.triggerEvents().size());
    }
    stepMicroseconds = secondsSince(start) * 1e6 / static_cast<double>(state.iterations());
    state.counters["us_per_step"] = stepMicroseconds;
    state.SetLabel("reported; the whole frame with navigation has 0.5 ms");
}
BENCHMARK(BM_BusyFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mc

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (mc::raysMilliseconds > 0.0) {
        std::printf("physics: 1000 ray casts among 150 static boxes: %.3f ms (target under 2 ms: %s)\n",
                    mc::raysMilliseconds, mc::raysMilliseconds < 2.0 ? "met" : "MISSED");
    }
    if (mc::stepMicroseconds > 0.0) {
        std::printf(
            "physics: fixed step, 30 kinematic capsules + 1 mover + 20 zones: %.1f us "
            "(reported; whole frame with navigation 500 us)\n",
            mc::stepMicroseconds);
    }
    return 0;
}
