/*
 * Stands in for a device by keeping two records: a list of events in call order, and a map of the
 * voices started and not yet stopped. Starting a voice adds to both, while later calls look the
 * voice up by id and do nothing when it is absent. There is no clock here, so whether a one-shot
 * still sounds is worked out from the times the caller passes in. Later events read the clip
 * through the stored start, so the clip must still exist then.
 */
#include "engine/audio/recording_backend.h"

#include <cstdio>

namespace mc {

std::string describe(const AudioEvent& event) {
    const char* kind = event.kind == AudioEvent::Kind::Play   ? "play"
                       : event.kind == AudioEvent::Kind::Gain ? "gain"
                                                              : "stop";
    // A clip name too long for this buffer cuts the line short instead of overrunning it.
    char line[256];
    std::snprintf(line, sizeof line, "%.3f %s %s source %llu volume %.2f gain %.2f", event.timeSeconds, kind,
                  event.clip.c_str(), static_cast<unsigned long long>(event.source), event.volume, event.gain);
    std::string text = line;
    if (event.pan != 0.0f) {
        std::snprintf(line, sizeof line, " pan %.2f", event.pan);
        text += line;
    }
    if (event.loop) text += " loop";
    if (event.muted) text += " muted";
    return text;
}

// Takes the level from the voice's current state, not from its start, so a stop event carries the
// last level set.
AudioEvent RecordingBackend::eventFor(AudioEvent::Kind kind, const Voice& voice, double timeSeconds) const {
    AudioEvent event;
    event.kind = kind;
    event.clip = voice.start.clip->name;
    event.source = voice.start.source;
    event.volume = voice.level.volume;
    event.gain = voice.level.gain;
    event.pan = voice.level.pan;
    event.loop = voice.start.loop;
    event.muted = voice.level.muted;
    event.timeSeconds = timeSeconds;
    return event;
}

bool RecordingBackend::start(const VoiceStart& start) {
    Voice voice{start, start.level};
    events_.push_back(eventFor(AudioEvent::Kind::Play, voice, start.timeSeconds));
    voices_[start.voice] = voice;
    return true;
}

void RecordingBackend::setLevel(VoiceId id, const VoiceLevel& level, double timeSeconds) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& voice = it->second;
    const VoiceLevel& old = voice.level;
    // Setting the same level again adds no event, but a change in any one of the four does, even
    // when the gain stays equal.
    if (old.volume == level.volume && old.gain == level.gain && old.pan == level.pan && old.muted == level.muted)
        return;
    voice.level = level;
    events_.push_back(eventFor(AudioEvent::Kind::Gain, voice, timeSeconds));
}

void RecordingBackend::stop(VoiceId id, double timeSeconds) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // A one-shot that has already run out ends without a stop, as it would on a device.
    if (isPlaying(id, timeSeconds)) events_.push_back(eventFor(AudioEvent::Kind::Stop, it->second, timeSeconds));
    // Erased last, because both the playing check and the event above still need the entry.
    voices_.erase(it);
}

bool RecordingBackend::isPlaying(VoiceId id, double timeSeconds) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return false;
    const VoiceStart& start = it->second.start;
    // The end is exclusive: a 0.5 s one-shot started at 2.0 plays at 2.49 and is over at 2.5.
    return start.loop || timeSeconds < start.timeSeconds + start.clip->durationSeconds();
}

int RecordingBackend::playCount(std::string_view clip) const {
    int count = 0;
    for (const AudioEvent& e : events_) count += e.kind == AudioEvent::Kind::Play && e.clip == clip;
    return count;
}

}  // namespace mc
