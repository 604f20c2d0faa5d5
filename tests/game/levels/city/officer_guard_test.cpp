// The guard round the wounded officer: it sees a living mutant in its zone whatever else stands
// there with it (the player who came to talk, the mutant's own body-part colliders), and stops
// seeing it once it is dead.
#include "game/enemies/Zombie.h"
#include "game/levels/LevelE.h"
#include "support/world_fixture.h"

namespace mc::test {
namespace {

struct OfficerGuard : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        // The mutant stands out of its sight of the player, so it stays where it is put.
        load("Street", R"({"objects": [
          {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [80, 1, 80]}]},
          {"name": "Guard", "position": [0, 1.5, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [18, 3, 10]}, {"type": "LevelE"}]},
          {"name": "Body", "tag": "Player", "position": [2, 0, 0], "components": [{"type": "CharacterController"}]},
          {"prefab": "mutant", "name": "Mutant", "position": [-30, 0, 0], "overrides": {".": {"Zombie": {"gorusmesafesi": 1}}}}]})");
        frames(2);
    }
    bool engel() { return component<LevelE>("Guard").engel; }
};

TEST_F(OfficerGuard, SeesALivingMutantBesideThePlayerUntilItDies) {
    EXPECT_FALSE(engel()) << "only the player is inside";
    scene().find("Mutant")->transform.setPosition({-3, 0, 1});
    frames(3);
    EXPECT_TRUE(engel());
    frames(30);
    EXPECT_TRUE(engel()) << "the player and the mutant's body parts inside do not hide it";

    component<Zombie>("Mutant").Healt = 0.0f;
    frames(3);
    ASSERT_TRUE(component<Zombie>("Mutant").dead());
    for (int i = 0; i < 20 && engel(); ++i) frames(1);
    EXPECT_FALSE(engel()) << "a dead mutant's colliders are off";
}

}  // namespace
}  // namespace mc::test
