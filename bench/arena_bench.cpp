// The movement test arena: one frame holding one fixed step with thirty mutants chasing the
// player, a thousand ray casts through physics(), and baking the arena's navigation mesh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "game/player/CharacterControl.h"

namespace {

// The game headless on a memory store, in the arena, after the mutants have set out.
struct Arena {
    mc::GameApp game;
    Arena() {
        mc::log::setEchoToStderr(false);
        mc::GameOptions o;
        o.headless = true;
        o.memoryStore = true;
        o.firstScene = "TestArena";
        std::string error;
        if (!game.init(o, error) || !game.loadFirstScene(error)) std::fprintf(stderr, "%s\n", error.c_str());
        for (int i = 0; i < 60; ++i) game.frame(1.0f / 60.0f);
    }
    mc::Scene& scene() { return *game.runtime().scenes().current(); }
};

void BM_ArenaFixedStepThirtyChasers(benchmark::State& state) {
    Arena arena;
    auto* body = arena.scene().find("Player/Body")->getComponent<mc::CharacterControl>();
    int frame = 0;
    for (auto _ : state) {
        // The player circles, so the chasers keep finding new paths.
        ++frame;
        body->RunAxis = {0.6f, 0.8f};
        body->LookAxis = {std::sin(static_cast<float>(frame) * 0.05f) * 2.0f, 0.0f};
        arena.game.frame(mc::Time::kFixedStep);  // exactly one fixed step, then the frame's updates
    }
    state.SetLabel("target: under 0.5 ms a step with 30 agents");
}
BENCHMARK(BM_ArenaFixedStepThirtyChasers)->Unit(benchmark::kMicrosecond);

void BM_ThousandRayCastsThroughPhysics(benchmark::State& state) {
    Arena arena;
    mc::Vec3 eye = arena.scene().find("Player/Body/Pivot/Camera")->transform.position();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < 1000; ++i) {
            float a = static_cast<float>(i) * 0.00628f;  // a full turn
            float down = static_cast<float>(i % 20) * 0.02f - 0.2f;
            if (mc::physics().raycast(eye, {std::sin(a), down, std::cos(a)}, 80.0f)) ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.SetLabel("target: 1,000 casts under 2 ms");
}
BENCHMARK(BM_ThousandRayCastsThroughPhysics)->Unit(benchmark::kMillisecond);

void BM_BakeArenaNavigationMesh(benchmark::State& state) {
    Arena arena;
    std::vector<mc::NavBox> boxes = mc::NavSystem::staticBoxes(arena.scene());
    for (auto _ : state) {
        mc::NavBuildResult built = mc::NavMesh::build(boxes, mc::NavBuildSettings{});
        if (!built.mesh) state.SkipWithError(built.error.c_str());
        benchmark::DoNotOptimize(built.mesh);
    }
    state.counters["boxes"] = static_cast<double>(boxes.size());
    state.SetLabel("target: under 100 ms");
}
BENCHMARK(BM_BakeArenaNavigationMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
