#pragma once
// Building blocks for the clips the game makes in code: oscillators, noise, filters, envelopes and
// the finishing steps that turn a float buffer into something safe to play.
// Everything is deterministic: the same recipe gives the same samples on every run.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace mc::synth {

constexpr int kRate = 22050;
using Buffer = std::vector<float>;

// How one clip is made. Loops render one period plus an overlap that foldLoop folds back onto the start.
struct Recipe {
    const char* name;
    float loopSeconds;  // 0 for a one-shot
    float peak;         // loudness relative to the other clips before the game's own volumes
    Buffer (*render)();
    bool loopable() const { return loopSeconds > 0.0f; }
};

inline int frames(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline float timeOf(int frame) { return static_cast<float>(frame) / kRate; }

namespace detail {
constexpr int kSineTableSize = 4096;
const float* sineTable();  // kSineTableSize + 1 entries, the last equal to the first
}  // namespace detail

// sin(2π·cycles) from a table; the phase is in cycles so long notes keep their precision.
// Inline: the drones call it several times a sample.
inline float sineCycles(double cycles) {
    static const float* const table = detail::sineTable();
    double position = (cycles - std::floor(cycles)) * detail::kSineTableSize;
    int index = static_cast<int>(position);
    float fraction = static_cast<float>(position - index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float white() { return uniform() * 2.0f - 1.0f; }
    float uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }
    float range(float low, float high) { return low + (high - low) * uniform(); }

private:
    uint32_t state_;
};

// Phase accumulator; saw and square are band-limited with polyBLEP so high notes do not alias badly.
class Oscillator {
public:
    explicit Oscillator(double startCycles = 0.0) : phase_(startCycles) {}
    float sine(float hz) { return sineCycles(advance(hz)); }
    float saw(float hz);
    float square(float hz);
    float triangle(float hz);

private:
    double advance(float hz) {
        double current = phase_;
        phase_ += static_cast<double>(hz) / kRate;
        phase_ -= std::floor(phase_);
        return current;
    }
    double phase_;
};

class LowPass {
public:
    explicit LowPass(float cutoffHz = 1000.0f) { setCutoff(cutoffHz); }
    void setCutoff(float cutoffHz);
    float process(float x) { return state_ += coefficient_ * (x - state_); }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

class HighPass {
public:
    explicit HighPass(float cutoffHz = 1000.0f) : lowPass_(cutoffHz) {}
    void setCutoff(float cutoffHz) { lowPass_.setCutoff(cutoffHz); }
    float process(float x) { return x - lowPass_.process(x); }

private:
    LowPass lowPass_;
};

// Resonant band-pass (trapezoidal state-variable filter: stable at any cutoff and under sweeps).
class BandPass {
public:
    BandPass(float centreHz, float q) { set(centreHz, q); }
    void set(float centreHz, float q);
    float process(float x);

private:
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f, k_ = 1.0f;
    float s1_ = 0.0f, s2_ = 0.0f;
};

// Small Schroeder room: four combs and two all-passes; gives shots and slams a space to ring in.
class Room {
public:
    explicit Room(float decaySeconds);
    float process(float x);

private:
    struct Delay {
        std::vector<float> line;
        size_t at = 0;
        float gain = 0.0f;
    };
    Delay combs_[4];
    Delay allPasses_[2];
    LowPass damping_[4];
};

// Linear rise over attackSeconds, then exponential decay with time constant decaySeconds.
inline float attackDecay(float t, float attackSeconds, float decaySeconds) {
    if (t < 0.0f) return 0.0f;
    if (t < attackSeconds) return t / attackSeconds;
    return std::exp(-(t - attackSeconds) / decaySeconds);
}

// 0 before start, 1 on the plateau, with linear ramps; for held tones.
inline float gate(float t, float startSeconds, float endSeconds, float rampSeconds) {
    if (t <= startSeconds || t >= endSeconds) return 0.0f;
    float in = (t - startSeconds) / rampSeconds;
    float out = (endSeconds - t) / rampSeconds;
    float g = in < out ? in : out;
    return g < 1.0f ? g : 1.0f;
}

// Exponential glide from startHz to endHz with the given time constant.
inline float glide(float t, float startHz, float endHz, float timeConstantSeconds) {
    return endHz + (startHz - endHz) * std::exp(-t / timeConstantSeconds);
}

inline float softClip(float x, float drive) { return std::tanh(x * drive) / std::tanh(drive); }

// Adds `source` into `target` from startSeconds on, growing target if needed.
void mixInto(Buffer& target, const Buffer& source, float startSeconds, float gain);

// Finishing steps, applied by the clip library in this order.
void removeDc(Buffer& samples);
// Folds the samples past loopFrames onto the start, so the end runs on into the beginning;
// the recipe renders a little more than one period for this.
void foldLoop(Buffer& samples, int loopFrames);
void normalise(Buffer& samples, float peak);
void fadeEdges(Buffer& samples, float inSeconds, float outSeconds);

}  // namespace mc::synth
