#pragma once
// Zombie: a mutant's brain. While its target is within sight it chases it on the navigation mesh,
// stands and faces the target inside its attack distance, crawls while a hit reaction runs, and
// dies when its health reaches 0: death pose by the body part of the killing hit, living sound
// off, death sound on, colliders and agent off, the body removed 5 s later. A "resurrect" zone
// touching the collider on the mutant's own object kills it. Shots write `Healt`, `hit`, the part
// flags, the animator's "hit" and the agent's switch between its frames.
//
// A mutant placed without `hedef` takes the player's body: the object tagged "Player" that carries
// the character controller. Its death is counted on the scene's `RankArt` (`ras`, or the scene's
// one when unset) by its kind `ZombieKind` (0 ordinary, 1 police, 2 soldier), the killing shot's
// body part and whether a grenade's blast killed it.
//
// The collider references (`col` .. `col5`) name objects whose first component is their collider.
//
// Scene values used by the mutant prefab (the prefab's own choices):
//   Healt 100            three body shots of the pistol, one to two head shots
//   gorusmesafesi 30     a street's length: mutants wake once the player is near
//   Durma 1.6            arms' reach from the player's capsule
//   Speed 2.4            a fast walk, slower than the player's run
//   StopWait 1           a hit leaves the mutant crawling for a second
//   sayac 1, miktar 0.65 a hit reaction lasts 0.65 s
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection.h"

namespace mc {

class Animator;
class NavMeshAgent;
class RankArt;

class Zombie : public Component {
    MC_COMPONENT(Zombie)
public:
    static constexpr float kRenewDistance = 2.0f;   // the agent walks again beyond this
    static constexpr float kSlowedSpeed = 0.05f;    // agent speed during a hit slow-down
    static constexpr float kReactionReset = 0.65f;  // `miktar` after a hit reaction ran out
    static constexpr float kRemoveAfterSeconds = 5.0f;

    Ref<NavMeshAgent> agent;
    Ref<GameObject> hedef;
    float mesafe = 0.0f;
    float gorusmesafesi = 30.0f;
    float Durma = 1.6f;
    float Speed = 2.4f;
    Ref<Zombie> zc;
    Ref<Animator> anim;
    float Healt = 100.0f;
    Ref<Component> col, col2, col3, col4, col5;
    bool headdead = false;
    bool ustdead = false;
    bool altdead = false;
    bool hit = false;
    bool stop = false;
    float StopWait = 1.0f;
    Ref<GameObject> ZombieSound;
    Ref<GameObject> DeadSound;
    float miktar = kReactionReset;
    float sayac = 1.0f;
    Ref<GameObject> ZomFalse;
    int32_t ZombieKind = 0;
    Ref<RankArt> ras;

    void start() override;
    void update() override;
    void onTriggerStay(const Contact& other) override;

    Routine hitIE();
    Routine ZombieFalseIE();

    bool dead() const { return dead_; }
    Vec3 facingPoint() const { return poz; }

private:
    void die();
    void setBool(const char* name, bool value);

    Vec3 poz;
    bool dead_ = false;
    bool inBlast_ = false;  // the "resurrect" zone that killed it is a grenade's blast
};

// The mutant a collider belongs to (its object or one above it), or nullptr.
Zombie* mutantOf(GameObject* object);

}  // namespace mc
