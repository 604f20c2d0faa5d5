#pragma once
// The simulation's one source of chance. A run seeds it once before its first scene (the app
// does, from --seed or the recording it replays), so the same seed and the same input give the
// same play; game code draws from here and never from a generator of its own or the clock.
#include <cstdint>
#include <random>

namespace mc {

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 20240611u;

    static void seed(uint32_t seed);
    static uint32_t seedUsed();
    // Uniform in [low, high]; both bounds may come out. Bounds given the wrong way round are swapped.
    static float inclusive(float low, float high);
    static std::mt19937& generator();
};

}  // namespace mc
