#pragma once
// What the component layer calls to make sound. Sources are named by id; each may have any number
// of one-shots playing and at most one loop (a sound object that plays while it is active).
//
// Muting: the game mutes everything by switching its audio listener off. While no listener is
// active, sounds still start and run (a loop started while muted is heard once the listener comes
// back, from where it has got to), but at gain 0; the recording backend marks them "muted".
//
// Volumes are clamped to [0, 1]; what reaches the speakers is volume × master volume.
// An unknown clip name is a content error: logged once per name, nothing plays.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer_backend.h"

namespace mc {

class RecordingBackend;

class AudioSystem {
public:
    // Never opens an audio device; records what plays. Null clips: the built-in library.
    static AudioSystem createHeadless(std::shared_ptr<const ClipLibrary> clips = nullptr);
    // Opens the audio device through SDL_mixer. If that fails the failure is logged once and the
    // system records instead, so the game plays on in silence.
    static AudioSystem createWithDevice(const AudioDeviceSettings& settings = {},
                                        std::shared_ptr<const ClipLibrary> clips = nullptr);

    AudioSystem(std::unique_ptr<AudioBackend> backend, std::shared_ptr<const ClipLibrary> clips);
    AudioSystem(AudioSystem&&) noexcept;
    AudioSystem& operator=(AudioSystem&&) noexcept;
    ~AudioSystem();

    // Sets the clock that start times are taken from and lets finished one-shots go; call once a
    // frame. Headless runs pass their fixed frame clock, so recordings are the same every run.
    void update(double nowSeconds);
    double now() const { return nowSeconds_; }

    // Returns false when nothing started (unknown clip, or the backend could not play it).
    bool playOnce(SourceId source, std::string_view clip, float volume = 1.0f);
    // Starting the loop a source already plays only updates its volume; another clip replaces it.
    bool startLoop(SourceId source, std::string_view clip, float volume = 1.0f);
    void stopLoop(SourceId source);
    // Stops everything of one source (its object is gone).
    void stopSource(SourceId source);
    // Changes the volume of what the source is playing now, its loop and its one-shots.
    void setSourceVolume(SourceId source, float volume);
    void setListenerActive(bool active);
    bool listenerActive() const { return listenerActive_; }
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    // Scene unload: every voice stops.
    void stopAll();

    bool isPlaying(SourceId source) const;
    bool isLooping(SourceId source) const;
    int activeVoiceCount() const { return static_cast<int>(voices_.size()); }

    const ClipLibrary& clips() const { return *clips_; }
    std::string_view backendName() const { return backend_->name(); }
    // The recorder when this system records (headless, or after the device failed), else null.
    RecordingBackend* recording() const { return recording_; }

private:
    struct Voice {
        VoiceId id = 0;
        SourceId source = 0;
        const AudioClip* clip = nullptr;
        float volume = 1.0f;
        bool loop = false;
    };

    const AudioClip* lookUp(SourceId source, std::string_view clip);
    bool startVoice(SourceId source, const AudioClip& clip, float volume, bool loop);
    void stopVoices(bool (*match)(const Voice&, SourceId), SourceId source);
    float gainFor(float volume) const;
    void applyGains();

    std::shared_ptr<const ClipLibrary> clips_;  // declared first: outlives the backend's use of clips
    std::unique_ptr<AudioBackend> backend_;
    RecordingBackend* recording_ = nullptr;
    std::vector<Voice> voices_;
    std::set<std::string, std::less<>> reportedUnknown_;
    VoiceId nextVoice_ = 1;
    double nowSeconds_ = 0.0;
    float masterVolume_ = 1.0f;
    bool listenerActive_ = true;
};

}  // namespace mc
