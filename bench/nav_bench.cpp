// Baking a level-sized navigation mesh when a scene loads, and stepping a crowd of mutants that
// chase the player, at the game's fixed step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"

namespace {

using namespace mc;

constexpr float kFixedStepSeconds = 0.02f;

NavBox block(float x, float y, float z, float halfX, float halfY, float halfZ, Quat rotation = {}) {
    return {{x, y, z}, {halfX, halfY, halfZ}, rotation};
}

// A 40 x 40 m arena: floor, outer walls, inner walls and pillars, crates, a ramp up to one
// platform and a flight of stairs up to another. 30 boxes.
std::vector<NavBox> arena() {
    std::vector<NavBox> boxes{
        block(0.0f, -0.25f, 0.0f, 20.0f, 0.25f, 20.0f), block(0.0f, 1.5f, 20.2f, 20.4f, 1.5f, 0.2f),
        block(0.0f, 1.5f, -20.2f, 20.4f, 1.5f, 0.2f),   block(20.2f, 1.5f, 0.0f, 0.2f, 1.5f, 20.0f),
        block(-20.2f, 1.5f, 0.0f, 0.2f, 1.5f, 20.0f),   block(-8.0f, 1.5f, 6.0f, 0.2f, 1.5f, 6.0f),
        block(8.0f, 1.5f, -6.0f, 0.2f, 1.5f, 6.0f),     block(0.0f, 1.5f, 12.0f, 6.0f, 1.5f, 0.2f),
        block(0.0f, 1.5f, -12.0f, 6.0f, 1.5f, 0.2f),    block(-14.0f, 1.5f, -4.0f, 4.0f, 1.5f, 0.2f),
        block(14.0f, 1.5f, 4.0f, 4.0f, 1.5f, 0.2f),
    };
    for (float x : {-4.0f, 4.0f}) {
        for (float z : {-4.0f, 4.0f}) boxes.push_back(block(x, 1.5f, z, 0.5f, 1.5f, 0.5f));
    }
    for (float x : {-15.0f, -12.0f, 12.0f, 15.0f}) boxes.push_back(block(x, 0.5f, 15.0f, 0.6f, 0.5f, 0.6f));
    // A 20 degree ramp rising along +x onto a 2 m platform in the south-west.
    const float rampAngle = 20.0f * kDegToRad;
    const float rampRise = 2.0f;
    const float rampRun = rampRise / std::tan(rampAngle);
    const Quat rampTilt = Quat::axisAngle({0, 0, 1}, rampAngle);
    const Vec3 rampTop{-18.0f + rampRun * 0.5f, rampRise * 0.5f, -16.0f};
    const Vec3 rampCenter = rampTop - rampTilt.rotate({0, 1, 0}) * 0.1f;
    boxes.push_back({rampCenter, {rampRun * 0.5f / std::cos(rampAngle) + 0.2f, 0.1f, 1.5f}, rampTilt});
    boxes.push_back(block(-18.0f + rampRun + 2.0f, rampRise * 0.5f, -16.0f, 2.0f, rampRise * 0.5f, 3.0f));
    // Eight steps of 0.2 m up to a 1.8 m platform in the north-east.
    for (int i = 0; i < 8; ++i) {
        const float top = (i + 1) * 0.2f;
        boxes.push_back(block(10.0f + (i + 0.5f) * 0.3f, top * 0.5f, 16.0f, 0.15f, top * 0.5f, 1.5f));
    }
    boxes.push_back(block(10.0f + 2.4f + 2.5f, 0.9f, 16.0f, 2.5f, 0.9f, 3.0f));
    return boxes;
}

void buildArena(benchmark::State& state) {
    log::setEchoToStderr(false);
    const std::vector<NavBox> boxes = arena();
    std::vector<double> ms;
    int polygons = 0;
    for (auto _ : state) {
        NavBuildResult built = NavMesh::build(boxes, {});
        if (!built.mesh) {
            state.SkipWithError(built.error.c_str());
            return;
        }
        ms.push_back(built.buildMilliseconds);
        polygons = built.mesh->polygonCount();
        benchmark::DoNotOptimize(built.mesh);
    }
    // The figure only counts if the arena came out as designed: both platforms can be walked to.
    NavBuildResult check = NavMesh::build(boxes, {});
    for (Vec3 platform :
         {Vec3{-18.0f + 2.0f / std::tan(20.0f * kDegToRad) + 2.0f, 2.0f, -16.0f}, Vec3{14.9f, 1.8f, 16.0f}}) {
        if (check.mesh->findPath({0.0f, 0.0f, 0.0f}, platform).status != NavPathStatus::Found) {
            state.SkipWithError("a platform of the arena cannot be reached");
            return;
        }
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    state.counters["median_build_ms"] = median;
    state.counters["worst_build_ms"] = ms.back();
    state.counters["polygons"] = polygons;
    std::printf("40 x 40 m arena, %zu boxes: build median %.1f ms, worst %.1f ms (target < 100 ms), %d polygons\n",
                boxes.size(), median, ms.back(), polygons);
}
BENCHMARK(buildArena)->Iterations(30)->Unit(benchmark::kMillisecond);

// 30 agents spread over the arena chase a target circling its middle at 3 m/s. They are told the
// target's new position every range(0) steps: every step, as an enemy that follows the player each
// frame does, or every tenth step, as one that thinks five times a second.
void crowdChase(benchmark::State& state) {
    log::setEchoToStderr(false);
    NavBuildResult built = NavMesh::build(arena(), {});
    if (!built.mesh) {
        state.SkipWithError(built.error.c_str());
        return;
    }
    const int agentCount = 30;
    NavCrowd crowd(*built.mesh, agentCount);
    std::vector<NavAgentId> agents;
    for (int i = 0; agents.size() < static_cast<size_t>(agentCount) && i < 200; ++i) {
        const float angle = i * 2.4f;
        const float radius = 6.0f + (i % 5) * 2.6f;
        NavAgentId id = crowd.addAgent({radius * std::cos(angle), 0.0f, radius * std::sin(angle)}, 0.4f, 1.8f, 3.5f);
        if (id.valid()) agents.push_back(id);
    }
    if (agents.size() != static_cast<size_t>(agentCount)) {
        state.SkipWithError("could not place 30 agents");
        return;
    }

    const int retargetEvery = static_cast<int>(state.range(0));
    int step = 0;
    float timeSeconds = 0.0f;
    std::vector<double> us;
    us.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (step % retargetEvery == 0) {
            const Vec3 target{10.0f * std::cos(timeSeconds * 0.3f), 0.0f, 10.0f * std::sin(timeSeconds * 0.3f)};
            for (NavAgentId id : agents) crowd.setDestination(id, target);
        }
        crowd.update(kFixedStepSeconds);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ++step;
        timeSeconds += kFixedStepSeconds;
    }
    std::sort(us.begin(), us.end());
    double mean = 0.0;
    for (double u : us) mean += u;
    mean /= static_cast<double>(us.size());
    const double p99 = us[us.size() * 99 / 100];
    state.counters["mean_update_us"] = mean;
    state.counters["p99_update_us"] = p99;
    std::printf(
        "crowd of %d agents told a moving target every %d steps: mean %.1f us, p99 %.1f us, worst %.1f us per update "
        "(budget: the whole fixed step with physics under 500 us)\n",
        agentCount, retargetEvery, mean, p99, us.back());
}
BENCHMARK(crowdChase)->Arg(1)->Arg(10)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
