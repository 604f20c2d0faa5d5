#pragma once
// SoundSystem: hands the frame's sound requests of the scene's AudioSource components to the
// AudioSystem with where the listener and the sources in the world stand, mutes everything while
// no AudioListener is live, and stops all sound when a scene ends.
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"

namespace mc {

class SoundSystem : public EngineSystem {
public:
    const char* profileName() const override { return "audio"; }
    explicit SoundSystem(AudioSystem& audio) : audio_(audio) {}
    void endFrame(Scene& scene) override;
    void sceneUnloading(Scene&) override;
    AudioSystem& audio() { return audio_; }

private:
    AudioSystem& audio_;
};

}  // namespace mc
