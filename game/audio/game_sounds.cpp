/*
 * Computes the game's sounds sample by sample from oscillators, noise and filters, and lists them
 * as named recipes. Small builders (clicks, thumps, bells, creaks, voices, gunshots) each return a
 * Buffer, and the render functions layer those into one clip, usually adding room echo last.
 * One-shots end inside their own buffer, while loops render one period plus kLoopOverlapSeconds so
 * that the surplus can be folded onto the start. The builders share no state: noise comes from a
 * fixed seed per use, so the number and order of draws are part of a sound. registerGameSounds
 * hands the table to ClipLibrary, and gameSoundChannel picks a mixer channel from a clip's name
 * alone.
 */
#include "game/audio/game_sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_library.h"

namespace mc {
namespace {

using namespace synth;

// Loops render this much past one period; foldLoop blends it onto the start.
constexpr float kLoopOverlapSeconds = 0.25f;

// The length chosen here is final: render loops run to size() and mixClipped never grows its
// target. The duration must not be negative, because the cast to size_t would turn a negative
// frame count into a huge one.
Buffer silence(float seconds) { return Buffer(static_cast<size_t>(frames(seconds)), 0.0f); }

// Gains that bring filtered white noise back to about the loudness of the unfiltered noise,
// so a recipe's mix levels mean the same whatever the filter setting.
float lowNoiseGain(float cutoffHz) {
    // The coefficient of a one-pole smoother. The clamp keeps the cutoff between 1 Hz and just
    // under half the sample rate, so a stays above zero and the division below is always defined.
    float a = 1.0f - std::exp(-2.0f * kPi * std::clamp(cutoffHz, 1.0f, 0.45f * kRate) / kRate);
    // Such a smoother passes a / (2 - a) of white noise's power, and the gain is the inverse
    // square root of that. With a = 0.5 a third of the power is left, so the gain is sqrt(3),
    // about 1.73.
    return std::sqrt((2.0f - a) / a);
}
// A band-pass lets through noise as if it were a flat band pi/2 * centre / q wide; the gain is the
// root of the full half-rate band over that width. For 3200 Hz and q = 3 the band is about 1676
// Hz. Narrower bands get more gain, and the 1 Hz floor keeps the division finite.
float bandNoiseGain(float centreHz, float q) {
    float bandwidth = 1.5708f * centreHz / q;
    return std::sqrt(0.5f * kRate / std::max(bandwidth, 1.0f));
}

// Adds `event` at startSeconds, cut at the end of target (negative starts keep only the tail).
void mixClipped(Buffer& target, const Buffer& event, float startSeconds, float gain) {
    // Signed arithmetic matters here: mixLooped passes negative starts, and an unsigned index
    // would wrap round to a huge value instead of being skipped.
    long start = std::lround(startSeconds * kRate);
    for (size_t i = 0; i < event.size(); ++i) {
        long at = start + static_cast<long>(i);
        if (at < 0) continue;
        // Positions only grow, so once one is past the end the rest of the event is too.
        if (at >= static_cast<long>(target.size())) break;
        target[static_cast<size_t>(at)] += event[i] * gain;
    }
}

// Places an event of a loop once per period, including the previous and next repetitions, so the
// rendered span reads as a piece of an endless sequence and folds into a seamless loop.
void mixLooped(Buffer& target, const Buffer& event, float startSeconds, float periodSeconds, float gain) {
    // The heartbeat's first thump, at 0.02 s in a 0.9 s period, lands at -0.88, 0.02 and 0.92 s;
    // the last copy fills the overlap with what the start holds. Three copies are enough while the
    // start lies within the period and the event is no longer than one period.
    for (float offset : {-periodSeconds, 0.0f, periodSeconds}) mixClipped(target, event, startSeconds + offset, gain);
}

// Works in place and keeps the length, so the echo is cut where the buffer ends; callers leave
// quiet time at the end for it. The room hears the dry sample, as s is updated only after process
// returns.
void addRoom(Buffer& samples, float decaySeconds, float wet) {
    Room room(decaySeconds);
    for (float& s : samples) s += room.process(s) * wet;
}

// A metallic tick: a burst of band-passed noise, optionally with a short ring.
Buffer metalClick(float centreHz, float decaySeconds, uint32_t seed, float ringHz = 0.0f) {
    // The length follows the decay: 0.0015 s gives 0.022 s. The ring fades three times slower than
    // the burst, so it is the ring that needs the eightfold span.
    Buffer out = silence(decaySeconds * 8.0f + 0.01f);
    Noise noise(seed);
    BandPass band(centreHz, 3.0f);
    Oscillator ring;
    float noiseGain = bandNoiseGain(centreHz, 3.0f) * 0.5f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        float burst = band.process(noise.white()) * noiseGain * attackDecay(t, 0.0003f, decaySeconds);
        // A ringHz of zero, the default, leaves the click as pure noise.
        float tone = ringHz > 0.0f ? ring.sine(ringHz) * 0.4f * attackDecay(t, 0.0005f, decaySeconds * 3.0f) : 0.0f;
        out[i] = burst + tone;
    }
    return out;
}

// A low impact: a sine falling in pitch over a puff of low noise.
Buffer thump(float startHz, float endHz, float glideSeconds, float decaySeconds, uint32_t seed,
             float noiseCutoffHz = 300.0f) {
    // Seven decay times plus 10 ms, so a decay of 0.06 s makes a 0.43 s event. Callers count on
    // this when they place a thump near the end of a clip.
    Buffer out = silence(decaySeconds * 7.0f + 0.01f);
    Oscillator osc;
    Noise noise(seed);
    LowPass low(noiseCutoffHz);
    float noiseGain = lowNoiseGain(noiseCutoffHz) * 0.35f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        float tone = osc.sine(glide(t, startHz, endHz, glideSeconds)) * attackDecay(t, 0.002f, decaySeconds);
        // The puff fades in 0.6 of the tone's decay, which leaves the falling sine alone in the
        // tail.
        float puff = low.process(noise.white()) * noiseGain * attackDecay(t, 0.001f, decaySeconds * 0.6f);
        out[i] = tone + puff;
    }
    return out;
}

// A bell-like note: a sine with two inharmonic partials that die away faster.
Buffer bell(float hz, float decaySeconds, float seconds) {
    Buffer out = silence(seconds);
    Oscillator a, b, c;
    // Decays as a factor per sample: the music beds hold many long notes.
    float envA = 1.0f, envB = 0.35f, envC = 0.15f;
    // Multiplying by this once per sample brings the envelope down to 1/e after decaySeconds. With
    // a decay of 0.7 s the two partials get 0.245 s and 0.105 s, so the strike is bright and the
    // tail nearly a plain sine.
    const float stepA = std::exp(-1.0f / (decaySeconds * kRate));
    const float stepB = std::exp(-1.0f / (decaySeconds * 0.35f * kRate));
    const float stepC = std::exp(-1.0f / (decaySeconds * 0.15f * kRate));
    const int attack = frames(0.004f);
    for (size_t i = 0; i < out.size(); ++i) {
        // A 4 ms linear rise avoids a click at the start. The envelopes below hold still until it
        // is over, so the note reaches its full level before it begins to die away.
        float rise = static_cast<int>(i) < attack ? static_cast<float>(i) / attack : 1.0f;
        out[i] = (a.sine(hz) * envA + b.sine(hz * 2.76f) * envB + c.sine(hz * 5.4f) * envC) * rise;
        if (static_cast<int>(i) >= attack) {
            envA *= stepA;
            envB *= stepB;
            envC *= stepC;
        }
    }
    return out;
}

// Hinge creak: a train of stick-slip impulses ringing through a few narrow resonances.
template <class Rate, class Envelope>
Buffer creak(float seconds, Rate rateHz, Envelope envelope, float lowestResonanceHz, uint32_t seed) {
    // rateHz and envelope are called once per sample with the time in seconds from the start of
    // this buffer, not from the start of the creak. Callers therefore mix the result in at 0 and
    // put the timing in the envelope.
    Buffer out = silence(seconds);
    Noise noise(seed);
    double phase = 0.0;
    BandPass resonances[3] = {
        {lowestResonanceHz, 14.0f}, {lowestResonanceHz * 2.23f, 16.0f}, {lowestResonanceHz * 4.41f, 10.0f}};
    const float weights[3] = {1.0f, 0.6f, 0.3f};
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        float level = envelope(t);
        // Counts slips in cycles: at 22 per second an impulse comes about every 45 ms, and the
        // spacing follows the rate as it changes. The rate must stay positive and below the sample
        // rate, since at most one impulse is taken per sample.
        phase += rateHz(t) / kRate;
        float impulse = 0.0f;
        if (phase >= 1.0) {
            // Keeps the remainder instead of resetting to zero, so the average rate stays exact.
            // The count also runs on while the envelope is closed, when the impulses simply have
            // no level.
            phase -= 1.0;
            impulse = (0.6f + 0.4f * noise.uniform()) * 12.0f * level;
        }
        // A little noise between the impulses keeps the resonances from falling quite silent while
        // the hinge moves.
        float excitation = impulse + noise.white() * 0.05f * level;
        float sum = 0.0f;
        for (int k = 0; k < 3; ++k) sum += resonances[k].process(excitation) * weights[k];
        out[i] = sum;
    }
    return out;
}

// One resonance of the throat: q sets how narrow it is, gain its share in the sum. voice takes
// exactly three.
struct Formant {
    float hz, q, gain;
};

// A throat: a buzzing saw with pitch jitter and roughness, shaped by three formants.
template <class Pitch, class Envelope>
Buffer voice(float seconds, Pitch pitchHz, Envelope envelope, const Formant (&formants)[3], float roughnessHz,
             float roughness, float breath, float drive, uint32_t seed) {
    Buffer out = silence(seconds);
    Noise noise(seed);
    Oscillator glottis, rough;
    // Noise smoothed to 6 Hz drifts slowly instead of hissing, which makes it usable as a pitch
    // wobble. So little of it survives the filter that jitterGain is needed to bring it back to a
    // useful size.
    LowPass jitter(6.0f);
    float jitterGain = lowNoiseGain(6.0f);
    BandPass filters[3] = {
        {formants[0].hz, formants[0].q}, {formants[1].hz, formants[1].q}, {formants[2].hz, formants[2].q}};
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        float hz = pitchHz(t) * (1.0f + 0.025f * jitter.process(noise.white()) * jitterGain);
        // Swings between 1 and 1 - roughness: for a roughness of 0.6 the buzz dips to 0.4 of its
        // level roughnessHz times a second. The breath noise added below is not affected.
        float flutter = 1.0f - roughness * 0.5f * (1.0f + rough.sine(roughnessHz));
        float source = glottis.saw(hz) * flutter + noise.white() * breath;
        float shaped = 0.0f;
        for (int k = 0; k < 3; ++k) shaped += filters[k].process(source) * formants[k].gain;
        // The envelope comes before the clipper, so loud parts are driven into distortion while
        // fades grow cleaner as well as quieter.
        out[i] = softClip(shaped * envelope(t) * 1.5f, drive);
    }
    return out;
}

// Settings of one gunshot: times in seconds, pitches and cutoffs in Hz. The presets fill it by
// position and nearly all fields are floats, so a field inserted or moved here would shift their
// values without a compile error.
struct Shot {
    float seconds;
    float crackDecay, bodyDecay, bodyCutoffHz;
    float thumpStartHz, thumpEndHz, thumpDecay, thumpLevel;
    float roomDecay, roomWet, drive;
    uint32_t seed;
};

// A gunshot: the supersonic crack, the muzzle blast (low-passed noise closing down), the thump
// felt in the chest, all driven into saturation, then the space around the shooter.
Buffer gunshot(const Shot& p) {
    Buffer out = silence(p.seconds);
    Noise noise(p.seed);
    HighPass crackFilter(2500.0f);
    LowPass blast(p.bodyCutoffHz);
    Oscillator thumpOsc;
    Room room(p.roomDecay);
    float blastGain = lowNoiseGain(p.bodyCutoffHz);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        // The filter is retuned every 32 samples to save an exp per sample; the steps are too
        // small to hear as jumps. The first pass, at i = 0, gives the full bodyCutoffHz.
        if (i % 32 == 0) {
            // Falls towards 30% of the starting cutoff. For the pistol (3500 Hz, body decay 0.035
            // s) that is about 1950 Hz after 0.07 s, heading for 1050 Hz.
            float cutoff = p.bodyCutoffHz * (0.3f + 0.7f * std::exp(-t / (p.bodyDecay * 2.0f)));
            blast.setCutoff(cutoff);
            // The gain has to follow the cutoff: with the old one the blast would lose level as it
            // darkens, on top of its own decay.
            blastGain = lowNoiseGain(cutoff);
        }
        // Crack and body each draw their own noise sample, so the two layers are not copies of one
        // another.
        float crack = crackFilter.process(noise.white()) * attackDecay(t, 0.0002f, p.crackDecay);
        float body = blast.process(noise.white()) * blastGain * 0.6f * attackDecay(t, 0.0005f, p.bodyDecay);
        float chest = thumpOsc.sine(glide(t, p.thumpStartHz, p.thumpEndHz, 0.015f)) *
                      attackDecay(t, 0.001f, p.thumpDecay) * p.thumpLevel;
        // Clipping the three layers together lets the loudest squash the others. The room is added
        // after it, so the echo itself is not distorted.
        float dry = softClip(crack * 0.8f + body + chest, p.drive);
        out[i] = dry + room.process(dry) * p.roomWet;
    }
    return out;
}

Buffer renderClick() {
    Buffer out = silence(0.04f);
    mixClipped(out, metalClick(3200.0f, 0.0015f, 11, 2800.0f), 0.0f, 1.0f);
    return out;
}

// The overtone is the third harmonic (3 * 880 Hz). The gate ends at 0.175 s, 5 ms before the
// buffer does, so the tone is not cut off in mid-swing.
Buffer renderBeep() {
    Buffer out = silence(0.18f);
    Oscillator tone, overtone;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        out[i] = (tone.sine(880.0f) + 0.15f * overtone.sine(2640.0f)) * gate(t, 0.0f, 0.175f, 0.008f);
    }
    return out;
}

Buffer renderKeypad() {
    // Two tones at once, as a telephone key sounds.
    Buffer out = silence(0.12f);
    // 770 and 1336 Hz are the touch-tone pair of the digit 5. Halving the sum below keeps the two
    // sines together within full scale.
    Oscillator low, high;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        out[i] = (low.sine(770.0f) + high.sine(1336.0f)) * 0.5f * gate(t, 0.0f, 0.11f, 0.005f);
    }
    mixClipped(out, metalClick(4000.0f, 0.001f, 12), 0.0f, 0.3f);
    return out;
}

// A latch click, then the creak from 0.15 to 1.15 s over a soft rush of air. The remaining 0.15 s
// is left for the echo.
Buffer renderDoorOpen() {
    Buffer out = silence(1.3f);
    mixClipped(out, metalClick(2600.0f, 0.004f, 21, 1800.0f), 0.0f, 0.8f);
    Noise wobble(22);
    float drift = wobble.range(0.0f, 6.0f);
    auto rate = [drift](float t) {
        // Progress of the swing, 0 at 0.15 s and 1 at 1.1 s. The slip rate starts near 22 per
        // second, peaks near 62 halfway and falls back; the wobble of 8 either way can never bring
        // it to zero.
        float u = std::clamp((t - 0.15f) / 0.95f, 0.0f, 1.0f);
        return 22.0f + 40.0f * std::sin(kPi * u) + 8.0f * std::sin(2.0f * kPi * 3.1f * t + drift);
    };
    auto envelope = [](float t) { return gate(t, 0.15f, 1.15f, 0.15f) * (0.75f + 0.25f * std::sin(9.0f * t)); };
    mixClipped(out, creak(1.3f, rate, envelope, 650.0f, 23), 0.0f, 1.0f);
    Noise air(24);
    LowPass airFilter(500.0f);
    float airGain = lowNoiseGain(500.0f) * 0.12f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        out[i] += airFilter.process(air.white()) * airGain * gate(t, 0.1f, 1.2f, 0.3f);
    }
    addRoom(out, 0.4f, 0.2f);
    return out;
}

Buffer renderDoorClose() {
    Buffer out = silence(0.7f);
    Noise air(31);
    BandPass swoosh(500.0f, 0.8f);
    float swooshGain = bandNoiseGain(500.0f, 0.8f) * 0.3f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        // The rush of air grows with the square of time (a quarter of its level at 0.075 s) and
        // stops dead at 0.15 s, exactly where the thump below takes over. Move one and the other
        // has to follow.
        float rise = t < 0.15f ? (t / 0.15f) * (t / 0.15f) : 0.0f;
        out[i] = swoosh.process(air.white()) * swooshGain * rise;
    }
    mixClipped(out, thump(75.0f, 45.0f, 0.03f, 0.06f, 32, 250.0f), 0.15f, 1.0f);
    mixClipped(out, metalClick(2400.0f, 0.003f, 33, 1900.0f), 0.16f, 0.5f);
    addRoom(out, 0.6f, 0.3f);
    return out;
}

Buffer renderDoorLocked() {
    // The handle goes down and meets the bolt three times: rattle, no give.
    Buffer out = silence(0.5f);
    const float times[3] = {0.0f, 0.085f, 0.21f};
    const float levels[3] = {1.0f, 0.7f, 0.85f};
    for (int k = 0; k < 3; ++k) {
        // The seeds 41 to 43 here and 44 to 46 below give each rattle its own noise, so the three
        // hits do not sound like one sample repeated.
        mixClipped(out, metalClick(2200.0f, 0.005f, 41 + k, 1500.0f), times[k], levels[k]);
        mixClipped(out, thump(190.0f, 150.0f, 0.02f, 0.018f, 44 + k, 600.0f), times[k], 0.5f * levels[k]);
    }
    addRoom(out, 0.3f, 0.2f);
    return out;
}

Buffer renderSafeOpen() {
    Buffer out = silence(1.6f);
    // Four light ticks at 0, 0.11, 0.22 and 0.33 s, before the bolt falls at 0.5 s.
    for (int k = 0; k < 4; ++k) mixClipped(out, metalClick(4200.0f, 0.0015f, 51 + k, 3100.0f), 0.11f * k, 0.5f);
    mixClipped(out, thump(95.0f, 55.0f, 0.02f, 0.07f, 55, 400.0f), 0.5f, 1.0f);
    mixClipped(out, metalClick(1200.0f, 0.008f, 56), 0.5f, 0.6f);
    Buffer ring = silence(1.1f);
    Oscillator p1, p2, p3;
    for (size_t i = 0; i < ring.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        // The partials are not whole multiples of the lowest (1187 / 523 is about 2.27), which
        // makes this sound like struck metal rather than a musical note. It starts with the bolt
        // and fills the 1.1 s left in the clip.
        ring[i] = (p1.sine(523.0f) * 0.3f + p2.sine(1187.0f) * 0.2f + p3.sine(2011.0f) * 0.12f) *
                  attackDecay(t, 0.002f, 0.35f);
    }
    mixClipped(out, ring, 0.5f, 1.0f);
    // Between 4 and 24 slips a second, slower than the door's creak and with a lower resonance, as
    // suits a heavier hinge. It is heard only from 0.75 to 1.5 s, through the envelope.
    auto rate = [](float t) { return 14.0f + 10.0f * std::sin(2.0f * kPi * 0.8f * t); };
    auto envelope = [](float t) { return gate(t, 0.75f, 1.5f, 0.15f); };
    mixClipped(out, creak(1.6f, rate, envelope, 320.0f, 57), 0.0f, 0.9f);
    addRoom(out, 0.8f, 0.25f);
    return out;
}

Buffer renderPickup() {
    Buffer out = silence(0.3f);
    const float pitches[2] = {988.0f, 1319.0f};
    const float starts[2] = {0.0f, 0.07f};
    for (int k = 0; k < 2; ++k) {
        // Each note is made just long enough to reach the end of the clip: 0.3 s for the first,
        // 0.23 s for the second. The second starts over the tail of the first, a fourth higher.
        Buffer note = silence(0.3f - starts[k]);
        Oscillator tone, octave;
        for (size_t i = 0; i < note.size(); ++i) {
            float t = timeOf(static_cast<int>(i));
            note[i] = (tone.sine(pitches[k]) + 0.3f * octave.sine(pitches[k] * 2.0f)) *
                      attackDecay(t, 0.003f, k == 0 ? 0.06f : 0.09f);
        }
        mixClipped(out, note, starts[k], 1.0f);
    }
    return out;
}

// Read against Shot: 0.45 s long, a 4 ms crack, a 35 ms body from 3500 Hz, a thump from 150 to 55
// Hz with a 30 ms decay at level 0.7, a room of 0.5 s mixed at 0.25, drive 2 and seed 61. The
// other guns follow the same order.
Buffer renderShotPistol() {
    return gunshot({0.45f, 0.004f, 0.035f, 3500.0f, 150.0f, 55.0f, 0.03f, 0.7f, 0.5f, 0.25f, 2.0f, 61});
}
// The shortest clip of the guns, with the quickest body and the weakest thump.
Buffer renderShotSmg() {
    return gunshot({0.25f, 0.003f, 0.022f, 4500.0f, 180.0f, 70.0f, 0.02f, 0.5f, 0.3f, 0.2f, 2.0f, 62});
}
Buffer renderShotRevolver() {
    return gunshot({0.7f, 0.006f, 0.06f, 3000.0f, 120.0f, 45.0f, 0.05f, 0.9f, 0.8f, 0.3f, 2.5f, 63});
}
// The darkest and heaviest setting: the lowest blast cutoff, the longest body and thump, and the
// strongest drive.
Buffer renderShotShotgun() {
    return gunshot({0.9f, 0.008f, 0.09f, 2200.0f, 90.0f, 38.0f, 0.08f, 1.0f, 1.0f, 0.25f, 3.0f, 64});
}
// The brightest blast, at 5000 Hz, over a short crack; the long room gives it its reach.
Buffer renderShotRifle() {
    return gunshot({0.8f, 0.003f, 0.05f, 5000.0f, 110.0f, 45.0f, 0.045f, 0.8f, 0.9f, 0.3f, 2.5f, 65});
}
Buffer renderShotLmg() {
    return gunshot({0.35f, 0.003f, 0.03f, 4000.0f, 130.0f, 50.0f, 0.03f, 0.7f, 0.35f, 0.2f, 2.5f, 66});
}

Buffer renderEmptyClick() {
    // Trigger, then the hammer falling on nothing.
    Buffer out = silence(0.1f);
    // The two clicks are only 18 ms apart, close enough to be heard as one action, with the second
    // the louder.
    mixClipped(out, metalClick(3600.0f, 0.0015f, 71, 2700.0f), 0.0f, 0.6f);
    mixClipped(out, metalClick(3000.0f, 0.002f, 72, 2300.0f), 0.018f, 1.0f);
    return out;
}

// Timeline: catch at 0 s, magazine sliding out from 0.05 to 0.22 s, new one seated at 0.45 s,
// slide moving from 0.68 to 0.77 s and slamming home at 0.78 s. The slides and hits are timed by
// separate constants, so shift them together.
Buffer renderReload() {
    Buffer out = silence(1.0f);
    mixClipped(out, metalClick(3000.0f, 0.002f, 81, 2000.0f), 0.0f, 0.6f);
    Noise scrape(82);
    BandPass slideOut(1600.0f, 2.0f);
    BandPass slideBack(2000.0f, 2.0f);
    float gain = bandNoiseGain(1600.0f, 2.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        // The band climbs from 2000 to 3500 Hz between 0.68 and 0.76 s, so the pitch of the scrape
        // rises as the slide runs forward.
        if (i % 32 == 0) slideBack.set(2000.0f + 1500.0f * std::clamp((t - 0.68f) / 0.08f, 0.0f, 1.0f), 2.0f);
        float grit = 0.6f + 0.4f * scrape.uniform();
        out[i] += slideOut.process(scrape.white()) * gain * 0.35f * grit * gate(t, 0.05f, 0.22f, 0.05f);
        out[i] += slideBack.process(scrape.white()) * gain * 0.4f * gate(t, 0.68f, 0.77f, 0.02f);
    }
    mixClipped(out, thump(220.0f, 170.0f, 0.01f, 0.025f, 83, 600.0f), 0.45f, 0.8f);
    mixClipped(out, metalClick(2500.0f, 0.003f, 84, 1800.0f), 0.45f, 1.0f);
    mixClipped(out, metalClick(2800.0f, 0.004f, 85, 2100.0f), 0.78f, 1.0f);
    mixClipped(out, thump(160.0f, 120.0f, 0.01f, 0.02f, 86, 500.0f), 0.78f, 0.5f);
    addRoom(out, 0.35f, 0.15f);
    return out;
}

Buffer renderEquip() {
    Buffer out = silence(0.45f);
    Noise cloth(91);
    BandPass swish(600.0f, 1.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        // The swish is over here and the rest of the buffer stays zero. The squared hump has
        // already come down to zero at 0.25 s, so stopping leaves no step in the signal.
        if (t > 0.25f) break;
        float centre = 600.0f + 1400.0f * (t / 0.25f);
        if (i % 32 == 0) swish.set(centre, 1.5f);
        float hump = std::sin(kPi * t / 0.25f);
        // The gain is worked out for the current centre, 600 Hz rising to 2000 Hz, so the swish
        // does not get louder merely because its band widens.
        out[i] = swish.process(cloth.white()) * bandNoiseGain(centre, 1.5f) * 0.3f * hump * hump;
    }
    mixClipped(out, metalClick(2600.0f, 0.003f, 92, 1900.0f), 0.27f, 0.8f);
    mixClipped(out, metalClick(3300.0f, 0.002f, 93), 0.31f, 0.4f);
    return out;
}

Buffer renderFootstepAsphalt() {
    Buffer out = silence(0.22f);
    Noise noise(101);
    LowPass heel(260.0f), toe(400.0f);
    BandPass grit(3200.0f, 1.2f);
    Oscillator body;
    float heelGain = lowNoiseGain(260.0f), toeGain = lowNoiseGain(400.0f), gritGain = bandNoiseGain(3200.0f, 1.2f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        float s = heel.process(noise.white()) * heelGain * 0.5f * attackDecay(t, 0.002f, 0.018f);
        s += body.sine(glide(t, 90.0f, 70.0f, 0.02f)) * 0.5f * attackDecay(t, 0.002f, 0.015f);
        float sand = grit.process(noise.white()) * gritGain * 0.25f;
        // One stream of grit serves both contacts: the heel at 4 ms and, at half level, the toe at
        // 55 ms. The shifted times are negative before each contact, so attackDecay has to give
        // silence for negative time.
        s += sand * (attackDecay(t - 0.004f, 0.001f, 0.008f) + 0.5f * attackDecay(t - 0.055f, 0.001f, 0.01f));
        s += toe.process(noise.white()) * toeGain * 0.3f * attackDecay(t - 0.055f, 0.002f, 0.012f);
        out[i] = s;
    }
    return out;
}

Buffer renderFootstepWater() {
    Buffer out = silence(0.45f);
    Noise noise(111);
    BandPass splash(900.0f, 1.0f);
    LowPass slap(450.0f);
    float slapGain = lowNoiseGain(450.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        // The splash brightens from 900 towards 2600 Hz as the spray thins out, while the slap
        // below stays dull and short.
        float centre = glide(t, 900.0f, 2600.0f, 0.05f);
        if (i % 32 == 0) splash.set(centre, 1.0f);
        out[i] = splash.process(noise.white()) * bandNoiseGain(centre, 1.0f) * 0.3f * attackDecay(t, 0.004f, 0.07f) +
                 slap.process(noise.white()) * slapGain * 0.35f * attackDecay(t, 0.002f, 0.02f);
    }
    // Bubbles: small rising blips, as air escapes from under the sole.
    for (int k = 0; k < 6; ++k) {
        // These draws continue the noise used by the loop above, so changing the clip's length or
        // the draws per sample also moves the bubbles. Separate statements fix the order of the
        // draws; as arguments of one call it would be unspecified.
        float start = noise.range(0.03f, 0.3f);
        float baseHz = noise.range(600.0f, 1400.0f);
        float level = noise.range(0.15f, 0.35f);
        Buffer blip = silence(0.08f);
        Oscillator osc;
        for (size_t i = 0; i < blip.size(); ++i) {
            float t = timeOf(static_cast<int>(i));
            // The pitch climbs from baseHz towards 2.2 times that: a 1000 Hz bubble is at about
            // 1760 Hz after 10 ms. The latest start, 0.3 s, plus 0.08 s still fits in the clip.
            blip[i] = osc.sine(baseHz * (1.0f + 1.2f * (1.0f - std::exp(-t / 0.01f)))) * attackDecay(t, 0.001f, 0.012f);
        }
        mixClipped(out, blip, start, level);
    }
    return out;
}

Buffer renderHum() {
    // Mains hum: 50 Hz and its harmonics, whole cycles in the period, so it repeats exactly.
    constexpr float kPeriod = 2.0f;
    Buffer out = silence(kPeriod + kLoopOverlapSeconds);
    const float levels[6] = {1.0f, 0.55f, 0.4f, 0.2f, 0.12f, 0.08f};
    Noise noise(121);
    BandPass buzz(150.0f, 4.0f);
    float buzzGain = bandNoiseGain(150.0f, 4.0f) * 0.04f;
    for (size_t i = 0; i < out.size(); ++i) {
        // Time is kept in double because it is multiplied up to a phase in cycles; a float would
        // lose precision as the count grows and the joint would no longer match exactly.
        double t = static_cast<double>(i) / kRate;
        float s = 0.0f;
        for (int k = 0; k < 6; ++k) s += sineCycles(50.0 * (k + 1) * t) * levels[k];
        // One swell per period, so the level too is the same at both ends of the loop. Only the
        // buzz is not periodic, and the overlap blends that.
        float swell = 1.0f + 0.15f * sineCycles(t / kPeriod);
        out[i] = s * swell + buzz.process(noise.white()) * buzzGain;
    }
    return out;
}

// Two thumps 0.3 s apart, the second higher and softer, repeated every 0.9 s: about 67 beats a
// minute.
Buffer renderHeartbeat() {
    constexpr float kPeriod = 0.9f;
    Buffer out = silence(kPeriod + kLoopOverlapSeconds);
    mixLooped(out, thump(65.0f, 45.0f, 0.03f, 0.045f, 131, 150.0f), 0.02f, kPeriod, 1.0f);
    mixLooped(out, thump(80.0f, 55.0f, 0.02f, 0.035f, 132, 180.0f), 0.32f, kPeriod, 0.7f);
    return out;
}

Buffer renderZombieGrowl() {
    const Formant formants[3] = {{450.0f, 3.0f, 1.0f}, {1000.0f, 4.0f, 0.6f}, {2400.0f, 5.0f, 0.25f}};
    // Two slow wobbles that never line up for long keep the pitch wandering between 62 and 94 Hz.
    auto pitch = [](float t) {
        return 78.0f + 6.0f * std::sin(2.0f * kPi * 4.5f * t) + 10.0f * std::sin(2.0f * kPi * 0.7f * t);
    };
    // Fades in over 0.25 s and out from 1.3 s, reaching zero just as the 1.8 s buffer ends.
    auto envelope = [](float t) { return std::min(1.0f, t / 0.25f) * std::clamp((1.8f - t) / 0.5f, 0.0f, 1.0f); };
    return voice(1.8f, pitch, envelope, formants, 27.0f, 0.6f, 0.25f, 2.5f, 141);
}

Buffer renderZombieAttack() {
    const Formant formants[3] = {{600.0f, 3.0f, 1.0f}, {1150.0f, 4.0f, 0.7f}, {2600.0f, 5.0f, 0.35f}};
    // Rises from 120 to 180 Hz in the first 0.25 s, then sinks to 110 Hz at 0.9 s. Both branches
    // give 180 Hz at 0.25 s, so the pitch does not jump.
    auto pitch = [](float t) { return t < 0.25f ? 120.0f + 240.0f * t : 180.0f - 70.0f * (t - 0.25f) / 0.65f; };
    auto envelope = [](float t) { return std::min(1.0f, t / 0.03f) * std::exp(-std::max(0.0f, t - 0.4f) / 0.15f); };
    return voice(0.9f, pitch, envelope, formants, 33.0f, 0.7f, 0.45f, 3.5f, 151);
}

Buffer renderZombieDeath() {
    const Formant formants[3] = {{500.0f, 3.0f, 1.0f}, {850.0f, 4.0f, 0.5f}, {2200.0f, 5.0f, 0.2f}};
    auto pitch = [](float t) { return glide(t, 115.0f, 42.0f, 0.5f); };
    // The voice is silent from 1.25 s on, just before the body lands at 1.3 s. That thump lasts
    // 0.29 s and so ends inside the 1.6 s clip.
    auto envelope = [](float t) { return std::min(1.0f, t / 0.05f) * std::clamp((1.25f - t) / 0.6f, 0.0f, 1.0f); };
    Buffer out = voice(1.6f, pitch, envelope, formants, 12.0f, 0.8f, 0.3f, 2.5f, 161);
    mixClipped(out, thump(60.0f, 40.0f, 0.03f, 0.04f, 162, 300.0f), 1.3f, 0.8f);
    return out;
}

Buffer renderBite() {
    Buffer out = silence(0.35f);
    Noise noise(171);
    // Fourteen short crackles scattered over the first 0.15 s, each with its own pitch, decay and
    // level, overlap into a crunch. The wet noise and the thump added after them give it weight.
    for (int k = 0; k < 14; ++k) {
        float start = noise.range(0.0f, 0.15f);
        float centre = noise.range(1500.0f, 4000.0f);
        float decay = noise.range(0.0008f, 0.002f);
        float level = noise.range(0.3f, 1.0f);
        Buffer crackle = silence(0.02f);
        BandPass band(centre, 2.0f);
        float gain = bandNoiseGain(centre, 2.0f) * 0.4f;
        for (size_t i = 0; i < crackle.size(); ++i)
            crackle[i] = band.process(noise.white()) * gain * attackDecay(timeOf(static_cast<int>(i)), 0.0002f, decay);
        mixClipped(out, crackle, start, level);
    }
    LowPass wet(700.0f);
    float wetGain = lowNoiseGain(700.0f) * 0.3f;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += wet.process(noise.white()) * wetGain * attackDecay(timeOf(static_cast<int>(i)), 0.003f, 0.05f);
    mixClipped(out, thump(110.0f, 80.0f, 0.01f, 0.025f, 172, 300.0f), 0.0f, 0.6f);
    return out;
}

Buffer renderPlayerHurt() {
    const Formant formants[3] = {{700.0f, 4.0f, 1.0f}, {1150.0f, 5.0f, 0.6f}, {2500.0f, 6.0f, 0.25f}};
    auto pitch = [](float t) { return glide(t, 170.0f, 105.0f, 0.15f); };
    // A sharp onset and quick decay make a grunt instead of a held cry; the pitch drops from 170
    // towards 105 Hz meanwhile.
    auto envelope = [](float t) { return attackDecay(t, 0.015f, 0.12f); };
    Buffer out = voice(0.5f, pitch, envelope, formants, 20.0f, 0.2f, 0.15f, 2.0f, 181);
    mixClipped(out, thump(85.0f, 60.0f, 0.02f, 0.03f, 182, 300.0f), 0.0f, 0.6f);
    return out;
}

Buffer renderExplosion() {
    Buffer out = silence(2.8f);
    Noise noise(191);
    LowPass blast(7000.0f);
    // Two filters in series cut the highs twice as steeply as one. rumbleGain corrects for a
    // single pass, and its factor of 2 lifts what the second one takes away.
    LowPass rumbleA(90.0f), rumbleB(90.0f);
    Oscillator boom;
    float blastGain = lowNoiseGain(7000.0f);
    float rumbleGain = lowNoiseGain(90.0f) * 2.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        if (i % 32 == 0) {
            // From 6980 Hz at the start the blast closes to about 2680 Hz after 0.35 s and settles
            // near 180 Hz, turning a bang into a roar.
            float cutoff = 180.0f + 6800.0f * std::exp(-t / 0.35f);
            blast.setCutoff(cutoff);
            blastGain = lowNoiseGain(cutoff);
        }
        float s = blast.process(noise.white()) * blastGain * 0.7f * attackDecay(t, 0.002f, 0.55f);
        s += rumbleB.process(rumbleA.process(noise.white())) * rumbleGain * attackDecay(t, 0.01f, 1.0f);
        s += boom.sine(glide(t, 55.0f, 28.0f, 0.25f)) * 1.2f * attackDecay(t, 0.002f, 0.3f);
        out[i] = s;
    }
    // Debris falling: clicks that thin out over the first seconds.
    for (int k = 0; k < 40; ++k) {
        float u = noise.uniform();
        // Squaring u crowds the clicks towards the start, and the level below drops with u: u =
        // 0.5 gives 0.55 s at gain 0.2, u near 1 gives almost 1.75 s and near silence.
        float start = 0.15f + 1.6f * u * u;
        // The seeds run from 192 to 231, a range no other recipe uses.
        mixClipped(out, metalClick(noise.range(800.0f, 3000.0f), 0.002f, 192 + k), start, 0.4f * (1.0f - u));
    }
    // Runs after the debris is in, so blast and debris are squashed together, and before the room,
    // so the echo stays undistorted.
    for (float& s : out) s = softClip(s, 3.0f);
    addRoom(out, 1.5f, 0.3f);
    return out;
}

Buffer renderGrenadeThrow() {
    Buffer out = silence(0.6f);
    mixClipped(out, metalClick(3400.0f, 0.003f, 241, 2400.0f), 0.0f, 0.5f);
    Noise noise(242);
    BandPass whoosh(500.0f, 1.2f);
    Oscillator pinA, pinB;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        out[i] += (pinA.sine(2400.0f) + pinB.sine(3700.0f)) * 0.15f * attackDecay(t, 0.001f, 0.04f);
        // Maps 0.12 to 0.55 s onto 0 to 1. The clamp holds the hump at zero outside that span, so
        // the whoosh is heard only during the throw, loudest and highest (1500 Hz) at 0.335 s.
        float u = std::clamp((t - 0.12f) / 0.43f, 0.0f, 1.0f);
        float hump = std::sin(kPi * u);
        float centre = 500.0f + 1000.0f * hump;
        if (i % 32 == 0) whoosh.set(centre, 1.2f);
        out[i] += whoosh.process(noise.white()) * bandNoiseGain(centre, 1.2f) * 0.3f * hump * hump;
    }
    return out;
}

Buffer renderMusicMenu() {
    // A minor drone with a slow beat between the two low voices, and a sparse bell line.
    // Every drone frequency is a whole number of cycles in the period (multiples of 1/8 Hz).
    constexpr float kPeriod = 8.0f;
    Buffer out = silence(kPeriod + kLoopOverlapSeconds);
    // 55 and 55.25 Hz drift in and out of step once every 4 s, which makes two beats per period. A
    // new frequency must also be a multiple of 1/8 Hz, or the drone will not meet itself at the
    // loop point.
    const float hz[5] = {55.0f, 55.25f, 110.0f, 164.75f, 220.125f};
    const float levels[5] = {0.5f, 0.35f, 0.3f, 0.18f, 0.08f};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        float s = 0.0f;
        for (int k = 0; k < 5; ++k) s += sineCycles(hz[k] * t) * levels[k];
        out[i] = s * (0.75f + 0.25f * sineCycles(t / kPeriod));
    }
    // The bells have a buffer of their own so that only they pass through the room; the drone
    // stays dry.
    Buffer bells = silence(kPeriod + kLoopOverlapSeconds);
    const float notes[4][2] = {{0.5f, 440.0f}, {2.5f, 523.25f}, {4.5f, 659.25f}, {6.5f, 587.33f}};
    // The last bell starts at 6.5 s and rings for 3 s, past the end of the 8 s period. The copy
    // one period earlier, at -1.5 s, puts that tail at the start of the loop.
    for (const auto& note : notes) mixLooped(bells, bell(note[1], 0.7f, 3.0f), note[0], kPeriod, 0.25f);
    addRoom(bells, 2.0f, 0.35f);
    for (size_t i = 0; i < out.size(); ++i) out[i] += bells[i];
    return out;
}

Buffer renderMusicTension() {
    // Two low voices a semitone apart beat against each other; a pulse every 1.5 s; a thin high
    // whine. Frequencies are whole cycles in the 6 s period; no pulse falls on the join.
    constexpr float kPeriod = 6.0f;
    Buffer out = silence(kPeriod + kLoopOverlapSeconds);
    Oscillator low, rub;
    LowPass dark(220.0f);
    Noise noise(251);
    BandPass scratch(2500.0f, 6.0f);
    float scratchGain = bandNoiseGain(2500.0f, 6.0f) * 0.03f;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // 41.5 and 44 Hz beat 2.5 times a second, and over 6 s they make 249 and 264 whole cycles.
        float drone = dark.process(low.saw(41.5f)) * 0.6f + rub.sine(44.0f) * 0.25f;
        float tremolo = 0.7f + 0.3f * sineCycles(0.5 * t);
        // 1244.5 Hz wavering by 15 Hz once a period: the phase is the integral of that frequency.
        double whinePhase = 1244.5 * t + 15.0 * kPeriod / (2.0 * kPi) * (1.0 - std::cos(2.0 * kPi * t / kPeriod));
        float whine = sineCycles(whinePhase) * 0.05f * (0.5f + 0.5f * sineCycles(t / kPeriod));
        float breath = scratch.process(noise.white()) * scratchGain * (0.5f - 0.5f * sineCycles(t / 3.0 + 0.25));
        out[i] = drone * tremolo + whine + breath;
    }
    Buffer pulse = thump(70.0f, 50.0f, 0.03f, 0.12f, 252, 200.0f);
    // Pulses start at 0.25, 1.75, 3.25 and 4.75 s. Each lasts 0.85 s, so the last is over at 5.6
    // s, before the period ends.
    for (int k = 0; k < 4; ++k) mixLooped(out, pulse, 0.25f + 1.5f * k, kPeriod, 0.7f);
    return out;
}

Buffer renderMusicEnding() {
    // A warm C major pad breathing slowly, with a falling four-note line.
    constexpr float kPeriod = 10.0f;
    Buffer out = silence(kPeriod + kLoopOverlapSeconds);
    // Multiples of 0.1 Hz, so each voice makes whole cycles in 10 s (65.4 Hz makes 654). The
    // breathing rates below follow the same rule, with one to three breaths per period.
    const float hz[6] = {65.4f, 98.1f, 130.8f, 164.8f, 196.2f, 261.6f};
    const float levels[6] = {0.4f, 0.3f, 0.25f, 0.18f, 0.12f, 0.06f};
    const float breathHz[6] = {0.1f, 0.2f, 0.1f, 0.3f, 0.2f, 0.1f};
    float breath[6] = {};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        if (i % 64 == 0)  // the breathing is far too slow to need working out every sample
            for (int k = 0; k < 6; ++k) breath[k] = levels[k] * (0.6f + 0.4f * sineCycles(breathHz[k] * t + 0.17 * k));
        float s = 0.0f;
        for (int k = 0; k < 6; ++k) s += sineCycles(hz[k] * t) * breath[k];
        out[i] = s;
    }
    Buffer melody = silence(kPeriod + kLoopOverlapSeconds);
    const float notes[4][2] = {{0.5f, 659.25f}, {3.0f, 587.33f}, {5.5f, 523.25f}, {8.0f, 392.0f}};
    for (const auto& note : notes) {
        Buffer tone = silence(3.5f);
        Oscillator a, b;
        for (size_t i = 0; i < tone.size(); ++i) {
            float t = timeOf(static_cast<int>(i));
            // A slow 0.15 s attack keeps the melody soft. The last note, at 8 s, runs on to 11.5
            // s, and mixLooped carries its end over to the start.
            tone[i] = (a.sine(note[1]) + 0.2f * b.sine(note[1] * 2.0f)) * attackDecay(t, 0.15f, 1.2f);
        }
        mixLooped(melody, tone, note[0], kPeriod, 0.2f);
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] += melody[i];
    addRoom(out, 2.5f, 0.3f);
    return out;
}

Buffer renderAlarm() {
    // A siren sweeping 600–1200 Hz and back each second; the mean of 900 Hz makes whole cycles.
    constexpr float kPeriod = 1.0f;
    Buffer out = silence(kPeriod + kLoopOverlapSeconds);
    Oscillator siren;
    // Two gentle low-passes: the square keeps its bite but its highest (aliased) partials go.
    LowPass soften(2500.0f), softenMore(4000.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(static_cast<int>(i));
        // Position within the current second, which starts again at 0 in the overlap. The sweep is
        // a triangle: 0 at u = 0, 0.5 (900 Hz) at 0.25, 1 at 0.5, and back.
        float u = t / kPeriod - std::floor(t / kPeriod);
        float sweep = 1.0f - std::abs(2.0f * u - 1.0f);
        out[i] = softenMore.process(soften.process(siren.square(600.0f + 600.0f * sweep))) * 0.5f;
    }
    return out;
}

Buffer renderScream() {
    const Formant formants[3] = {{900.0f, 5.0f, 1.0f}, {1600.0f, 6.0f, 0.6f}, {2900.0f, 7.0f, 0.35f}};
    auto pitch = [](float t) {
        // Climbs from 520 to 880 Hz in 0.2 s, then sags to 700 Hz by 1 s and stays there. The two
        // halves meet at 880 Hz; the vibrato is added on top.
        float contour = t < 0.2f ? 520.0f + 1800.0f * t : 880.0f - 180.0f * std::min(1.0f, (t - 0.2f) / 0.8f);
        return contour + 20.0f * std::sin(2.0f * kPi * 6.5f * t);
    };
    auto envelope = [](float t) { return std::min(1.0f, t / 0.06f) * std::clamp((1.3f - t) / 0.4f, 0.0f, 1.0f); };
    return voice(1.3f, pitch, envelope, formants, 45.0f, 0.15f, 0.35f, 2.5f, 261);
}

Buffer renderWaterDrip() {
    constexpr float kPeriod = 3.2f;
    Buffer out = silence(kPeriod + kLoopOverlapSeconds);
    // Each row is start time, pitch in Hz and level.
    const float drips[3][3] = {{0.35f, 1100.0f, 1.0f}, {1.9f, 950.0f, 0.8f}, {2.6f, 1300.0f, 0.4f}};
    for (const auto& drip : drips) {
        Buffer blip = silence(0.2f);
        Oscillator osc;
        for (size_t i = 0; i < blip.size(); ++i) {
            float t = timeOf(static_cast<int>(i));
            // The same rising blip as a bubble under a footstep, but quicker and wider: 1100 Hz
            // heads for 2640 Hz with a time constant of 8 ms.
            blip[i] =
                osc.sine(drip[1] * (1.0f + 1.4f * (1.0f - std::exp(-t / 0.008f)))) * attackDecay(t, 0.0008f, 0.025f);
        }
        mixLooped(out, blip, drip[0], kPeriod, drip[2]);
    }
    Noise noise(271);
    LowPass cave(200.0f);
    float caveGain = lowNoiseGain(200.0f) * 0.01f;
    for (float& s : out) s += cave.process(noise.white()) * caveGain;
    addRoom(out, 0.9f, 0.35f);
    return out;
}

Buffer renderWind() {
    constexpr float kPeriod = 6.0f;
    Buffer out = silence(kPeriod + kLoopOverlapSeconds);
    Noise noise(281);
    BandPass gust(380.0f, 1.8f), whistle(900.0f, 15.0f);
    LowPass rumble(120.0f);
    float rumbleGain = lowNoiseGain(120.0f) * 0.15f;
    float gustGain = 1.0f, whistleGain = 1.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        if (i % 32 == 0) {
            // The sweeps take 6 s and 2 s, whole cycles of the period, so the filters stand at the
            // same place at both ends of the loop. The centre stays between 70 and 690 Hz, and has
            // to remain positive if the depths are changed.
            float centre = 380.0f + 220.0f * sineCycles(t / kPeriod) + 90.0f * sineCycles(t / 2.0 + 0.16);
            float whistleHz = 900.0f + 250.0f * sineCycles(t / kPeriod + 0.3);
            gust.set(centre, 1.8f);
            whistle.set(whistleHz, 15.0f);
            // Set together with the filters, from the first sample on, so the starting gains of 1
            // are never heard. Without this the wind would change loudness with its pitch.
            gustGain = bandNoiseGain(centre, 1.8f) * 0.5f;
            whistleGain = bandNoiseGain(whistleHz, 15.0f) * 0.12f;
        }
        // Gusts between 0.1 and 1.0 of full strength, so the wind never dies out; the rumble is
        // left out of this and stays steady.
        float strength = 0.55f + 0.3f * sineCycles(t / 3.0 + 0.08) + 0.15f * sineCycles(t / kPeriod);
        float howl = whistle.process(noise.white()) * whistleGain * (0.5f + 0.5f * sineCycles(t / 2.0));
        out[i] =
            (gust.process(noise.white()) * gustGain + howl) * strength + rumble.process(noise.white()) * rumbleGain;
    }
    return out;
}

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// first number of each row is zero for a one-shot and the period for a loop; it has to equal the
// kPeriod in that render function, or the fold would join the wrong points. The names are also
// what gameSoundChannel goes by.
const std::vector<synth::Recipe>& gameSoundRecipes() {
    static const std::vector<synth::Recipe> recipes = {
        {"click", 0.0f, 0.5f, renderClick},
        {"beep", 0.0f, 0.45f, renderBeep},
        {"keypad", 0.0f, 0.45f, renderKeypad},
        {"door_open", 0.0f, 0.8f, renderDoorOpen},
        {"door_close", 0.0f, 0.9f, renderDoorClose},
        {"door_locked", 0.0f, 0.8f, renderDoorLocked},
        {"safe_open", 0.0f, 0.8f, renderSafeOpen},
        {"pickup", 0.0f, 0.5f, renderPickup},
        {"shot_pistol", 0.0f, 0.95f, renderShotPistol},
        {"shot_smg", 0.0f, 0.9f, renderShotSmg},
        {"shot_revolver", 0.0f, 0.95f, renderShotRevolver},
        {"shot_shotgun", 0.0f, 0.98f, renderShotShotgun},
        {"shot_rifle", 0.0f, 0.95f, renderShotRifle},
        {"shot_lmg", 0.0f, 0.9f, renderShotLmg},
        {"empty_click", 0.0f, 0.5f, renderEmptyClick},
        {"reload", 0.0f, 0.6f, renderReload},
        {"equip", 0.0f, 0.6f, renderEquip},
        {"footstep_asphalt", 0.0f, 0.6f, renderFootstepAsphalt},
        {"footstep_water", 0.0f, 0.6f, renderFootstepWater},
        {"hum", 2.0f, 0.35f, renderHum},
        {"heartbeat", 0.9f, 0.8f, renderHeartbeat},
        {"zombie_growl", 0.0f, 0.85f, renderZombieGrowl},
        {"zombie_attack", 0.0f, 0.9f, renderZombieAttack},
        {"zombie_death", 0.0f, 0.85f, renderZombieDeath},
        {"bite", 0.0f, 0.8f, renderBite},
        {"player_hurt", 0.0f, 0.8f, renderPlayerHurt},
        {"explosion", 0.0f, 0.98f, renderExplosion},
        {"grenade_throw", 0.0f, 0.6f, renderGrenadeThrow},
        {"music_menu", 8.0f, 0.5f, renderMusicMenu},
        {"music_tension", 6.0f, 0.5f, renderMusicTension},
        {"music_ending", 10.0f, 0.5f, renderMusicEnding},
        {"alarm", 1.0f, 0.5f, renderAlarm},
        {"scream", 0.0f, 0.85f, renderScream},
        {"water_drip", 3.2f, 0.5f, renderWaterDrip},
        {"wind", 6.0f, 0.5f, renderWind},
    };
    return recipes;
}

// Has to run before a clip from this table can be found by name in ClipLibrary.
void registerGameSounds() { ClipLibrary::registerRecipes(gameSoundRecipes()); }

// rfind with position 0 tests the prefix only, so "music_menu" is Music. Other names, including
// unknown or empty ones, fall through to Effects; the zombies' voices do as well, since only the
// two clips named here count as Voice.
AudioChannel gameSoundChannel(std::string_view clip) {
    if (clip.rfind("music_", 0) == 0) return AudioChannel::Music;
    if (clip == "player_hurt" || clip == "scream") return AudioChannel::Voice;
    return AudioChannel::Effects;
}

}  // namespace mc
