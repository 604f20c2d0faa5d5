#include "engine/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace mc {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

bool gDeviceOpen = false;

// Each voice is mixed this much below its level, so that SDL_mixer's sum of many loud voices
// (which it clamps to 16 bits) stays in range; the limiter on the final mix gives the level back.
constexpr float kHeadroom = 8.0f;
// The limiter holds every sample of the final mix under -1 dBFS: it turns down at once when a
// sample would pass that, and comes back up with this time constant.
constexpr float kCeiling = 0.891f * 32767.0f;
constexpr float kReleaseSeconds = 0.15f;

// A side's share of a voice's gain: the far side keeps some of it, as a head would hear it.
float leftShare(float pan) { return pan > 0.0f ? 1.0f - 0.7f * pan : 1.0f; }
float rightShare(float pan) { return pan < 0.0f ? 1.0f + 0.7f * pan : 1.0f; }

int16_t toSample(float value) { return static_cast<int16_t>(std::lround(std::clamp(value, -32767.0f, 32767.0f))); }

// The gains of one channel: set by the game's thread, applied by the mixing thread, which ramps
// from the last buffer's gains to the new ones so that a change never clicks.
struct ChannelGain {
    std::atomic<float> left{0.0f}, right{0.0f};
    std::atomic<bool> fresh{true};  // a new sound: starts at its gains, no ramp
    float appliedLeft = 0.0f, appliedRight = 0.0f;
};

// A channel effect on 16-bit stereo, the format the device is opened with.
void applyChannelGain(int, void* stream, int length, void* data) {
    auto* gain = static_cast<ChannelGain*>(data);
    float left = gain->left.load(std::memory_order_relaxed) / kHeadroom;
    float right = gain->right.load(std::memory_order_relaxed) / kHeadroom;
    if (gain->fresh.exchange(false)) {
        gain->appliedLeft = left;
        gain->appliedRight = right;
    }
    auto* samples = static_cast<int16_t*>(stream);
    int frames = length / 4;
    for (int i = 0; i < frames; ++i) {
        float t = static_cast<float>(i + 1) / static_cast<float>(frames);
        float l = gain->appliedLeft + (left - gain->appliedLeft) * t;
        float r = gain->appliedRight + (right - gain->appliedRight) * t;
        samples[2 * i] = toSample(samples[2 * i] * l);
        samples[2 * i + 1] = toSample(samples[2 * i + 1] * r);
    }
    gain->appliedLeft = left;
    gain->appliedRight = right;
}

struct Limiter {
    float gain = 1.0f;
    float release = 0.0f;  // the share of the way back to 1 covered per frame
};

void limitFinalMix(void* data, Uint8* stream, int length) {
    auto* limiter = static_cast<Limiter*>(data);
    auto* samples = reinterpret_cast<int16_t*>(stream);
    int frames = length / 4;
    for (int i = 0; i < frames; ++i) {
        float l = samples[2 * i] * kHeadroom, r = samples[2 * i + 1] * kHeadroom;
        float peak = std::max(std::abs(l), std::abs(r));
        float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
        limiter->gain = std::min(allowed, limiter->gain + (1.0f - limiter->gain) * limiter->release);
        samples[2 * i] = toSample(l * limiter->gain);
        samples[2 * i + 1] = toSample(r * limiter->gain);
    }
}

std::string sdlError() {
    const char* error = SDL_GetError();
    return error && *error ? error : "unknown error";
}

class MixerBackend final : public AudioBackend {
public:
    MixerBackend(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels) {
        channelVoices_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
        for (auto& gain : gains_) gain = std::make_unique<ChannelGain>();
        limiter_.release = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(frequency_)));
        Mix_SetPostMix(limitFinalMix, &limiter_);
    }

    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        for (auto& [clip, converted] : chunks_) {
            Mix_FreeChunk(converted.chunk);
            SDL_free(converted.buffer);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gDeviceOpen = false;
    }

    std::string_view name() const override { return "sdl_mixer"; }

    bool start(const VoiceStart& start) override {
        Mix_Chunk* chunk = chunkFor(*start.clip);
        if (!chunk) return false;
        int channel = freeChannel();
        if (channel < 0) return false;
        // The gains go on the channel before the sound does, so no sample plays at the old ones.
        ChannelGain& gain = *gains_[static_cast<size_t>(channel)];
        setGains(gain, start.level);
        gain.fresh = true;
        Mix_Volume(channel, MIX_MAX_VOLUME);
        if (Mix_RegisterEffect(channel, applyChannelGain, nullptr, &gain) == 0) {
            log::error("audio: cannot set the level of '" + start.clip->name + "': " + std::string(Mix_GetError()));
            return false;
        }
        if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
            log::error("audio: cannot play '" + start.clip->name + "': " + sdlError());
            return false;
        }
        channelVoices_[static_cast<size_t>(channel)] = start.voice;
        voiceChannels_[start.voice] = channel;
        return true;
    }

    void setLevel(VoiceId voice, const VoiceLevel& level, double timeSeconds) override {
        int channel = channelOf(voice);
        if (channel >= 0) setGains(*gains_[static_cast<size_t>(channel)], level);
    }

    void stop(VoiceId voice, double timeSeconds) override {
        int channel = channelOf(voice);
        if (channel >= 0) {
            Mix_HaltChannel(channel);
            channelVoices_[static_cast<size_t>(channel)] = 0;
        }
        voiceChannels_.erase(voice);
    }

    bool isPlaying(VoiceId voice, double timeSeconds) const override {
        int channel = channelOf(voice);
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

private:
    struct Converted {
        Uint8* buffer = nullptr;
        Mix_Chunk* chunk = nullptr;
    };

    static void setGains(ChannelGain& gain, const VoiceLevel& level) {
        float g = std::clamp(level.gain, 0.0f, 1.0f);
        gain.left.store(g * leftShare(level.pan), std::memory_order_relaxed);
        gain.right.store(g * rightShare(level.pan), std::memory_order_relaxed);
    }

    // The channel still playing this voice, or -1; a channel is reused once its sound has ended.
    int channelOf(VoiceId voice) const {
        auto it = voiceChannels_.find(voice);
        if (it == voiceChannels_.end()) return -1;
        return channelVoices_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
    }

    int freeChannel() {
        for (size_t c = 0; c < channelVoices_.size(); ++c) {
            if (channelVoices_[c] == 0 || !Mix_Playing(static_cast<int>(c))) {
                voiceChannels_.erase(channelVoices_[c]);
                channelVoices_[c] = 0;
                return static_cast<int>(c);
            }
        }
        int count = static_cast<int>(channelVoices_.size());
        if (count >= kMaxChannels) {
            if (!warnedFull_)
                log::warning("audio: all " + std::to_string(count) + " channels busy; sounds are dropped");
            warnedFull_ = true;
            return -1;
        }
        int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
        channelVoices_.resize(static_cast<size_t>(grown), 0);
        return grown > count ? count : -1;
    }

    // Clips are converted to the device's format once, on first use.
    Mix_Chunk* chunkFor(const AudioClip& clip) {
        auto found = chunks_.find(&clip);
        if (found != chunks_.end()) return found->second.chunk;
        if (clip.samples.empty()) {
            log::error("audio: clip '" + clip.name + "' has no samples");
            return nullptr;
        }
        SDL_AudioCVT cvt;
        int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(channels_),
                                      frequency_);
        if (built < 0) {
            log::error("audio: cannot convert '" + clip.name + "' for the device: " + sdlError());
            return nullptr;
        }
        size_t bytes = clip.samples.size() * sizeof(int16_t);
        cvt.len = static_cast<int>(bytes);
        cvt.buf = static_cast<Uint8*>(SDL_malloc(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1))));
        if (!cvt.buf) {
            log::error("audio: out of memory converting '" + clip.name + "'");
            return nullptr;
        }
        std::memcpy(cvt.buf, clip.samples.data(), bytes);
        Uint32 length = static_cast<Uint32>(bytes);
        if (built == 1) {
            if (SDL_ConvertAudio(&cvt) != 0) {
                log::error("audio: cannot convert '" + clip.name + "' for the device: " + sdlError());
                SDL_free(cvt.buf);
                return nullptr;
            }
            length = static_cast<Uint32>(cvt.len_cvt);
        }
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, length);
        if (!chunk) {
            log::error("audio: cannot load '" + clip.name + "': " + sdlError());
            SDL_free(cvt.buf);
            return nullptr;
        }
        chunks_[&clip] = {cvt.buf, chunk};
        return chunk;
    }

    int frequency_;
    Uint16 format_;
    int channels_;
    std::unordered_map<const AudioClip*, Converted> chunks_;
    std::vector<VoiceId> channelVoices_;  // 0: free
    std::unordered_map<VoiceId, int> voiceChannels_;
    std::array<std::unique_ptr<ChannelGain>, kMaxChannels> gains_;  // by channel; they never move
    Limiter limiter_;
    bool warnedFull_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> openMixerBackend(const AudioDeviceSettings& settings) {
    if (gDeviceOpen) {
        log::warning("audio: the audio device is already open for another audio system; this one records instead");
        return nullptr;
    }
    // The hint outlives this call; without a driver of our own, SDL's usual choice applies again.
    if (settings.driver.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, settings.driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning("audio: no audio device (" + sdlError() + "); sounds are recorded, not played");
        return nullptr;
    }
    if (Mix_OpenAudioDevice(settings.frequency, AUDIO_S16SYS, 2, settings.bufferFrames, nullptr, 0) != 0) {
        log::warning("audio: cannot open the audio device (" + std::string(Mix_GetError()) +
                     "); sounds are recorded, not played");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The channel gains and the limiter work on 16-bit stereo, which SDL converts to for the device.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 2) {
        log::warning("audio: the audio device gave no format (" + std::string(Mix_GetError()) +
                     "); sounds are recorded, not played");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    gDeviceOpen = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    log::info("audio: device open through SDL driver '" + std::string(driver ? driver : "?") + "', " +
              std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels");
    return std::make_unique<MixerBackend>(frequency, format, channels);
}

}  // namespace mc
