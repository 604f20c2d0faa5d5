// Kills counted on the scene's RankArt as mutants die: every death, head shots, the police and
// soldier kinds of the mutant prefab, and deaths in a grenade's blast.
#include "game/progression/kill_count.h"

#include <climits>

#include "game/core/RankArt.h"
#include "game/enemies/Zombie.h"
#include "support/world_fixture.h"

namespace mc::test {
namespace {

struct KillCount : WorldFixture {
    // Three mutants of the three kinds far from each other, and a grenade's blast zone (inactive)
    // over the last one.
    void start() {
        load("Arena", R"({"objects": [
          {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
          {"name": "Systems", "components": [{"type": "GoldMoney"}, {"type": "RankArt", "GMS": "."}]},
          {"prefab": "mutant", "name": "Ordinary", "position": [-20, 0, 0]},
          {"prefab": "mutant_police", "name": "Police", "position": [0, 0, 0]},
          {"prefab": "mutant_soldier", "name": "Soldier", "position": [20, 0, 0]},
          {"name": "Grenade", "position": [20, 0.5, 0], "components": [{"type": "Grenade", "delay": 100}],
           "children": [{"name": "Blast", "tag": "resurrect", "active": false,
                         "components": [{"type": "SphereCollider", "radius": 3, "isTrigger": true}]}]}]})");
        frames(2);
    }
    RankArt& ranks() { return component<RankArt>("Systems"); }
    void shotDead(const char* mutant, bool head) {
        Zombie& z = component<Zombie>(mutant);
        z.Healt = 0.0f;
        z.headdead = head;
        z.ustdead = !head;
        frames(2);
    }
};

TEST_F(KillCount, EachDeathCountsOnceByItsKindItsHeadShotAndItsBlast) {
    start();
    EXPECT_EQ(component<Zombie>("Police").ZombieKind, 1);
    EXPECT_EQ(component<Zombie>("Soldier").ZombieKind, 2);

    shotDead("Ordinary", true);
    EXPECT_EQ(ranks().ZombieKill, 1);
    EXPECT_EQ(ranks().HeadShotKill, 1);
    frames(30);  // a dead mutant is never counted again
    EXPECT_EQ(ranks().ZombieKill, 1);

    shotDead("Police", false);
    EXPECT_EQ(ranks().ZombieKill, 2);
    EXPECT_EQ(ranks().HeadShotKill, 1);
    EXPECT_EQ(ranks().PoliceZombieKill, 1);
    EXPECT_EQ(ranks().SoldierZombieKill, 0);

    scene().find("Grenade/Blast")->setActive(true);
    frames(3);
    EXPECT_TRUE(component<Zombie>("Soldier").dead());
    EXPECT_EQ(ranks().ZombieKill, 3);
    EXPECT_EQ(ranks().SoldierZombieKill, 1);
    EXPECT_EQ(ranks().GrenadeKill, 1);
    EXPECT_EQ(ranks().HeadShotKill, 1);

    frames(1);  // stored by the mirror, which is never switched off
    EXPECT_EQ(store->getInt("zk", 0), 3);
    EXPECT_EQ(store->getInt("gk", 0), 1);
}

TEST(KillCounters, StopAtTheLargestValue) {
    RankArt r;
    r.ZombieKill = INT32_MAX;
    r.PoliceZombieKill = INT32_MAX - 1;
    countKill(r, {MutantKind::Police, true, false});
    countKill(r, {MutantKind::Police, false, false});
    EXPECT_EQ(r.ZombieKill, INT32_MAX);
    EXPECT_EQ(r.PoliceZombieKill, INT32_MAX);
    EXPECT_EQ(r.HeadShotKill, 1);
}

}  // namespace
}  // namespace mc::test
