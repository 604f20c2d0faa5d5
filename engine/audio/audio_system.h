#pragma once
// What the component layer calls to make sound. Sources are named by id; each may have any number
// of one-shots playing and at most one loop (a sound object that plays while it is active).
//
// Muting: the game mutes everything by switching its audio listener off. While no listener is
// active, sounds still start and run (a loop started while muted is heard once the listener comes
// back, from where it has got to), but at gain 0; the recording backend marks them "muted".
//
// Volumes are clamped to [0, 1]; what reaches the speakers is volume × master volume, and for a
// source placed in the world also its fall-off with distance from the listener, panned to the
// side it is on. The same clip sounds from at most kVoicesPerClip voices at once: the loudest
// where the listener stands (the newest among equals); the others run on silent, so a loop comes
// back from where it has got to when its turn comes. Thirty mutants growl as four.
// An unknown clip name is a content error: logged once per name, nothing plays.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer_backend.h"
#include "engine/core/math.h"

namespace mc {

class RecordingBackend;

// The player's volume sliders: every clip plays on one channel, by its name (see setChannelOf).
enum class AudioChannel : std::uint8_t { Effects, Music, Voice, Count };

// Where a source sounds from. Within minDistance it is at full volume; beyond it the level falls
// as minDistance / distance (6 dB for each doubling), fading out over the last quarter before
// maxDistance, where it is silent.
struct SoundPlacement {
    Vec3 position;
    float minDistance = 2.0f;
    float maxDistance = 40.0f;
};

// The level of a placed source heard from `listener` (its right-hand direction `right`): the
// gain of the fall-off and the pan, -1 (left) .. 1 (right).
struct PlacedLevel {
    float gain = 1.0f;
    float pan = 0.0f;
};
PlacedLevel placedLevel(const SoundPlacement& placement, Vec3 listener, Vec3 right);

class AudioSystem {
public:
    static constexpr int kVoicesPerClip = 4;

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
    // Where the listener is and which way is its right; sources placed in the world are heard
    // from there.
    void setListenerPose(Vec3 position, Vec3 right);
    // Places a source in the world (call each frame as it moves); sources never placed (menus,
    // the player's own gun) sound as they are. A placement is forgotten once its source is silent.
    void placeSource(SourceId source, const SoundPlacement& placement);
    void setListenerActive(bool active);
    bool listenerActive() const { return listenerActive_; }
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    // A channel's volume multiplies the master volume for its clips; the game says which clip is
    // on which channel (clips not named are effects).
    void setChannelVolume(AudioChannel channel, float volume);
    float channelVolume(AudioChannel channel) const { return channelVolumes_[static_cast<size_t>(channel)]; }
    void setChannelOf(std::function<AudioChannel(std::string_view clip)> channelOf) {
        channelOf_ = std::move(channelOf);
    }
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
        bool started = false;  // handed to the backend
        VoiceLevel sent;       // what the backend plays it at
        // Worked out by mix(): how loud it is where the listener stands, and what to play it at.
        float audibility = 0.0f;
        VoiceLevel level;
    };

    const AudioClip* lookUp(SourceId source, std::string_view clip);
    bool startVoice(SourceId source, const AudioClip& clip, float volume, bool loop);
    void stopVoices(bool (*match)(const Voice&, SourceId), SourceId source);
    // Works out every voice's level, starts the new ones and sends what changed to the backend.
    void mix();
    void levelOf(Voice& voice) const;

    std::shared_ptr<const ClipLibrary> clips_;  // declared first: outlives the backend's use of clips
    std::unique_ptr<AudioBackend> backend_;
    RecordingBackend* recording_ = nullptr;
    std::vector<Voice> voices_;
    std::unordered_map<SourceId, SoundPlacement> placements_;
    Vec3 listenerPosition_;
    Vec3 listenerRight_{1.0f, 0.0f, 0.0f};
    std::set<std::string, std::less<>> reportedUnknown_;
    VoiceId nextVoice_ = 1;
    double nowSeconds_ = 0.0;
    float masterVolume_ = 1.0f;
    std::array<float, static_cast<size_t>(AudioChannel::Count)> channelVolumes_{1.0f, 1.0f, 1.0f};
    std::function<AudioChannel(std::string_view)> channelOf_;
    bool listenerActive_ = true;
};

}  // namespace mc
