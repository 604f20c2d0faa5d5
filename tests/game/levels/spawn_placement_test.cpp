/*
 * Checks how a spawn component puts the player in place from the one of its rows that matches the
 * story state. Two small components supply the rows, and the fixture registers them before a scene
 * names them. Each test writes the state to the store under "sn", then loads a scene, runs a few
 * frames and reads the Player's transform. A matching row acts again on each step until the
 * component is switched off.
 */
#include "game/levels/spawn_placement.h"

#include "engine/core/log.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// A scene's spawn component, as each scene writes one: rows by story state.
class TestSpawn : public SpawnPlacement {
    MC_COMPONENT(TestSpawn)
public:
    Ref<GameObject> Pickup;
    int adjustments = 0;

protected:
    // State 5 sets a position, a facing and an adjustment; state 7 sets a position alone, with no
    // facing and a null adjustment. Other states match no row.
    std::vector<SpawnRow> rows() override {
        return {
            {visitOf(5),
             {-19.3f, -6.839f, 1.1f},
             0.0f,
             [this] {
                 // Pickup may be left unwired in a scene, so it is tested before use.
                 if (Pickup) Pickup->setActive(true);
                 ++adjustments;
             }},
            {visitOf(7), {116.5f, 0.15f, 60.0f}, std::nullopt, nullptr},
        };
    }
};
void TestSpawn::describe(Schema<TestSpawn>& s) {
    describeSpawnFields(s);
    s.field("Pickup", &TestSpawn::Pickup);
}

// A spawn component the story table has no points for: its story rows never apply.
class UnlistedSpawn : public SpawnPlacement {
    MC_COMPONENT(UnlistedSpawn)
protected:
    std::vector<SpawnRow> rows() override { return {storyRow(visitOf(5))}; }
};
void UnlistedSpawn::describe(Schema<UnlistedSpawn>& s) { describeSpawnFields(s); }

const char* kScene = R"js({"objects": [
  {"name": "S", "components": [{"type": "StatesControl"}, {"type": "TestSpawn", "scs": ".", "PlayerTransform": "Player", "Pickup": "Pickup"}]},
  {"name": "Player", "position": [1, 2, 3], "rotation": [0, 45, 0]},
  {"name": "Pickup", "active": false}]})js";

struct Spawn : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        Registry::instance().add<TestSpawn>();
        Registry::instance().add<UnlistedSpawn>();
    }
    Transform& player() { return scene().find("Player")->transform; }
};

TEST_F(Spawn, TheRowOfTheStoryStatePlacesThePlayerOnEveryStepUntilSwitchedOff) {
    store->setInt("sn", 5);
    load("Scene", kScene);
    frames(3);
    EXPECT_NEAR(player().position().x, -19.3f, 1e-4f);
    EXPECT_NEAR(player().position().y, -6.839f, 1e-4f);
    EXPECT_NEAR(player().rotation().toEulerDegrees().y, 0.0f, 1e-3f);
    EXPECT_TRUE(scene().find("Pickup")->activeSelf());
    player().setPosition({0, 0, 0});  // movement input
    frames(1);
    EXPECT_NEAR(player().position().x, -19.3f, 1e-4f) << "undone on the next physics step";
    component<TestSpawn>("S").setEnabled(false);
    // Read after the switch-off, so equality five frames later means that the adjustment no longer
    // runs.
    int before = component<TestSpawn>("S").adjustments;
    player().setPosition({0, 0, 0});
    frames(5);
    EXPECT_EQ(player().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(component<TestSpawn>("S").adjustments, before);
}

TEST_F(Spawn, WithoutAFacingOrARowThePlayerKeepsTheScenesPose) {
    store->setInt("sn", 7);
    load("Scene", kScene);
    frames(2);
    EXPECT_NEAR(player().position().z, 60.0f, 1e-4f);
    EXPECT_NEAR(player().rotation().toEulerDegrees().y, 45.0f, 1e-3f);
    // State 1 has no row in TestSpawn, so neither the pose nor the Pickup changes.
    store->setInt("sn", 1);
    load("Scene again", kScene);
    frames(2);
    EXPECT_EQ(player().position(), (Vec3{1, 2, 3}));
    EXPECT_FALSE(scene().find("Pickup")->activeSelf());
}

TEST_F(Spawn, AStateTheStoryTableHasNoPointForIsReportedAndNeverApplies) {
    store->setInt("sn", 5);
    // The capture starts before the load, so that a report made while the scene loads is caught
    // too.
    log::Capture capture;
    load("Unlisted", R"js({"objects": [
      {"name": "S", "components": [{"type": "StatesControl"}, {"type": "UnlistedSpawn", "scs": ".", "PlayerTransform": "Player"}]},
      {"name": "Player", "position": [1, 2, 3]}]})js");
    frames(3);
    EXPECT_EQ(player().position(), (Vec3{1, 2, 3}));
    bool reported = false;
    for (const std::string& line : capture.lines())
        reported |= line.find("no spawn point in state 5") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace mc::test
