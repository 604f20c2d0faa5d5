/*
 * Brings the AudioSystem up to date at the end of a frame in a fixed order: positions, whether
 * anyone listens, queued requests, then the update. Sounds requested during the frame are
 * therefore handed over after the places of their sources.
 */
#include "engine/audio/sound_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace mc {

void SoundSystem::endFrame(Scene& scene) {
    // One walk over the scene finds the listener and the sources in the world.
    bool listening = false;
    scene.forEachObject([&](GameObject& o) {
        // The first live listener met in the walk wins; later ones are ignored.
        if (auto* l = o.getComponent<AudioListener>(); !listening && l && l->isLive()) {
            listening = true;
            audio_.setListenerPose(o.transform.position(), o.transform.right());
        }
        if (auto* source = o.getComponent<AudioSource>(); source && source->spatial && source->isLive())
            audio_.placeSource(source->id(), {o.transform.position(), source->minDistance, source->maxDistance});
    });
    if (listening != audio_.listenerActive()) audio_.setListenerActive(listening);
    for (const SoundRequest& r : pendingSounds()) {
        switch (r.kind) {
            case SoundRequest::Kind::PlayOnce:
                audio_.playOnce(r.sourceId, r.clip, r.volume);
                break;
            case SoundRequest::Kind::StartLoop:
                audio_.startLoop(r.sourceId, r.clip, r.volume);
                break;
            case SoundRequest::Kind::StopLoop:
                audio_.stopLoop(r.sourceId);
                break;
        }
    }
    // Without this the same requests would be played again next frame.
    pendingSounds().clear();
    audio_.update(Time::unscaledTime);
}

void SoundSystem::sceneUnloading(Scene&) {
    // Drops requests still waiting, so they cannot start in the next scene.
    pendingSounds().clear();
    audio_.stopAll();
}

}  // namespace mc
