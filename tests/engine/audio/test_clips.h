#pragma once
// Clips for the audio tests, made here rather than taken from the game: plain tones of known
// lengths, so a change to the game's sounds never touches an engine test.
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/clip_library.h"

namespace mc::test {

inline AudioClip tone(const std::string& name, double seconds, bool loopable, float level = 0.5f) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = ClipLibrary::kSampleRate;
    clip.loopable = loopable;
    size_t n = static_cast<size_t>(seconds * clip.sampleRate);
    std::vector<float> samples(n);
    // A whole number of cycles of 441 Hz in a loop, so it repeats without a step.
    for (size_t i = 0; i < n; ++i)
        samples[i] = level * static_cast<float>(
                                 std::sin(2.0 * 3.14159265358979 * 441.0 * static_cast<double>(i) / clip.sampleRate));
    clip.samples = toPcm16(samples);
    return clip;
}

// One-shots: click 0.04 s, beep 0.2 s, pickup 0.3 s, shot 0.3 s, door_close 0.6 s, growl 1.2 s,
// scream 1.5 s, explosion 2 s; loops: hum, wind, alarm, heartbeat, music.
inline std::shared_ptr<const ClipLibrary> testClips() {
    static const std::shared_ptr<const ClipLibrary> clips = [] {
        auto library = std::make_shared<ClipLibrary>();
        const struct {
            const char* name;
            double seconds;
            bool loop;
        } made[] = {{"click", 0.04, false}, {"beep", 0.2, false},       {"pickup", 0.3, false},
                    {"shot", 0.3, false},   {"door_close", 0.6, false}, {"growl", 1.2, false},
                    {"scream", 1.5, false}, {"explosion", 2.0, false},  {"hum", 2.0, true},
                    {"wind", 1.0, true},    {"alarm", 1.0, true},       {"heartbeat", 0.9, true},
                    {"music", 4.0, true}};
        for (const auto& m : made) library->add(tone(m.name, m.seconds, m.loop));
        return std::shared_ptr<const ClipLibrary>(library);
    }();
    return clips;
}

}  // namespace mc::test
