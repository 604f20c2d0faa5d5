// The mix a player hears in the combat arena, measured on the real output: the game runs headless
// but plays through SDL_mixer on SDL's disk driver, which writes every mixed sample to a file.
// Counters: the share of clipped samples with thirty and with ten growling mutants while the LMG
// fires, and the loudness of one growl three metres and twenty-six metres away.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_app.h"
#include "bench/temp_dir.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui_components.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/weapons/FpsWeaponSelect.h"
#include "game/weapons/WeaponSystem.h"

namespace {

template <class T, class F>
void forEach(mc::Scene& scene, F&& f) {
    scene.forEachObject([&](mc::GameObject& o) {
        if (T* c = o.getComponent<T>()) f(*c);
    });
}

struct MixFigures {
    double clippedShare = 0.0;  // of all samples, both ears
    double rmsDbfs = -120.0;
    bool ok = false;
};

// Reads the disk driver's file (16-bit stereo at 44.1 kHz, as the backend opens the device),
// leaving out the first half second while the device starts.
MixFigures measure(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    MixFigures f;
    size_t skip = std::min(samples.size(), static_cast<size_t>(44100 * 2 / 2));
    size_t n = samples.size() - skip;
    if (n < 44100) return f;
    size_t clipped = 0;
    double sum = 0.0;
    for (size_t i = skip; i < samples.size(); ++i) {
        clipped += samples[i] >= 32767 || samples[i] <= -32767;
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    f.clippedShare = static_cast<double>(clipped) / static_cast<double>(n);
    f.rmsDbfs = 20.0 * std::log10(std::max(std::sqrt(sum / static_cast<double>(n)) / 32768.0, 1e-6));
    f.ok = true;
    return f;
}

// The combat arena with `groups` of its three groups of ten mutants, after play has begun. With
// `still`, one mutant of the first group stands `distance` metres in front of the player, time
// stopped, so only its growl sounds; otherwise they come on while the LMG fires.
MixFigures playArena(int groups, bool still, float distance, double seconds) {
    std::filesystem::path dir = mc::bench::freshTempDir("audio_mix");
    std::string file = (dir / "mix.raw").string();
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    MixFigures figures;
    {
        mc::log::setEchoToStderr(false);
        mc::GameApp game;
        mc::GameOptions o;
        o.headless = true;
        o.memoryStore = true;
        o.firstScene = "CombatArena";
        o.audioDriver = "disk";
        std::string error;
        if (!game.init(o, error) || !game.loadFirstScene(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return figures;
        }
        mc::Scene& s = *game.runtime().scenes().current();
        for (int i = 0; i < 440; ++i) game.frame(1.0f / 60.0f);
        if (mc::GameObject* tap = s.find("Rig/Menus/LoadingPanel/TaptoPlayButton"))
            if (mc::Button* button = tap->getComponent<mc::Button>()) button->click();
        mc::GameObject* body = s.find("Rig/Player/Body");
        if (body) body->transform.setPosition({0.0f, 0.0f, -6.0f});
        const char* names[] = {"Left", "Right", "Far"};
        for (int g = groups; g < 3; ++g)
            if (mc::GameObject* group = s.find(std::string("Mutants/") + names[g])) group->setActive(false);
        mc::WeaponSystem* lmg = nullptr;
        mc::AmmoPrefapScript* ammo = nullptr;
        forEach<mc::FpsWeaponSelect>(s, [](mc::FpsWeaponSelect& w) { w.LMGSelectButtonVoid(); });
        forEach<mc::AmmoPrefapScript>(s, [&](mc::AmmoPrefapScript& a) { ammo = &a; });
        mc::Time::timeScale = 1.0f;
        for (int i = 0; i < 30; ++i) game.frame(1.0f / 60.0f);
        if (still) {
            mc::GameObject* left = s.find("Mutants/Left");
            for (size_t c = 0; left && c < left->children().size(); ++c) {
                mc::GameObject* m = left->children()[c];
                m->setActive(c == 0);
                if (c == 0 && body)
                    m->transform.setPosition(body->transform.position() + mc::Vec3{0.0f, 0.0f, distance});
            }
        } else {
            forEach<mc::WeaponSystem>(s, [&](mc::WeaponSystem& w) {
                if (!w.LmgBool) return;
                lmg = &w;
                w.damage = w.damagealt = w.damagehead = 0.0f;
            });
            if (lmg) lmg->FireButton();
        }
        // In step with the device, which takes the mix in real time.
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (ammo) ammo->LmgBullet = 100;
            mc::Time::timeScale = still ? 0.0f : 1.0f;
            game.frame(1.0f / 60.0f);
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        mc::Time::timeScale = 1.0f;
        if (game.audio().backendName() != "sdl_mixer") return figures;
    }
    figures = measure(file);
    std::filesystem::remove_all(dir);
    return figures;
}

void report(benchmark::State& state, const MixFigures& f, const char* label) {
    if (!f.ok) {
        state.SkipWithError("no mix was written (SDL's disk audio driver did not open)");
        return;
    }
    state.counters["clipped_percent"] = 100.0 * f.clippedShare;
    state.counters["rms_dbfs"] = f.rmsDbfs;
    state.SetLabel(label);
}

void BM_MixThirtyGrowlingMutantsLmgFiring(benchmark::State& state) {
    MixFigures f;
    for (auto _ : state) f = playArena(3, false, 0.0f, 4.0);
    report(state, f, "target: no clipped samples");
}
BENCHMARK(BM_MixThirtyGrowlingMutantsLmgFiring)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MixTenGrowlingMutantsLmgFiring(benchmark::State& state) {
    MixFigures f;
    for (auto _ : state) f = playArena(1, false, 0.0f, 4.0);
    report(state, f, "target: no clipped samples");
}
BENCHMARK(BM_MixTenGrowlingMutantsLmgFiring)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MixOneGrowlNearAndFar(benchmark::State& state) {
    MixFigures near, far;
    for (auto _ : state) {
        near = playArena(1, true, 3.0f, 2.5);
        far = playArena(1, true, 26.0f, 2.5);
    }
    if (!near.ok || !far.ok) {
        state.SkipWithError("no mix was written (SDL's disk audio driver did not open)");
        return;
    }
    state.counters["near_3m_rms_dbfs"] = near.rmsDbfs;
    state.counters["far_26m_rms_dbfs"] = far.rmsDbfs;
    state.counters["far_minus_near_db"] = far.rmsDbfs - near.rmsDbfs;
    state.SetLabel("target: the far growl clearly quieter (below -15 dB)");
}
BENCHMARK(BM_MixOneGrowlNearAndFar)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
