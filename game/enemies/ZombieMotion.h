#pragma once
// ZombieMotion: the mutant's body language on top of its brain. While the mutant walks it turns
// to face where it is going; while its animator's "attack" is on it swings its arms (trigger
// "swing", with `swingClip` on `sesKaynak`) every `swingSeconds`, which carries the attack
// collider into the player again and again. A dead mutant (its health spent) does neither.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class Animator;
class AudioSource;
class NavMeshAgent;
class Zombie;

class ZombieMotion : public Component {
    MC_COMPONENT(ZombieMotion)
public:
    Ref<Zombie> zombie;
    Ref<Animator> anim;
    Ref<NavMeshAgent> agent;
    Ref<AudioSource> sesKaynak;
    std::string swingClip = "zombie_attack";
    float swingSeconds = 0.9f;  // one blow a little under every second
    float turnMinSpeed = 0.2f;  // below this walking speed the mutant keeps its heading

    void update() override;

private:
    float untilSwing_ = 0.0f;
};

}  // namespace mc
