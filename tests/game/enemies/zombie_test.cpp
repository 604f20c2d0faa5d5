/*
 * Drives the shipped mutant prefab through simulated frames and checks how it is hit, dies, chases
 * and attacks. The fixture loads a small arena, then each test moves the player's body or writes a
 * shot straight into the Zombie, Animator and NavMeshAgent components. Those writes take effect
 * only when frames run, so expectations follow a call to frames or seconds. Time is counted in
 * frames at 60 to the second.
 */
#include "game/enemies/Zombie.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/pose_track.h"
#include "engine/core/time.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The mutant prefab on a 40 m floor, the player's body (a bare tagged object the test moves) and
// a wall behind the mutant for shots that pass through it.
std::string arena(Vec3 player, const std::string& mutantOverrides = "{}", const std::string& extra = "") {
    auto v = [](Vec3 p) {
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]";
    };
    // The override text becomes the Zombie component's field values. The extra text is pasted
    // straight after the last object, so it has to begin with a comma to keep the JSON valid.
    return R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
  {"name": "Wall", "position": [0, 1, -6], "components": [{"type": "BoxCollider", "size": [10, 2, 0.5]}]},
  {"name": "Body", "tag": "Player", "position": )" +
           v(player) + R"(, "components": [{"type": "CharacterController"}]},
  {"prefab": "mutant", "name": "Mutant", "position": [0, 0, 0], "overrides": {".": {"Zombie": )" +
           mutantOverrides + R"(}}})" + extra + "]}";
}

struct MutantTest : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        // Prefab names in the arena resolve against the repository's own content, so a change to
        // the shipped mutant prefab can change these results.
        runtime->scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{std::string(MC_SOURCE_ROOT) + "/content/prefabs"});
        });
        runtime->addSystem(physicsSystem);
        runtime->addSystem(navSystem);
    }
    void start(Vec3 player, const std::string& overrides = "{}", const std::string& extra = "") {
        load("Arena", arena(player, overrides, extra));
        frames(1);
    }
    // The accessors search the current scene on each call, which matters where one test loads the
    // arena several times.
    Zombie& zombie() { return component<Zombie>("Mutant"); }
    NavMeshAgent& agent() { return component<NavMeshAgent>("Mutant"); }
    Animator& anim() { return component<Animator>("Mutant/Body"); }
    GameObject& player() { return *scene().find("Body"); }
    Vec3 mutantAt() { return scene().find("Mutant")->transform.position(); }
    // Rounds to the nearest frame, so 4.8 s gives 288 frames even if the float product lands just
    // under a whole number.
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    // What a shot does to the mutant, as the weapons write it.
    void shoot(const char* part, float damage) {
        Zombie& z = zombie();
        anim().SetBool("hit", true);
        // Each shot switches the agent off, and it is left to the mutant's own update to switch it
        // on again if it should keep walking.
        agent().setEnabled(false);
        z.hit = true;
        std::string p = part;
        z.Healt -= damage;
        // All three flags are rewritten by each shot, so the latest one decides the pose. A part
        // that matches no tag, such as "", clears them all.
        z.ustdead = p == "zombie";
        z.altdead = p == "zombiealt";
        z.headdead = p == "ZombieHead";
    }

    PhysicsSystem physicsSystem;
    NavSystem navSystem;
};

struct DeathCase {
    const char* part;    // tag of the killing shot's collider; "" for a kill without a part
    bool playerInSight;  // whether the target is within sight when it dies
    bool ust, alt, head;
};

TEST_F(MutantTest, TheKillingHitChoosesTheDeathPoseAndTheBodyGoesFiveSecondsLater) {
    // A "zombiealt" kill expects both ust and alt, and a kill without a part falls back to ust
    // alone.
    const DeathCase cases[] = {
        {"ZombieHead", true, false, false, true},  {"zombie", true, true, false, false},
        {"zombiealt", true, true, true, false},    {"", true, true, false, false},
        {"ZombieHead", false, false, false, true},  // never seen, still dies
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(std::string("part '") + c.part + "', in sight " + (c.playerInSight ? "yes" : "no"));
        // 8 m is within the mutant's sight and 35 m is beyond it.
        start(c.playerInSight ? Vec3{0, 0, 8} : Vec3{0, 0, 35});
        frames(5);
        // Health goes from 100 to -50 here, and the next frame has to bring it back to 0.
        shoot(c.part, 150.0f);  // overkill counts as 0
        frames(1);
        Zombie& z = zombie();
        EXPECT_TRUE(z.dead());
        EXPECT_FLOAT_EQ(z.Healt, 0.0f);
        EXPECT_EQ(anim().GetBool("ust"), c.ust);
        EXPECT_EQ(anim().GetBool("alt"), c.alt);
        EXPECT_EQ(anim().GetBool("head"), c.head);
        EXPECT_FALSE(z.enabled());
        EXPECT_FALSE(agent().enabled());
        EXPECT_TRUE(scene().find("Mutant/DeathCry")->activeSelf());
        EXPECT_FALSE(scene().find("Mutant/Growl")->activeSelf());
        // Only the first component of each object is looked at, so reordering components in the
        // prefab changes what this checks.
        for (const char* collider : {"Mutant/UpperBody", "Mutant/LowerBody", "Mutant/Head", "Mutant"})
            EXPECT_FALSE(scene().find(collider)->components().front()->enabled()) << collider;
        EXPECT_FALSE(scene()
                         .find("Mutant/Body/FallBack/Fold/Sideways/Flinch/Shoulders/Reach/AttackZone")
                         ->getComponent<BoxCollider>()
                         ->enabled());
        // With the frame already run this makes 289 frames, about 4.82 s after the shot. The 18
        // that follow bring it to 307, about 5.12 s, so the two checks bracket the five seconds.
        seconds(4.8f);
        EXPECT_TRUE(scene().find("Mutant/Body")->activeSelf());
        seconds(0.3f);
        EXPECT_FALSE(scene().find("Mutant/Body")->activeSelf());
    }
}

TEST_F(MutantTest, ADeadMutantNoLongerStopsShotsNorCountsAsPresent) {
    start({0, 0, 8});
    // The ray runs 5 m to the mutant and 10.75 m to the wall's near face, both inside its 20 m
    // length, and it starts in front of the player so it can't strike that body.
    Vec3 from{0, 1.1f, 5};
    auto first = physics().raycast(from, {0, 0, -1}, 20.0f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object->tag, "zombie");
    auto present = physics().overlapSphere(mutantAt() + Vec3{0, 0.9f, 0}, 0.1f, true);
    EXPECT_TRUE(
        std::any_of(present.begin(), present.end(), [](Component* c) { return c->gameObject().tag == "Finish"; }));

    // Exactly the full health, so this also shows that reaching 0 is enough to die.
    shoot("zombie", 100.0f);
    frames(2);
    auto after = physics().raycast(from, {0, 0, -1}, 20.0f);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->object->name, "Wall");
    present = physics().overlapSphere(mutantAt() + Vec3{0, 0.9f, 0}, 0.1f, true);
    EXPECT_TRUE(
        std::none_of(present.begin(), present.end(), [](Component* c) { return c->gameObject().tag == "Finish"; }));
}

TEST_F(MutantTest, OutOfSightTheMutantStaysPutAndKeepsItsHitReaction) {
    start({0, 0, 35});
    shoot("zombie", 10.0f);
    // Far longer than the 0.65 s a reaction lasts in sight, so a hit flag still set shows that the
    // countdown is paused.
    seconds(2.0f);
    EXPECT_LT(distance(mutantAt(), {0, 0, 0}), 0.05f);
    EXPECT_FALSE(agent().hasDestination());
    EXPECT_TRUE(zombie().hit);
    EXPECT_TRUE(anim().GetBool("hit"));
    EXPECT_FLOAT_EQ(zombie().Healt, 90.0f);

    // The reaction runs down once the player comes within sight.
    player().transform.setPosition({0, 0, 12});
    seconds(1.0f);
    EXPECT_FALSE(zombie().hit);
    EXPECT_FALSE(anim().GetBool("hit"));
}

TEST_F(MutantTest, ATargetThatLeavesSightLeavesTheMutantWalkingToTheLastDestination) {
    start({0, 0, 10});
    frames(10);
    Vec3 lastSeen = player().transform.position();
    EXPECT_LT(distance(agent().destination(), lastSeen), 0.5f);
    // Shrinking the sight range to 5 puts the new player position, about 25 m away, out of sight
    // while the old destination stands.
    zombie().gorusmesafesi = 5.0f;  // the player steps out of sight
    player().transform.setPosition({18, 0, 18});
    seconds(3.0f);
    EXPECT_LT(distance(agent().destination(), lastSeen), 0.5f);
    // Over half of the 10 m covered shows it really walked on, not just that the destination was
    // kept.
    EXPECT_GT(mutantAt().z, 5.0f);
}

TEST_F(MutantTest, InReachItStandsAndAttacksUntilThePlayerIsFartherThanTwo) {
    start({0, 0, 1.2f});
    frames(1);
    Zombie& z = zombie();
    EXPECT_TRUE(anim().GetBool("attack"));
    EXPECT_FALSE(agent().enabled());
    // Facing the player's position at its own height.
    EXPECT_GT(dot(scene().find("Mutant")->transform.forward(), Vec3{0, 0, 1}), 0.99f);

    struct Step {
        Vec3 player;
        bool attack, agentOn;
    };
    // The rows depend on their order: 1.8 keeps an attack going only because the row before had
    // one running, and the last row shows that an attack can begin again after walking.
    const Step steps[] = {
        {{1.0f, 0, 0}, true, false},  // turns to the side
        {{1.8f, 0, 0}, true, false},  // beyond reach but not farther than 2: still attacking
        {{2.6f, 0, 0}, false, true},  // walks again
        {{1.0f, 0, 0.5f}, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.player.x);
        // The mutant may have stepped; keep the player at that offset from it.
        player().transform.setPosition(mutantAt() + s.player);
        frames(1);
        EXPECT_EQ(anim().GetBool("attack"), s.attack);
        EXPECT_EQ(agent().enabled(), s.agentOn);
        if (s.attack) {
            Vec3 toPlayer = (s.player * (1.0f / s.player.length()));
            // A dot product above 0.99 allows about 8 degrees of error, so the turn has to be all
            // but complete within the single frame.
            EXPECT_GT(dot(scene().find("Mutant")->transform.forward(), toPlayer), 0.99f);
        }
    }
    EXPECT_FALSE(z.dead());
}

TEST_F(MutantTest, RepeatedHitsMakeItCrawlAndItsPaceReturnsAfterTheHitsStop) {
    start({0, 0, 15});
    seconds(0.5f);
    Zombie& z = zombie();
    EXPECT_FLOAT_EQ(agent().speed, z.Speed);
    Vec3 burstFrom = mutantAt();
    double firstHitAt = Time::time;
    // The last hit lands about 0.5 s after the first. If hits restarted the timers, the reaction
    // would last until about 1.15 s and the checks below would fail.
    for (int i = 0; i < 6; ++i) {  // a burst: a hit every 0.1 s
        shoot("zombiealt", 1.0f);
        frames(6);
        EXPECT_FLOAT_EQ(agent().speed, Zombie::kSlowedSpeed) << i;
        EXPECT_TRUE(agent().enabled()) << "the agent walks on, slowly: " << i;
    }
    // The reaction the first hit started runs out 0.65 s later; the later hits do not extend it.
    while (Time::time - firstHitAt < 0.62) frames(1);
    EXPECT_TRUE(anim().GetBool("hit"));
    while (Time::time - firstHitAt < 0.68) frames(1);
    EXPECT_FALSE(anim().GetBool("hit"));
    EXPECT_FALSE(z.hit);
    // Still crawling until the first slow-down sequence ends, StopWait after the first hit.
    while (Time::time - firstHitAt < 0.95) frames(1);
    // The checks at 0.95 s and 1.05 s bracket the end of the slow-down, counted from the first
    // hit.
    EXPECT_FLOAT_EQ(agent().speed, Zombie::kSlowedSpeed);
    EXPECT_LT(distance(mutantAt(), burstFrom), 0.6f);
    while (Time::time - firstHitAt < 1.05) frames(1);
    EXPECT_FLOAT_EQ(agent().speed, z.Speed);
    EXPECT_FALSE(z.stop);
    Vec3 from = mutantAt();
    seconds(1.0f);
    EXPECT_GT(distance(mutantAt(), from), 1.5f);
    EXPECT_GT(anim().GetFloat("hiz"), 1.5f);
}

TEST_F(MutantTest, AResurrectZoneKillsWithTheUpperBodyPose) {
    // The blast zone starts inactive, so the first frames test the water zone alone. The mutant
    // walks towards the player meanwhile, but in so few frames it stays inside the 2.5 m radius.
    start({0, 0, 8}, "{}",
          R"(, {"name": "Blast", "tag": "resurrect", "active": false, "position": [0, 1, 0],
                "components": [{"type": "SphereCollider", "radius": 2.5, "isTrigger": true}]},
               {"name": "Puddle", "tag": "water", "position": [0, 0.2, 0],
                "components": [{"type": "BoxCollider", "size": [3, 0.4, 3], "isTrigger": true}]})");
    frames(3);
    EXPECT_FALSE(zombie().dead()) << "a zone of another tag takes nothing";
    scene().find("Blast")->setActive(true);
    frames(3);
    EXPECT_TRUE(zombie().dead());
    // The same flags as a kill without a part.
    EXPECT_TRUE(anim().GetBool("ust"));
    EXPECT_FALSE(anim().GetBool("head"));
    EXPECT_FALSE(anim().GetBool("alt"));
    seconds(5.1f);
    EXPECT_FALSE(scene().find("Mutant/Body")->activeSelf());
}

TEST_F(MutantTest, TheChasingMutantReachesThePlayerAndSwingsAgainAndAgain) {
    start({0, 0, 6});
    seconds(4.0f);
    EXPECT_TRUE(anim().GetBool("attack"));
    EXPECT_LT(zombie().mesafe, zombie().Durma);
    EXPECT_GT(zombie().mesafe, 1.0f);
    auto& reach = component<PoseTrack>("Mutant/Body/FallBack/Fold/Sideways/Flinch/Shoulders/Reach");
    int swings = 0;
    bool wasPlaying = false;
    for (int i = 0; i < 180; ++i) {
        frames(1);
        // Counts the frames where the track goes from stopped to playing, so a swing under way
        // when the loop starts counts too.
        if (reach.playing() && !wasPlaying) ++swings;
        wasPlaying = reach.playing();
    }
    // The loop covers 3 s, and the range allows for where in a swing that window happens to open.
    EXPECT_GE(swings, 3);
    EXPECT_LE(swings, 4);
}

}  // namespace
}  // namespace mc::test
