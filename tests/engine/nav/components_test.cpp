// NavMeshAgent in running scenes: the mesh baked from the scene's static boxes, walking round a
// wall to a destination, stopping short, standing while switched off, a capsule's feet on the floor.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_system.h"
#include "tests/engine/physics/scene_fixture.h"

namespace mc::test {
namespace {

class NavScene : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        registerNavComponents();
        runtime->addSystem(nav);
    }
    void TearDown() override {
        runtime.reset();
        PhysicsScene::TearDown();
    }
    NavMeshAgent& agent(const std::string& path) { return *object(path).getComponent<NavMeshAgent>(); }
    NavSystem nav;
};

// A 20 m floor with a wall across the middle (x = 0) that leaves a gap only at z > 6.
constexpr const char* kWalled = R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
  {"name": "Wall", "position": [0, 1.5, -2], "components": [{"type": "BoxCollider", "size": [0.5, 3, 16]}]},
  {"name": "Zone", "position": [0, 1, 8], "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}]},
  {"name": "Mutant", "position": [-5, 0, 0], "components": [{"type": "NavMeshAgent", "speed": 4}]},
  {"name": "Capsule", "position": [-5, 1, -6], "components": [
     {"type": "NavMeshAgent"}, {"type": "CapsuleCollider", "radius": 0.4, "height": 2}]}
]})";

TEST_F(NavScene, AbsurdGeometryIsRefusedNamingTheObject) {
    struct Case {
        const char* far;
        const char* said;
    };
    const Case cases[] = {
        {R"({"name": "Huge", "scale": [9e5, 1, 9e5], "components": [{"type": "BoxCollider"}]})", "(object 'Huge')"},
        {R"({"name": "Away", "position": [9e5, 0, 0], "components": [{"type": "BoxCollider"}]})", "(object 'Away')"},
        {R"({"name": "Wide", "components": [{"type": "BoxCollider", "size": [10000, 1, 10000]}]})",
         "spans 10000 m by 10000 m"},
    };
    for (const Case& c : cases) {
        log::Capture capture;
        load(std::string(
                 R"({"objects": [{"name": "Floor", "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]}, )") +
             c.far + "]}");
        EXPECT_FALSE(nav.mesh()) << c.far;
        EXPECT_TRUE(capture.contains(c.said)) << c.far;
    }
}

TEST_F(NavScene, AnAgentWalksRoundAWallToItsDestination) {
    load(kWalled);
    ASSERT_TRUE(nav.mesh());
    EXPECT_GT(nav.lastBuildMilliseconds(), 0.0f);
    EXPECT_EQ(NavSystem::staticBoxes(*runtime->scenes().current()).size(), 2u);  // the trigger is not ground
    NavMeshAgent& a = agent("Mutant");
    ASSERT_TRUE(a.onMesh());
    a.SetDestination({5.0f, 0.0f, 0.0f});
    bool wentThroughTheGap = false;
    for (int i = 0; i < 60 * 15 && a.remainingDistance() > 0.2f; ++i) {
        frames(1);
        Vec3 p = object("Mutant").transform.position();
        if (std::fabs(p.x) < 0.5f) {
            EXPECT_GT(p.z, 6.0f) << "crossed the wall at z " << p.z;
            wentThroughTheGap = true;
        }
    }
    EXPECT_TRUE(wentThroughTheGap);
    EXPECT_LT(a.remainingDistance(), 0.2f);
    EXPECT_NEAR(object("Mutant").transform.position().y, 0.0f, 0.15f);
    frames(60);
    EXPECT_LT(a.velocity().length(), 0.1f);
}

TEST_F(NavScene, StoppingDistanceAndTheSwitchHoldTheAgentBack) {
    load(kWalled);
    NavMeshAgent& a = agent("Mutant");
    a.stoppingDistance = 3.0f;
    a.SetDestination({-5.0f, 0.0f, 8.0f});
    frames(60 * 5);
    // It brakes once within 3 m and comes to rest short of the destination.
    EXPECT_LE(a.remainingDistance(), 3.0f);
    EXPECT_GE(a.remainingDistance(), 1.5f);
    EXPECT_LT(a.velocity().length(), 0.1f);

    // Switched off halfway to a new destination: it stands exactly where it was.
    a.stoppingDistance = 0.0f;
    a.SetDestination({-5.0f, 0.0f, -8.0f});
    frames(30);
    a.setEnabled(false);
    frames(1);
    Vec3 held = object("Mutant").transform.position();
    frames(60);
    EXPECT_EQ(object("Mutant").transform.position(), held);
    EXPECT_EQ(a.velocity(), Vec3{});
    a.setEnabled(true);
    frames(60 * 5);
    EXPECT_LT(a.remainingDistance(), 0.3f);
}

TEST_F(NavScene, ACapsuleCentredOnItsObjectStandsOnTheFloor) {
    load(kWalled);
    NavMeshAgent& a = agent("Capsule");
    a.SetDestination({-8.0f, 0.0f, -6.0f});
    frames(60 * 3);
    Vec3 p = object("Capsule").transform.position();
    EXPECT_NEAR(p.x, -8.0f, 0.3f);
    EXPECT_NEAR(p.y, 1.0f, 0.15f);  // half the capsule's height above the floor top
}

}  // namespace
}  // namespace mc::test
