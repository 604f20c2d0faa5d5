/*
 * Converts float samples to 16-bit PCM and writes clips as WAV files. writeWavFile builds the
 * header and samples in memory first, then writes them with one call.
 */
#include "engine/audio/audio_clip.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace mc {

std::vector<int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float s = samples[i];
        // Must come before the clamp, since NaN fails both comparisons and would pass through it.
        if (!std::isfinite(s)) s = 0.0f;
        s = s > 1.0f ? 1.0f : s < -1.0f ? -1.0f : s;
        // Full scale maps to 32767 and -32767, so both ends fit in int16_t.
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return pcm;
}

namespace {

// Lowest byte first whatever the host's byte order: 0x0102 in two bytes becomes 02 01.
void putLe(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

bool writeWavFile(const AudioClip& clip, const std::string& path) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 44 + dataBytes - 8.
    putLe(bytes, 36 + dataBytes, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(bytes, 16, 4);  // size of the format block
    putLe(bytes, 1, 2);   // integer PCM
    putLe(bytes, 1, 2);   // mono
    putLe(bytes, static_cast<uint32_t>(clip.sampleRate), 4);
    // Bytes per second, 44100 at a rate of 22050; the next two fields are bytes per frame and bits
    // per sample.
    putLe(bytes, static_cast<uint32_t>(clip.sampleRate * 2), 4);
    putLe(bytes, 2, 2);
    putLe(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    putLe(bytes, dataBytes, 4);
    for (int16_t s : clip.samples) putLe(bytes, static_cast<uint16_t>(s), 2);

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        log::error("audio: cannot write '" + path + "': " + std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that it runs even after a short write; it flushes buffered data, so a
    // failure may show up only here.
    written = std::fclose(file) == 0 && written;
    if (!written) log::error("audio: writing '" + path + "' failed");
    return written;
}

}  // namespace mc
