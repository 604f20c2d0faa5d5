#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"

namespace mc {
namespace {

float clampVolume(float volume) {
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

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, std::shared_ptr<const ClipLibrary> clips)
    : clips_(orBuiltIn(std::move(clips))), backend_(std::move(backend)) {
    recording_ = dynamic_cast<RecordingBackend*>(backend_.get());
}

AudioSystem::AudioSystem(AudioSystem&&) noexcept = default;
AudioSystem& AudioSystem::operator=(AudioSystem&& other) noexcept {
    if (this == &other) return *this;
    backend_.reset();  // the device goes before the clips it plays from
    clips_ = std::move(other.clips_);
    backend_ = std::move(other.backend_);
    recording_ = std::exchange(other.recording_, nullptr);
    voices_ = std::move(other.voices_);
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

void AudioSystem::update(double nowSeconds) {
    nowSeconds_ = nowSeconds;
    std::erase_if(voices_, [this](const Voice& v) {
        if (backend_->isPlaying(v.id, nowSeconds_)) return false;
        backend_->stop(v.id, nowSeconds_);  // frees what the backend held for it
        return true;
    });
}

const AudioClip* AudioSystem::lookUp(SourceId source, std::string_view clip) {
    const AudioClip* found = clips_->find(clip);
    if (!found && reportedUnknown_.insert(std::string(clip)).second)
        log::error("audio: no clip named '" + std::string(clip) + "' (asked for by source " + std::to_string(source) +
                   "); nothing plays");
    return found;
}

float AudioSystem::gainFor(float volume) const { return listenerActive_ ? volume * masterVolume_ : 0.0f; }

bool AudioSystem::startVoice(SourceId source, const AudioClip& clip, float volume, bool loop) {
    VoiceStart start;
    start.voice = nextVoice_++;
    start.source = source;
    start.clip = &clip;
    start.volume = volume;
    start.gain = gainFor(volume);
    start.loop = loop;
    start.muted = !listenerActive_;
    start.timeSeconds = nowSeconds_;
    if (!backend_->start(start)) return false;
    voices_.push_back({start.voice, source, &clip, volume, loop});
    return true;
}

bool AudioSystem::playOnce(SourceId source, std::string_view clip, float volume) {
    const AudioClip* found = lookUp(source, clip);
    return found && startVoice(source, *found, clampVolume(volume), false);
}

bool AudioSystem::startLoop(SourceId source, std::string_view clip, float volume) {
    const AudioClip* found = lookUp(source, clip);
    if (!found) return false;
    auto current =
        std::find_if(voices_.begin(), voices_.end(), [source](const Voice& v) { return v.loop && v.source == source; });
    if (current != voices_.end() && current->clip == found) {
        current->volume = clampVolume(volume);
        backend_->setGain(current->id, current->volume, gainFor(current->volume), !listenerActive_, nowSeconds_);
        return true;
    }
    stopLoop(source);
    return startVoice(source, *found, clampVolume(volume), true);
}

void AudioSystem::stopVoices(bool (*match)(const Voice&, SourceId), SourceId source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (!match(v, source)) return false;
        backend_->stop(v.id, nowSeconds_);
        return true;
    });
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
    for (Voice& v : voices_) {
        if (v.source != source) continue;
        v.volume = clamped;
        backend_->setGain(v.id, v.volume, gainFor(v.volume), !listenerActive_, nowSeconds_);
    }
}

void AudioSystem::applyGains() {
    for (const Voice& v : voices_) backend_->setGain(v.id, v.volume, gainFor(v.volume), !listenerActive_, nowSeconds_);
}

void AudioSystem::setListenerActive(bool active) {
    if (active == listenerActive_) return;
    listenerActive_ = active;
    applyGains();
}

void AudioSystem::setMasterVolume(float volume) {
    float clamped = clampVolume(volume);
    if (clamped == masterVolume_) return;
    masterVolume_ = clamped;
    applyGains();
}

bool AudioSystem::isPlaying(SourceId source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source == source && backend_->isPlaying(v.id, nowSeconds_); });
}

bool AudioSystem::isLooping(SourceId source) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.loop && v.source == source; });
}

}  // namespace mc
