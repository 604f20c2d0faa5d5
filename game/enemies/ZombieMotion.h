#pragma once
// ZombieMotion: the mutant's body language on top of its brain. While the mutant walks it turns
// to face where it is going; while its animator's "attack" is on it swings its arms (trigger
// "swing", with `swingClip` on `sesKaynak`) every `swingSeconds`, which carries the attack
// collider into the player again and again. A dead mutant (its health spent) does neither.
//
// A player pressed against the mutant stands inside the arms' reach: then `shoulders` is drawn
// back along the mutant's forward axis until the swing's furthest point stays `eyeClearance`
// short of the player, so the arms never come through the camera's near plane.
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
    Ref<GameObject> shoulders;
    float armReach = 1.15f;      // metres ahead of the mutant's centre a full swing reaches
    float eyeClearance = 0.35f;  // metres the swing stays short of the player

    void start() override;

    void update() override;

private:
    void keepArmsClear();

    float untilSwing_ = 0.0f;
    float shouldersRestZ_ = 0.0f;
};

}  // namespace mc
