// The physics components in running scenes: trigger callbacks on both objects, exits when an
// object or a collider is switched off, ray casts through physics(), bodies, moved and made objects.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "scene_fixture.h"

namespace mc::test {
namespace {

constexpr const char* kFloor = R"({"name": "Floor", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]})";

std::string sceneOf(const std::string& objects) {
    return std::string(R"({"objects": [)") + kFloor + "," + objects + "]}";
}

std::vector<std::string> without(const std::vector<std::string>& log, const std::string& word) {
    std::vector<std::string> out;
    for (auto& line : log)
        if (line.find(word) == std::string::npos) out.push_back(line);
    return out;
}

using Components = PhysicsScene;

TEST_F(Components, TriggerEventsReachBothObjectsInOrderAndEndWhenEitherSideSwitchesOff) {
    load(sceneOf(R"(
      {"name": "Zone", "position": [0, 1, 0], "components": [
         {"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}, {"type": "TriggerLog"}]},
      {"name": "Body", "position": [-6, 0, 0], "components": [
         {"type": "CharacterController"}, {"type": "TriggerLog"}]})"));
    frames(3);
    EXPECT_TRUE(TriggerLog::log.empty());

    object("Body").transform.setPosition({0.0f, 0.0f, 0.0f});
    frames(3);
    ASSERT_GE(TriggerLog::log.size(), 4u);
    // Enter on both sides first, then one stay per step on each side.
    EXPECT_EQ(TriggerLog::log[0], "Zone enter:Body");
    EXPECT_EQ(TriggerLog::log[1], "Body enter:Zone");
    for (size_t i = 2; i < TriggerLog::log.size(); ++i)
        EXPECT_NE(TriggerLog::log[i].find(" stay:"), std::string::npos) << TriggerLog::log[i];

    // The body switched off: only the zone hears the exit (the body's components are not live).
    TriggerLog::log.clear();
    object("Body").setActive(false);
    frames(2);
    EXPECT_EQ(TriggerLog::log, std::vector<std::string>{"Zone exit:Body"});

    // Back on: a fresh enter. Then the zone's collider alone switched off: both hear the exit,
    // the zone's other components being live still.
    TriggerLog::log.clear();
    object("Body").setActive(true);
    frames(2);
    auto entered = without(TriggerLog::log, "stay");
    EXPECT_EQ(entered, (std::vector<std::string>{"Zone enter:Body", "Body enter:Zone"}));
    TriggerLog::log.clear();
    object("Zone").getComponent<BoxCollider>()->setEnabled(false);
    frames(2);
    EXPECT_EQ(without(TriggerLog::log, "stay"), (std::vector<std::string>{"Zone exit:Body", "Body exit:Zone"}));
}

TEST_F(Components, WalkingOutOfAZoneEndsWithExitAndNoFurtherStays) {
    load(sceneOf(R"(
      {"name": "Zone", "position": [0, 1, 0], "components": [
         {"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}, {"type": "TriggerLog"}]},
      {"name": "Body", "position": [-3, 0, 0], "components": [
         {"type": "CharacterController"}, {"type": "Walker", "velocity": [3, 0, 0]}]})"));
    frames(150);  // 2.5 s at 3 m/s: from x = -3 through the zone to x = 4.5
    ASSERT_FALSE(TriggerLog::log.empty());
    EXPECT_EQ(TriggerLog::log.front(), "Zone enter:Body");
    EXPECT_EQ(TriggerLog::log.back(), "Zone exit:Body");
    long enters = std::count(TriggerLog::log.begin(), TriggerLog::log.end(), "Zone enter:Body");
    long exits = std::count(TriggerLog::log.begin(), TriggerLog::log.end(), "Zone exit:Body");
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_GT(object("Body").transform.position().x, 4.0f);
}

TEST_F(Components, RayCastsSkipTriggersAndNameTheColliderHit) {
    load(sceneOf(R"(
      {"name": "Fog", "position": [0, 1, 3], "components": [
         {"type": "BoxCollider", "size": [4, 4, 1], "isTrigger": true}]},
      {"name": "Wall", "position": [0, 1, 8], "components": [
         {"type": "BoxCollider", "size": [4, 4, 1], "layer": 3}]})"));
    frames(1);
    auto hit = physics().raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 50.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Wall");
    EXPECT_EQ(hit->collider, object("Wall").getComponent<BoxCollider>());
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    // Layers: the wall is on 3; a mask without it sees nothing there, nor does a short ray.
    EXPECT_FALSE(physics().raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 50.0f, ~layerBit(3)));
    EXPECT_FALSE(physics().raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 7.0f));
    // Overlaps: the trigger only when asked for.
    auto solid = physics().overlapSphere({0.0f, 1.0f, 3.0f}, 0.5f);
    auto all = physics().overlapSphere({0.0f, 1.0f, 3.0f}, 0.5f, true);
    EXPECT_TRUE(solid.empty());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(&all[0]->gameObject(), &object("Fog"));
}

struct StepCase {
    float riseMetres;
    bool climbs;
};

class ControllerSteps : public PhysicsScene, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ControllerSteps, ClimbsLowStepsAndStopsAtHighOnes) {
    // Four steps 0.5 m deep from x = 2, each `rise` higher than the last, then a 6 m landing.
    std::string steps;
    float rise = GetParam().riseMetres;
    for (int i = 0; i < 5; ++i) {
        float top = rise * static_cast<float>(i + 1);
        float depth = i == 4 ? 6.0f : 0.5f;
        steps += R"(,{"name": "Step)" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(2.0f + 0.5f * i + depth * 0.5f) + ", " + std::to_string(top * 0.5f) +
                 R"(, 0], "components": [{"type": "BoxCollider", "size": [)" + std::to_string(depth) + ", " +
                 std::to_string(top) + ", 3]}]}";
    }
    load(sceneOf(R"({"name": "Body", "position": [0, 0, 0], "components": [
         {"type": "CharacterController", "stepOffset": 0.3},
         {"type": "Walker", "velocity": [2, 0, 0]}]})" +
                 steps));
    frames(240);
    Vec3 p = object("Body").transform.position();
    auto* cc = object("Body").getComponent<CharacterController>();
    if (GetParam().climbs) {
        EXPECT_GT(p.x, 4.5f);
        EXPECT_NEAR(p.y, rise * 5.0f, 0.05f);
    } else {
        EXPECT_LT(p.x, 2.0f - 0.4f + 0.05f);
        EXPECT_NEAR(p.y, 0.0f, 0.05f);
        EXPECT_TRUE(cc->collisionFlags().sides);
    }
    EXPECT_TRUE(cc->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Rises, ControllerSteps,
                         ::testing::Values(StepCase{0.2f, true}, StepCase{0.28f, true}, StepCase{0.5f, false}));

TEST_F(Components, ControllerSlidesAlongAWallAndNeverPassesIt) {
    load(sceneOf(R"(
      {"name": "Wall", "position": [3, 1.5, 0], "components": [{"type": "BoxCollider", "size": [1, 3, 20]}]},
      {"name": "Body", "position": [0, 0, 0], "components": [
         {"type": "CharacterController"}, {"type": "Walker", "velocity": [6, 0, 2]}]})"));
    auto* cc = object("Body").getComponent<CharacterController>();
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_LE(object("Body").transform.position().x, 2.5f - 0.4f + 1e-3f) << "frame " << i;
    }
    Vec3 p = object("Body").transform.position();
    EXPECT_GT(p.z, 3.0f);  // kept sliding along the wall
    EXPECT_NEAR(cc->velocity().x, 0.0f, 0.05f);
    EXPECT_NEAR(cc->velocity().z, 2.0f, 0.1f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(Components, BodiesFallAndTakeImpulsesAndFloatWithoutGravity) {
    load(sceneOf(R"(
      {"name": "Crate", "position": [0, 3, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 2}]},
      {"name": "Balloon", "position": [5, 3, 0], "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false}]})"));
    frames(120);
    EXPECT_NEAR(object("Crate").transform.position().y, 0.5f, 0.05f);
    EXPECT_NEAR(object("Balloon").transform.position().y, 3.0f, 0.01f);

    auto* crate = object("Crate").getComponent<Rigidbody>();
    crate->AddForce({0.0f, 0.0f, 4.0f});  // 2 m/s for a 2 kg crate
    frames(3);                            // a frame of 1/60 s need not hold a fixed step
    EXPECT_GT(object("Crate").transform.position().z, 0.01f);
    crate->AddExplosionForce(20.0f, object("Balloon").transform.position() + Vec3{-1.0f, 0.0f, 0.0f}, 3.0f);
    auto* balloon = object("Balloon").getComponent<Rigidbody>();
    balloon->AddExplosionForce(10.0f, object("Balloon").transform.position() + Vec3{-1.0f, 0.0f, 0.0f}, 3.0f);
    frames(3);
    EXPECT_GT(balloon->velocity().x, 0.5f);
    EXPECT_NEAR(crate->velocity().x, 0.0f, 0.2f);  // 5 m away: outside the blast
}

TEST_F(Components, MovedMadeAndDestroyedObjectsAreWhereTheSceneSaysAtTheNextStep) {
    load(sceneOf(R"(
      {"name": "Door", "position": [0, 1, 5], "components": [{"type": "BoxCollider", "size": [2, 2, 0.2]}]})"));
    frames(1);
    Vec3 origin{0.0f, 1.0f, 0.0f}, ahead{0.0f, 0.0f, 1.0f};
    ASSERT_TRUE(physics().raycast(origin, ahead, 20.0f));

    // Swung open by its animator: the ray passes after the next step.
    object("Door").transform.setLocalEulerDegrees({0.0f, 90.0f, 0.0f});
    object("Door").transform.localPosition = {1.0f, 1.0f, 5.0f};
    frames(2);
    EXPECT_FALSE(physics().raycast(origin, ahead, 20.0f));

    // A copy placed in the way blocks; once destroyed it no longer does.
    Scene& s = *runtime->scenes().current();
    GameObject& copy = s.instantiate(object("Door"));
    copy.transform.localPosition = {0.0f, 1.0f, 9.0f};
    copy.transform.localRotation = {};
    frames(2);
    auto hit = physics().raycast(origin, ahead, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &copy);
    EXPECT_NEAR(hit->distance, 8.9f, 1e-3f);
    int before = physicsSystem.colliderEntryCount();
    s.destroy(copy);
    frames(2);
    EXPECT_FALSE(physics().raycast(origin, ahead, 20.0f));
    EXPECT_EQ(physicsSystem.colliderEntryCount(), before - 1);
}

bool logged(const std::string& line) {
    return std::find(TriggerLog::log.begin(), TriggerLog::log.end(), line) != TriggerLog::log.end();
}

// Every event in these scenes is between the guard zone and a part; none is between two parts.
bool namesTheGuard(const std::string& line) {
    return line.rfind("Guard ", 0) == 0 || line.find(":Guard") != std::string::npos;
}

// A mutant-like body: a marker trigger on the kinematic root overlapping the torso and the attack
// zone riding below it. Its own parts never hear of each other; a zone hears each part; the
// kinematic body moves its colliders without a warning that it has none.
TEST_F(Components, ABodysOwnPartsNeverTriggerEachOther) {
    log::Capture capture;
    load(sceneOf(R"(
      {"name": "Guard", "position": [5, 1, 0], "components": [
         {"type": "BoxCollider", "size": [4, 2, 4], "isTrigger": true}, {"type": "TriggerLog"}]},
      {"name": "Mutant", "position": [5, 0, 0], "components": [
         {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.45, "height": 1.8, "center": [0, 0.9, 0]},
         {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "TriggerLog"}],
       "children": [
         {"name": "Torso", "position": [0, 1.1, 0], "components": [
            {"type": "BoxCollider", "size": [0.6, 0.7, 0.4]}, {"type": "TriggerLog"}]},
         {"name": "Arms", "position": [0, 1.4, 0], "children": [
            {"name": "Attack", "position": [0, 0, 0.3], "components": [
               {"type": "BoxCollider", "isTrigger": true, "size": [0.8, 0.4, 0.6]}, {"type": "TriggerLog"}]}]}]})"));
    frames(3);
    EXPECT_FALSE(capture.contains("has no collider of its own")) << "a kinematic body with colliders";
    for (const std::string& line : TriggerLog::log) EXPECT_TRUE(namesTheGuard(line)) << line;
    for (const char* part : {"Mutant", "Torso", "Attack"}) {
        EXPECT_TRUE(logged(std::string("Guard enter:") + part)) << part;
        EXPECT_TRUE(logged(std::string(part) + " enter:Guard")) << part;
    }

    // The body walks out of the zone: every part leaves it, and still none hears another.
    TriggerLog::log.clear();
    object("Mutant").transform.setPosition({15.0f, 0.0f, 0.0f});
    frames(3);
    for (const char* part : {"Mutant", "Torso", "Attack"}) EXPECT_TRUE(logged(std::string("Guard exit:") + part));
    for (const std::string& line : TriggerLog::log) EXPECT_TRUE(namesTheGuard(line)) << line;
}

// A sensor laid on the player's body once the scene runs (as a health sensor is) stops pairing
// with the body's own capsule at the next step, and still feels a body that comes by.
TEST_F(Components, ASensorTakenOntoABodyLeavesItsCapsule) {
    load(sceneOf(R"(
      {"name": "Player", "position": [0, 0, 0], "components": [{"type": "CharacterController"}]},
      {"name": "Sensor", "position": [0, 1, 0], "components": [
         {"type": "SphereCollider", "isTrigger": true, "radius": 0.6}, {"type": "TriggerLog"}]},
      {"name": "Visitor", "position": [9, 0, 0], "components": [{"type": "CharacterController"}]})"));
    frames(3);
    EXPECT_TRUE(logged("Sensor enter:Player"));

    TriggerLog::log.clear();
    object("Sensor").setParent(&object("Player"));
    frames(3);
    EXPECT_EQ(TriggerLog::log, std::vector<std::string>{"Sensor exit:Player"});

    TriggerLog::log.clear();
    object("Visitor").transform.setPosition({0.5f, 0.0f, 0.0f});
    frames(3);
    EXPECT_TRUE(logged("Sensor enter:Visitor"));
    EXPECT_FALSE(logged("Sensor enter:Player"));
}

}  // namespace
}  // namespace mc::test
