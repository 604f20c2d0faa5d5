/*
 * Supplies what recipes render with: oscillators, filters, a small reverb and tools for whole
 * buffers. The oscillators, filters and room produce one sample per call and carry state between
 * calls, so sharing one between two sounds would mix their histories. The buffer functions work in
 * place on samples already rendered.
 */
#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <array>

namespace mc::synth {
namespace {

// Smooths the jump of a naive saw or square at a phase wrap (t and dt in cycles).
float polyBlep(double t, double dt) {
    // Both sides meet at the wrap: a saw's last value, near 1, is lowered by 1 and its first, -1,
    // raised by 1, giving 0 either way. With dt 0 neither branch is taken, so nothing divides by
    // zero.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

}  // namespace

namespace detail {
const float* sineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSineTableSize));
        // The extra entry repeats the first, so reading entry i + 1 at the end of the table needs
        // no wrap.
        t[kSineTableSize] = t[0];
        return t;
    }();
    return table.data();
}
}  // namespace detail

float Oscillator::saw(float hz) {
    double dt = std::abs(hz) / kRate;
    double t = advance(hz);
    return static_cast<float>(2.0 * t - 1.0) - polyBlep(t, dt);
}

float Oscillator::square(float hz) {
    double dt = std::abs(hz) / kRate;
    double t = advance(hz);
    float value = t < 0.5 ? 1.0f : -1.0f;
    // The square also jumps in mid-cycle; shifting the phase by half puts that edge at a wrap for
    // the second correction.
    double half = t + 0.5;
    half -= std::floor(half);
    return value + polyBlep(t, dt) - polyBlep(half, dt);
}

float Oscillator::triangle(float hz) {
    double t = advance(hz);
    return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
}

void LowPass::setCutoff(float cutoffHz) {
    float hz = std::clamp(cutoffHz, 1.0f, 0.45f * kRate);
    coefficient_ = 1.0f - std::exp(-2.0f * kPi * hz / kRate);
}

void BandPass::set(float centreHz, float q) {
    // tan() grows without bound towards half the sample rate, so the centre stops at 0.45 of the
    // rate. Only coefficients change here; the filter's state carries on through a retune.
    float hz = std::clamp(centreHz, 10.0f, 0.45f * kRate);
    float g = std::tan(kPi * hz / kRate);
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float BandPass::process(float x) {
    float v3 = x - s2_;
    float v1 = a1_ * s1_ + a2_ * v3;
    float v2 = s2_ + a2_ * s1_ + a3_ * v3;
    s1_ = 2.0f * v1 - s1_;
    s2_ = 2.0f * v2 - s2_;
    return k_ * v1;  // unity gain at the centre frequency
}

Room::Room(float decaySeconds) {
    // Mutually prime lengths, so the echoes do not pile up into a pitched ring.
    const int combLengths[4] = {558, 594, 639, 678};
    const int allPassLengths[2] = {278, 220};
    // Longer lines get a lower gain so that all four fade at the same rate: for a 1 s decay, 558
    // frames give about 0.84 and 678 about 0.81.
    for (int i = 0; i < 4; ++i) {
        combs_[i].line.assign(combLengths[i], 0.0f);
        // Each pass through the comb loses what brings the tail down 60 dB in decaySeconds.
        combs_[i].gain = std::pow(10.0f, -3.0f * combLengths[i] / (decaySeconds * kRate));
        damping_[i].setCutoff(3500.0f);
    }
    for (int i = 0; i < 2; ++i) {
        allPasses_[i].line.assign(allPassLengths[i], 0.0f);
        allPasses_[i].gain = 0.5f;
    }
}

float Room::process(float x) {
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) {
        Delay& d = combs_[i];
        // Read before the slot is overwritten, so this is the value from one full line ago. The
        // dry input is not in the result: the first echo comes after 558 frames, about 25 ms.
        float out = d.line[d.at];
        d.line[d.at] = x + damping_[i].process(out) * d.gain;
        if (++d.at == d.line.size()) d.at = 0;
        sum += out;
    }
    float y = sum * 0.25f;
    for (Delay& d : allPasses_) {
        float delayed = d.line[d.at];
        d.line[d.at] = y + delayed * d.gain;
        if (++d.at == d.line.size()) d.at = 0;
        y = delayed - y;
    }
    return y;
}

void mixInto(Buffer& target, const Buffer& source, float startSeconds, float gain) {
    size_t start = static_cast<size_t>(std::max(0, frames(startSeconds)));
    // Grows the target with silence where needed, so a source may start past its end.
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

void removeDc(Buffer& samples) {
    float previousIn = 0.0f, previousOut = 0.0f;
    for (float& s : samples) {
        // A constant input dies away by a factor of 0.997 a sample, halving in about 231 samples.
        float out = s - previousIn + 0.997f * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
}

void foldLoop(Buffer& samples, int loopFrames) {
    size_t loop = static_cast<size_t>(loopFrames);
    if (loop == 0 || samples.size() <= loop) return;
    size_t overlap = std::min(samples.size() - loop, loop);
    for (size_t i = 0; i < overlap; ++i) {
        // Sample 0 becomes the one that followed the loop's last frame, so the wrap carries on
        // smoothly. With 100 loop frames and 120 rendered, sample 10 is half itself and half
        // sample 110, and from 20 on nothing changes.
        float w = static_cast<float>(i) / static_cast<float>(overlap);
        samples[i] = samples[i] * w + samples[loop + i] * (1.0f - w);
    }
    samples.resize(loop);
}

void normalise(Buffer& samples, float peak) {
    float highest = 0.0f;
    for (float s : samples) highest = std::max(highest, std::abs(s));
    if (highest < 1e-9f) return;
    float gain = peak / highest;
    for (float& s : samples) s *= gain;
}

void fadeEdges(Buffer& samples, float inSeconds, float outSeconds) {
    size_t n = samples.size();
    size_t in = std::min(n, static_cast<size_t>(frames(inSeconds)));
    size_t out = std::min(n, static_cast<size_t>(frames(outSeconds)));
    // The first and last samples become exactly 0. In a very short buffer the two fades can
    // overlap, and then both apply.
    for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace mc::synth
