#pragma once
// The backend of headless runs and tests: no device, it writes down what would have played.
// A one-shot counts as playing until its clip's duration has passed on the system's clock.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace mc {

struct AudioEvent {
    enum class Kind { Play, Gain, Stop };
    Kind kind = Kind::Play;
    std::string clip;
    SourceId source = 0;
    float volume = 0.0f;  // what the source asked for
    float gain = 0.0f;    // what would reach the speakers
    float pan = 0.0f;
    bool loop = false;
    bool muted = false;
    double timeSeconds = 0.0;
};

// One line per event, e.g. "0.500 play shot source 3 volume 0.80 gain 0.40 pan -0.50", for test
// messages and the playthrough log (the pan only when off centre).
std::string describe(const AudioEvent& event);

class RecordingBackend final : public AudioBackend {
public:
    std::string_view name() const override { return "recording"; }
    bool start(const VoiceStart& start) override;
    void setLevel(VoiceId voice, const VoiceLevel& level, double timeSeconds) override;
    void stop(VoiceId voice, double timeSeconds) override;
    bool isPlaying(VoiceId voice, double timeSeconds) const override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Plays of a clip so far (tests and scripts ask "did the door sound?").
    int playCount(std::string_view clip) const;

private:
    struct Voice {
        VoiceStart start;
        VoiceLevel level;
    };
    AudioEvent eventFor(AudioEvent::Kind kind, const Voice& voice, double timeSeconds) const;

    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<AudioEvent> events_;
};

}  // namespace mc
