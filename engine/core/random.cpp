/*
 * Holds the one seeded generator behind the game's random draws, together with the seed it was
 * given.
 */
#include "engine/core/random.h"

#include <cmath>
#include <utility>

namespace mc {
namespace {
struct State {
    uint32_t seed = Random::kDefaultSeed;
    std::mt19937 generator{Random::kDefaultSeed};
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Random::seed(uint32_t seed) {
    state().seed = seed;
    state().generator.seed(seed);
}

uint32_t Random::seedUsed() { return state().seed; }

std::mt19937& Random::generator() { return state().generator; }

float Random::inclusive(float low, float high) {
    if (high < low) std::swap(low, high);
    // Returns without drawing, so the generator's sequence does not advance.
    if (low == high) return low;
    // The distribution leaves out its upper bound, so that bound is moved one float past high.
    std::uniform_real_distribution<float> d(low, std::nextafter(high, high + 1.0f));
    return d(generator());
}

}  // namespace mc
