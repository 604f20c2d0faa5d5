#pragma once
// What an AudioSystem drives: voices that play one clip each, at a gain the system has worked out.
// The backend keeps no game state (sources, listener, master volume); that is the system's job.
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace mc {

using VoiceId = uint32_t;
// Whoever asks for the sound: the component layer passes one id per audio source.
using SourceId = uint64_t;

// How loud a voice is and where it sits between the ears.
struct VoiceLevel {
    float volume = 1.0f;  // as the source asked for it
    // What reaches the speakers: volume × master × the fall-off with distance; 0 when muted or
    // when nearer voices of the same clip take its place.
    float gain = 1.0f;
    float pan = 0.0f;    // -1 all left .. 0 centre .. 1 all right
    bool muted = false;  // no listener active
};

struct VoiceStart {
    VoiceId voice = 0;
    SourceId source = 0;
    const AudioClip* clip = nullptr;  // owned by the clip library, which outlives the backend
    VoiceLevel level;
    bool loop = false;
    double timeSeconds = 0.0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;
    // False when the voice could not start; the backend has logged why.
    virtual bool start(const VoiceStart& start) = 0;
    virtual void setLevel(VoiceId voice, const VoiceLevel& level, double timeSeconds) = 0;
    virtual void stop(VoiceId voice, double timeSeconds) = 0;
    // A one-shot stops playing when its clip ends; a loop plays until stopped.
    virtual bool isPlaying(VoiceId voice, double timeSeconds) const = 0;
};

}  // namespace mc
