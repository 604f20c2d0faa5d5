#pragma once
// A sound held in memory: mono 16-bit PCM, synthesised at start-up or added by code.
#include <cstdint>
#include <string>
#include <vector>

namespace mc {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<int16_t> samples;
    // Made so that its last sample runs on into its first: it can repeat without a click.
    bool loopable = false;

    double durationSeconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// Quantises samples in [-1, 1] to 16 bits. Values outside are clamped and a non-finite value
// becomes silence, so a faulty recipe cannot produce garbage on the device.
std::vector<int16_t> toPcm16(const std::vector<float>& samples);

// Writes a clip as a mono 16-bit WAV file, for listening to a clip outside the game.
// Returns false (and logs why) when the file cannot be written.
bool writeWavFile(const AudioClip& clip, const std::string& path);

}  // namespace mc
