/*
 * Turns component calls into entries on one shared request list; no sound is played here. Play,
 * Stop and PlayOneShot append a SoundRequest carrying the source's id, and start, onEnable and
 * onDisable drive them through the component's life. looping_ remembers that a loop was asked for,
 * so loop starts and stops come in pairs.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/clip_library.h"

namespace mc {
namespace {
// A scene names its clips; a misspelt one would play nothing, so it is refused at load.
std::string clipNameCheck(const std::string& name) {
    // The result is the error text, so an unset clip passes: such a source can still play through
    // PlayOneShot.
    if (name.empty()) return {};
    return ClipLibrary::isRegistered(name) ? std::string() : "no sound clip named \"" + name + "\"";
}
}  // namespace

std::vector<SoundRequest>& pendingSounds() {
    static std::vector<SoundRequest> requests;
    return requests;
}

int AudioSource::nextId() {
    static int counter = 0;
    return ++counter;
}

void AudioSource::describe(Schema<AudioSource>& s) {
    s.field("clip", &AudioSource::clip)
        .checkedBy(clipNameCheck)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("spatial", &AudioSource::spatial)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .handler("Play", &AudioSource::Play)
        .handler("Stop", &AudioSource::Stop);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    if (clipName.empty() || !isLive()) return;
    pendingSounds().push_back({SoundRequest::Kind::PlayOnce, id_, clipName, volume * volumeScale});
}

void AudioSource::Play() {
    if (clip.empty() || !isLive()) return;
    if (loop) {
        if (looping_) return;
        looping_ = true;
        pendingSounds().push_back({SoundRequest::Kind::StartLoop, id_, clip, volume});
    } else {
        pendingSounds().push_back({SoundRequest::Kind::PlayOnce, id_, clip, volume});
    }
}

void AudioSource::Stop() {
    // Tests looping_ rather than loop, so a loop still ends after that field was switched off;
    // one-shots run out by themselves.
    if (!looping_) return;
    looping_ = false;
    pendingSounds().push_back({SoundRequest::Kind::StopLoop, id_, clip, 0.0f});
}

void AudioSource::start() {
    if (playOnAwake) Play();
}

void AudioSource::onEnable() {
    // Until started() holds, playing is left to start(); otherwise a playOnAwake one-shot could be
    // queued twice.
    if (started() && playOnAwake) Play();
}

void AudioSource::onDisable() { Stop(); }

void AudioListener::describe(Schema<AudioListener>&) {}

void registerAudioComponents() {
    Registry::instance().add<AudioSource>();
    Registry::instance().add<AudioListener>();
}

}  // namespace mc
