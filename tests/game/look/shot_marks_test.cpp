/*
 * Checks that shots leave marks from pools of fixed size: decals on a wall, drops from a mutant
 * that is hit, and a blood pool once it has died. Each test reports shots through shotLanded,
 * whose last argument is the mutant hit or null for a wall, and then steps frames where the effect
 * needs time.
 */
#include <gtest/gtest.h>

#include "engine/render/scene_render.h"
#include "game/enemies/Zombie.h"
#include "game/look/ShotMarks.h"
#include "support/game_fixture.h"

namespace mc {
namespace {

class ShotMarksTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        load("Yard", R"({"objects": [
          {"name": "Marks", "components": [{"type": "ShotMarks", "decalCount": 3, "dropCount": 6, "poolCount": 2,
                                            "poolDelaySeconds": 0.5, "poolGrowSeconds": 1}]},
          {"name": "Mutant", "position": [2, 0, 5], "components": [{"type": "Zombie"}]},
          {"name": "Other", "position": [-2, 0, 5], "components": [{"type": "Zombie"}]}
        ]})");
        frames(1);
    }
    ShotMarks& marks() { return component<ShotMarks>("Marks"); }
    static int shown(const std::vector<GameObject*>& list) {
        int n = 0;
        for (GameObject* o : list) n += o->activeSelf();
        return n;
    }
};

TEST_F(ShotMarksTest, WallMarksComeFromABoundedPoolAndTheOldestMovesToTheNewest) {
    ASSERT_EQ(marks().decals().size(), 3u);
    EXPECT_EQ(shown(marks().decals()), 0);
    // The loop index is the x of the hit, so each decal's position later tells which shot it
    // belongs to.
    for (int i = 0; i < 5; ++i) marks().shotLanded({0, 1.5f, 0}, {static_cast<float>(i), 1, 10}, {0, 0, -1}, nullptr);
    EXPECT_EQ(shown(marks().decals()), 3);
    // Shots 4 and 5 took the places of shots 1 and 2; shot 3 stays where it landed.
    std::vector<float> xs;
    for (GameObject* d : marks().decals()) xs.push_back(d->transform.position().x);
    // Slots are reused in order: slot 0 held x = 0 and now 3, slot 1 held 1 and now 4, slot 2
    // still holds 2.
    EXPECT_EQ(xs, (std::vector<float>{3.0f, 4.0f, 2.0f}));
    // Flat on the wall, just off it, facing the shooter.
    const Transform& t = marks().decals()[1]->transform;
    // The wall's normal points along -z, so 4 mm off the wall at z = 10 is z = 9.996.
    EXPECT_NEAR(t.position().z, 10.0f - 0.004f, 1e-4f);
    EXPECT_NEAR(t.up().z, -1.0f, 1e-4f);
}

TEST_F(ShotMarksTest, AShotMutantBleedsAndLeavesAPoolWhenItFalls) {
    Zombie& z = component<Zombie>("Mutant");
    marks().shotLanded({0, 1.5f, 0}, {2, 1.2f, 4.8f}, {0, 0, -1}, &z);
    marks().shotLanded({0, 1.5f, 0}, {2, 1.3f, 4.8f}, {0, 0, -1}, &z);
    EXPECT_EQ(marks().dropsInFlight(), 6u) << "the spray takes what the pool has";
    frames(60);
    EXPECT_EQ(marks().dropsInFlight(), 0u);
    EXPECT_EQ(shown(marks().pools()), 0) << "no pool under a mutant on its feet";
    z.Healt = 0.0f;
    // 20 frames are a third of a second, short of the 0.5 second delay. The next 20 bring it to
    // two thirds, so the pool is out but has barely begun its one second of growth.
    frames(20);
    EXPECT_EQ(shown(marks().pools()), 0) << "the pool waits for the fall";
    frames(20);
    ASSERT_EQ(shown(marks().pools()), 1) << "one pool, though it was shot twice";
    GameObject* pool = marks().pools()[0];
    EXPECT_NEAR(pool->transform.position().x, 2.0f, 1e-4f);
    // The pool lies at the mutant's own z of 5, not at the hit points' 4.8.
    EXPECT_NEAR(pool->transform.position().z, 5.0f, 1e-4f);
    const float early = pool->transform.localScale.x;
    // Another 1.5 seconds takes the pool past the end of its growth, so the scale can be compared
    // with the full diameter, twice the radius.
    frames(90);
    EXPECT_GT(pool->transform.localScale.x, early * 2.0f) << "it spreads";
    EXPECT_NEAR(pool->transform.localScale.x, 2.0f * marks().poolRadius, 1e-3f);
    EXPECT_EQ(pool->getComponent<MeshRenderer>()->color.r, marks().poolColor.r);
}

}  // namespace
}  // namespace mc
