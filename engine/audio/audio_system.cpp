/*
 * Keeps the list of sounding voices and decides how loud the backend plays each one. Requests look
 * up a clip, add or change voices and then run mix(), which works out levels, silences the surplus
 * voices of a clip, starts new voices and passes on audible changes. Listener poses and placements
 * are just stored, and take effect at the next mix(). update() moves the clock, drops finished
 * voices and mixes again, so it has to run regularly for movement to be heard.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"

namespace mc {
namespace {

float clampVolume(float volume) {
    // The negated test matters: std::min would hand a NaN on to the gains and to the sort in
    // mix().
    if (!(volume > 0.0f)) return 0.0f;  // also NaN
    return std::min(volume, 1.0f);
}

std::shared_ptr<const ClipLibrary> orBuiltIn(std::shared_ptr<const ClipLibrary> clips) {
    return clips ? std::move(clips) : ClipLibrary::builtIn();
}

}  // namespace

AudioSystem AudioSystem::createHeadless(std::shared_ptr<const ClipLibrary> clips) {
    return AudioSystem(std::make_unique<RecordingBackend>(), orBuiltIn(std::move(clips)));
}

AudioSystem AudioSystem::createWithDevice(const AudioDeviceSettings& settings,
                                          std::shared_ptr<const ClipLibrary> clips) {
    std::unique_ptr<AudioBackend> backend = openMixerBackend(settings);
    if (!backend) backend = std::make_unique<RecordingBackend>();
    return AudioSystem(std::move(backend), orBuiltIn(std::move(clips)));
}

// The backend must not be null, as later calls use it untested; null clips fall back to the
// built-in library.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, std::shared_ptr<const ClipLibrary> clips)
    : clips_(orBuiltIn(std::move(clips))), backend_(std::move(backend)) {
    // A non-owning view of backend_, null when the backend is of another kind.
    recording_ = dynamic_cast<RecordingBackend*>(backend_.get());
}

AudioSystem::AudioSystem(AudioSystem&&) noexcept = default;
AudioSystem& AudioSystem::operator=(AudioSystem&& other) noexcept {
    // Without this, assigning a system to itself would destroy its own backend below.
    if (this == &other) return *this;
    backend_.reset();  // the device goes before the clips it plays from
    clips_ = std::move(other.clips_);
    backend_ = std::move(other.backend_);
    recording_ = std::exchange(other.recording_, nullptr);
    voices_ = std::move(other.voices_);
    placements_ = std::move(other.placements_);
    listenerPosition_ = other.listenerPosition_;
    listenerRight_ = other.listenerRight_;
    reportedUnknown_ = std::move(other.reportedUnknown_);
    nextVoice_ = other.nextVoice_;
    nowSeconds_ = other.nowSeconds_;
    masterVolume_ = other.masterVolume_;
    listenerActive_ = other.listenerActive_;
    return *this;
}

AudioSystem::~AudioSystem() {
    // The backend goes before the clips it may still be playing from.
    backend_.reset();
}

// The clock is set first because the backend is asked about this moment. Finished voices go before
// placements, which are kept by the voices left, and mixing last lets a silenced voice take a
// place that has come free.
void AudioSystem::update(double nowSeconds) {
    nowSeconds_ = nowSeconds;
    std::erase_if(voices_, [this](const Voice& v) {
        if (backend_->isPlaying(v.id, nowSeconds_)) return false;
        backend_->stop(v.id, nowSeconds_);  // frees what the backend held for it
        return true;
    });
    std::erase_if(placements_, [this](const auto& placed) {
        return std::none_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == placed.first; });
    });
    mix();
}

PlacedLevel placedLevel(const SoundPlacement& placement, Vec3 listener, Vec3 right) {
    Vec3 toSource = placement.position - listener;
    float distance = toSource.length();
    // The floor keeps the divisions below from dividing by zero, and far is never less than near.
    float near = std::max(placement.minDistance, 0.01f);
    float far = std::max(placement.maxDistance, near);
    PlacedLevel level;
    if (!(distance < far)) {  // also NaN
        level.gain = 0.0f;
    } else if (distance > near) {
        // With distances 2 and 40 the fade runs over the last 10 m: at 8 m it is clamped to 1 and
        // the gain is 0.25, at 35 m it is 0.5 and the gain is about 0.029.
        float fade = std::clamp((far - distance) / (0.25f * far), 0.0f, 1.0f);
        level.gain = near / distance * fade;
    }
    // Right beside the listener a sound comes from everywhere; it takes its side as it moves off.
    if (distance > 1e-3f) {
        float side = std::clamp(dot(toSource, right.normalized()) / distance, -1.0f, 1.0f);
        // Inside the near distance the pan grows with distance: 1 m directly to the right with a
        // near distance of 2 gives 0.5.
        level.pan = side * std::min(1.0f, distance / near);
    }
    return level;
}

const AudioClip* AudioSystem::lookUp(SourceId source, std::string_view clip) {
    const AudioClip* found = clips_->find(clip);
    // The insert succeeds only for a name not yet in the set, which limits the log to one line per
    // name.
    if (!found && reportedUnknown_.insert(std::string(clip)).second)
        log::error("audio: no clip named '" + std::string(clip) + "' (asked for by source " + std::to_string(source) +
                   "); nothing plays");
    return found;
}

// Sets a voice's level as if it were alone; mix() may still silence it. Audibility leaves out
// master volume, channel and muting, so these do not change which voices win a place.
void AudioSystem::levelOf(Voice& voice) const {
    PlacedLevel placed;
    if (auto at = placements_.find(voice.source); at != placements_.end())
        placed = placedLevel(at->second, listenerPosition_, listenerRight_);
    voice.audibility = voice.volume * placed.gain;
    voice.level.volume = voice.volume;
    float channel = 1.0f;
    // The returned channel is used as an index, so it must be below AudioChannel::Count.
    if (channelOf_ && voice.clip) channel = channelVolumes_[static_cast<size_t>(channelOf_(voice.clip->name))];
    voice.level.gain = listenerActive_ ? voice.audibility * masterVolume_ * channel : 0.0f;
    // A silent source is centred, so its movement out of range causes no pan updates.
    voice.level.pan = placed.gain > 0.0f ? placed.pan : 0.0f;
    voice.level.muted = !listenerActive_;
}

// Levels come first, then the ranking, then the backend calls, so a new voice starts at its final
// gain. The ranked pointers point into voices_ and must not be used once the erase below begins to
// move elements.
void AudioSystem::mix() {
    for (Voice& v : voices_) levelOf(v);
    // Per clip, the loudest kVoicesPerClip voices are heard, the newest first among equals.
    std::vector<Voice*> ranked;
    ranked.reserve(voices_.size());
    for (Voice& v : voices_) ranked.push_back(&v);
    std::stable_sort(ranked.begin(), ranked.end(), [](const Voice* a, const Voice* b) {
        if (a->clip != b->clip) return a->clip < b->clip;
        if (a->audibility != b->audibility) return a->audibility > b->audibility;
        return a->id > b->id;
    });
    int heard = 0;
    for (size_t i = 0; i < ranked.size(); ++i) {
        // The count restarts with each clip. Five voices of one clip at 1, 0.8, 0.6, 0.4 and 0.2
        // keep the first four; the last gets gain 0 but stays in the list.
        if (i == 0 || ranked[i]->clip != ranked[i - 1]->clip) heard = 0;
        if (++heard > kVoicesPerClip) ranked[i]->level.gain = 0.0f;
    }

    std::erase_if(voices_, [this](Voice& v) {
        if (!v.started) {
            VoiceStart start;
            start.voice = v.id;
            start.source = v.source;
            start.clip = v.clip;
            start.level = v.level;
            start.loop = v.loop;
            start.timeSeconds = nowSeconds_;
            // A voice the backend refuses is dropped here, which is how startVoice() learns of the
            // failure.
            if (!backend_->start(start)) return true;
            v.started = true;
            v.sent = v.level;
            return false;
        }
        // A moving source changes its level a little every frame: only what can be heard is sent.
        const VoiceLevel& was = v.sent;
        const VoiceLevel& now = v.level;
        // Compared with what was last sent, so slow drift adds up: a gain falling 0.0004 a frame
        // is sent on the third. Reaching or leaving zero is sent however small the step.
        bool changed = was.volume != now.volume || was.muted != now.muted || (was.gain == 0.0f) != (now.gain == 0.0f) ||
                       std::abs(was.gain - now.gain) > 1e-3f || std::abs(was.pan - now.pan) > 0.01f;
        if (changed) {
            backend_->setLevel(v.id, now, nowSeconds_);
            v.sent = now;
        }
        return false;
    });
}

bool AudioSystem::startVoice(SourceId source, const AudioClip& clip, float volume, bool loop) {
    VoiceId id = nextVoice_++;
    Voice voice;
    voice.id = id;
    voice.source = source;
    voice.clip = &clip;
    voice.volume = volume;
    voice.loop = loop;
    voices_.push_back(voice);
    mix();
    // Searched by id because mix() may have erased the voice or moved the others.
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

bool AudioSystem::playOnce(SourceId source, std::string_view clip, float volume) {
    const AudioClip* found = lookUp(source, clip);
    return found && startVoice(source, *found, clampVolume(volume), false);
}

// An unknown clip leaves the current loop playing. A known one that differs stops the old loop
// first, so a source has at most one, and the old loop is gone even if the new one fails to start.
bool AudioSystem::startLoop(SourceId source, std::string_view clip, float volume) {
    const AudioClip* found = lookUp(source, clip);
    if (!found) return false;
    auto current =
        std::find_if(voices_.begin(), voices_.end(), [source](const Voice& v) { return v.loop && v.source == source; });
    if (current != voices_.end() && current->clip == found) {
        current->volume = clampVolume(volume);
        mix();
        return true;
    }
    stopLoop(source);
    return startVoice(source, *found, clampVolume(volume), true);
}

// The match is a plain function pointer, so its lambdas cannot capture and the source is passed
// alongside.
void AudioSystem::stopVoices(bool (*match)(const Voice&, SourceId), SourceId source) {
    size_t before = voices_.size();
    std::erase_if(voices_, [&](const Voice& v) {
        if (!match(v, source)) return false;
        backend_->stop(v.id, nowSeconds_);
        return true;
    });
    // A voice that was kept silent by the ones just stopped may now be heard.
    if (voices_.size() != before) mix();
}

void AudioSystem::stopLoop(SourceId source) {
    stopVoices([](const Voice& v, SourceId s) { return v.loop && v.source == s; }, source);
}

void AudioSystem::stopSource(SourceId source) {
    stopVoices([](const Voice& v, SourceId s) { return v.source == s; }, source);
}

void AudioSystem::stopAll() {
    stopVoices([](const Voice&, SourceId) { return true; }, 0);
}

void AudioSystem::setSourceVolume(SourceId source, float volume) {
    float clamped = clampVolume(volume);
    for (Voice& v : voices_)
        if (v.source == source) v.volume = clamped;
    mix();
}

void AudioSystem::setListenerPose(Vec3 position, Vec3 right) {
    listenerPosition_ = position;
    // A direction of almost no length cannot be normalised usefully, so the last good one stays.
    if (right.length() > 1e-6f) listenerRight_ = right;
}

// Place a source before playing it, since starting mixes at once and an unplaced voice is heard at
// full level. A placement whose source has no voice is dropped at the next update().
void AudioSystem::placeSource(SourceId source, const SoundPlacement& placement) { placements_[source] = placement; }

void AudioSystem::setListenerActive(bool active) {
    if (active == listenerActive_) return;
    listenerActive_ = active;
    // Mixing now mutes or restores the voices without waiting for update().
    mix();
}

void AudioSystem::setChannelVolume(AudioChannel channel, float volume) {
    float clamped = clampVolume(volume);
    float& current = channelVolumes_[static_cast<size_t>(channel)];
    if (clamped == current) return;
    current = clamped;
    mix();
}

void AudioSystem::setMasterVolume(float volume) {
    float clamped = clampVolume(volume);
    if (clamped == masterVolume_) return;
    masterVolume_ = clamped;
    mix();
}

bool AudioSystem::isPlaying(SourceId source) const {
    // An ended clip's voice stays listed until the next update(), so the backend is asked as well.
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source == source && backend_->isPlaying(v.id, nowSeconds_); });
}

bool AudioSystem::isLooping(SourceId source) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.loop && v.source == source; });
}

}  // namespace mc
