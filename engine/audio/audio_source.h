#pragma once
// Scene components of sound: a source that plays clips once, a sound object that plays its clip
// in a loop while it is live, and the listener whose switching off mutes everything.
// Clips are named ("click", "door_open"); they are made in code when the game starts.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

struct SoundRequest {
    enum class Kind { PlayOnce, StartLoop, StopLoop };
    Kind kind;
    int sourceId;
    std::string clip;
    float volume;
};

// The sounds asked for this frame; the audio system takes them at the end of the frame.
std::vector<SoundRequest>& pendingSounds();

class AudioSource : public Component {
    MC_COMPONENT(AudioSource)
public:
    std::string clip;  // the clip of a looping sound object
    float volume = 1.0f;
    bool loop = false;  // plays `clip` while live
    bool playOnAwake = false;
    // A sound of the world (a mutant's growl) fades with its distance from the listener and comes
    // from its side; other sounds (menus, the player's own gun) play as they are.
    bool spatial = false;
    float minDistance = 2.0f;   // metres within which it is at full volume
    float maxDistance = 40.0f;  // metres beyond which it is silent

    void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
    void Play();
    void Stop();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    int id() const { return id_; }

private:
    int id_ = nextId();
    bool looping_ = false;
    static int nextId();
};

class AudioListener : public Component {
    MC_COMPONENT(AudioListener)
};

void registerAudioComponents();

}  // namespace mc
