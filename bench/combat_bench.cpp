// The combat arena: one frame headless with thirty mutants chasing the player while the LMG fires,
// and the same played in a window under a virtual X server with Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/game_app.h"
#include "bench/window_bench.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui_components.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/enemies/Zombie.h"
#include "game/weapons/FpsWeaponSelect.h"
#include "game/weapons/WeaponSystem.h"

namespace {

template <class T, class F>
void forEach(mc::Scene& scene, F&& f) {
    scene.forEachObject([&](mc::GameObject& o) {
        if (T* c = o.getComponent<T>()) f(*c);
    });
}

// The arena after play has begun and its mutants have set out, the player a few metres into the yard so that every
// group sees them, the LMG in hand with the trigger held. Its rounds do no harm here, so the same
// thirty stay on their feet for every measured frame.
struct CombatArena {
    mc::GameApp game;
    mc::WeaponSystem* lmg = nullptr;
    mc::AmmoPrefapScript* ammo = nullptr;

    CombatArena() {
        mc::log::setEchoToStderr(false);
        mc::GameOptions o;
        o.headless = true;
        o.memoryStore = true;
        o.firstScene = "CombatArena";
        std::string error;
        if (!game.init(o, error) || !game.loadFirstScene(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return;
        }
        mc::Scene& s = scene();
        // Past the loading screen as a player: the tap that begins play also lets the mutants out.
        for (int i = 0; i < 440; ++i) game.frame(1.0f / 60.0f);
        if (mc::GameObject* tap = s.find("Rig/Menus/LoadingPanel/TaptoPlayButton"))
            if (mc::Button* button = tap->getComponent<mc::Button>()) button->click();
        if (mc::GameObject* body = s.find("Rig/Player/Body")) body->transform.setPosition({0.0f, 0.0f, -6.0f});
        forEach<mc::FpsWeaponSelect>(s, [](mc::FpsWeaponSelect& w) { w.LMGSelectButtonVoid(); });
        forEach<mc::AmmoPrefapScript>(s, [&](mc::AmmoPrefapScript& a) { ammo = &a; });
        mc::Time::timeScale = 1.0f;
        for (int i = 0; i < 30; ++i) game.frame(1.0f / 60.0f);
        forEach<mc::WeaponSystem>(s, [&](mc::WeaponSystem& w) {
            if (!w.LmgBool) return;
            lmg = &w;
            w.damage = w.damagealt = w.damagehead = 0.0f;
        });
        if (lmg) lmg->FireButton();
        for (int i = 0; i < 90; ++i) frame();
    }
    mc::Scene& scene() { return *game.runtime().scenes().current(); }
    void frame() {
        if (ammo) ammo->LmgBullet = 100;
        mc::Time::timeScale = 1.0f;
        game.frame(1.0f / 60.0f);
    }
    int chasers() {
        int n = 0;
        forEach<mc::Zombie>(scene(),
                            [&](mc::Zombie& z) { n += z.isLive() && z.Healt > 0.0f && z.mesafe < z.gorusmesafesi; });
        return n;
    }
};

void BM_CombatArenaFrameThirtyChasersLmgFiring(benchmark::State& state) {
    CombatArena arena;
    if (!arena.game.runtime().scenes().current()) {
        state.SkipWithError("the combat arena did not load");
        return;
    }
    if (!arena.lmg || !arena.lmg->isLive()) {
        state.SkipWithError("no LMG in hand in the combat arena");
        return;
    }
    for (auto _ : state) arena.frame();
    state.counters["chasing"] = arena.chasers();
    state.SetLabel("target: under 1 ms a frame with 30 chasing and the LMG firing");
}
BENCHMARK(BM_CombatArenaFrameThirtyChasersLmgFiring)->Unit(benchmark::kMicrosecond);

// The same in the window: bench/scripts/arena_lmg.play, thirty coming on while the LMG fires.
void BM_CombatArenaInWindowUnderXvfb(benchmark::State& state) {
    mc::bench::benchmarkScriptInWindow(state, "arena_lmg.play",
                                       "target: 90 fps or more at 1280x720 (Mesa software renderer) with the "
                                       "flashlight and its shadows, peak memory under 300 MB");
}
BENCHMARK(BM_CombatArenaInWindowUnderXvfb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
