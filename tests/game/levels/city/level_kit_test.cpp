// The level kit, loaded through the real loader from content/prefabs/kit: every piece builds with
// its defaults, and the parameters put walls, openings, ramps and zones where a level expects them.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/content/scene_file.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_components.h"
#include "support/game_fixture.h"

namespace mc {
namespace {

// Builds pieces of the level kit by loading small scenes written inline, then reads the names,
// world positions, scales and components of the objects that result. SetUp has to install the
// prefab preparer before a test loads its scene, because the scene text holds only prefab
// references and their parameters. The tests look pieces up by path, such as Office/SouthLeft/Box,
// so renaming a child in a prefab breaks them just as moving it does.
class LevelKit : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime->scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{std::string(MC_SOURCE_ROOT) + "/content/prefabs"});
        });
    }
    // World extent of a unit box scaled by its object, along x.
    static std::pair<float, float> spanX(GameObject& box) {
        // The scale is the box's full size, so half of it lies on each side of the centre: scale 8
        // at x = 10 gives 6 to 14. This holds only while the box's own x axis runs along the
        // world's.
        float half = box.transform.lossyScale().x / 2.0f;
        return {box.transform.position().x - half, box.transform.position().x + half};
    }
};

TEST_F(LevelKit, EveryPieceBuildsWithItsDefaults) {
    Scene& s = load("Kit", R"js({"objects": [
      {"prefab": "kit/wall"}, {"prefab": "kit/floor"}, {"prefab": "kit/room"}, {"prefab": "kit/door"},
      {"prefab": "kit/door_locked"}, {"prefab": "kit/door_keycard"}, {"prefab": "kit/door_double"},
      {"prefab": "kit/stairs"}, {"prefab": "kit/street_block"}, {"prefab": "kit/street_sign"},
      {"prefab": "kit/lamp_post"}, {"prefab": "kit/car"}, {"prefab": "kit/barrel"}, {"prefab": "kit/crate"},
      {"prefab": "kit/light"}]})js");
    // Roots that the scene leaves unnamed are found under these names, which differ from the
    // prefab paths: kit/door_locked gives LockedDoor and kit/light gives RoomLight.
    for (const char* root : {"Wall", "Floor", "Room", "Door", "LockedDoor", "KeycardDoor", "DoubleDoor", "Stairs",
                             "StreetBlock", "StreetSign", "LampPost", "Car", "Barrel", "Crate", "RoomLight"})
        EXPECT_TRUE(s.find(root)) << root;
}

TEST_F(LevelKit, RoomLeavesItsDoorOpeningWhereItIsAsked) {
    Scene& s = load("Kit", R"js({"objects": [
      {"prefab": "kit/room", "name": "Office", "position": [10, 0, 0],
       "with": {"width": 8, "depth": 6, "height": 3, "doorAt": 2, "doorWidth": 1.4}}]})js");
    auto [leftMin, leftMax] = spanX(*s.find("Office/SouthLeft/Box"));
    auto [rightMin, rightMax] = spanX(*s.find("Office/SouthRight/Box"));
    // The opening is 1.4 m wide around x = 10 + 2, and the walls reach the corners (0.1 m past them).
    EXPECT_NEAR(leftMax, 12.0f - 0.7f, 1e-4);
    EXPECT_NEAR(rightMin, 12.0f + 0.7f, 1e-4);
    // Width 8 puts the corners 4 m either side of x = 10, so with the extra 0.1 m the walls run
    // from 5.9 to 14.1.
    EXPECT_NEAR(leftMin, 10.0f - 4.1f, 1e-4);
    EXPECT_NEAR(rightMax, 10.0f + 4.1f, 1e-4);
    EXPECT_NEAR(s.find("Office/SouthLeft/Box")->transform.position().z, -3.0f, 1e-4);
    EXPECT_NEAR(s.find("Office/OverDoor")->transform.position().x, 12.0f, 1e-4);
}

TEST_F(LevelKit, DoorZoneLiesInFrontAndTheLeafSwingsOnItsParameter) {
    Scene& s = load("Kit", R"js({"objects": [
      {"prefab": "kit/door_keycard", "name": "A3", "position": [0, 0, 5], "with": {"tag": "Door7", "parameter": "a3open"}}]})js");
    GameObject* zone = s.find("A3/Door/Zone");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->tag, "Door7");
    EXPECT_GT(zone->transform.position().z, 5.0f);
    ASSERT_TRUE(zone->getComponent<BoxCollider>()->isTrigger);

    GameObject* leaf = s.find("A3/Door/Hinge/Leaf");
    // Taken before the parameter is set, because the swing is judged by how far the leaf has moved
    // from here once the hinge has turned.
    Vec3 closed = leaf->transform.position();
    s.find("A3/Door/Hinge")->getComponent<Animator>()->SetBool("a3open", true);
    frames(120);
    EXPECT_GT(distance(leaf->transform.position(), closed), 0.5f);
}

TEST_F(LevelKit, StairsRiseToTheirLanding) {
    Scene& s =
        load("Kit", R"js({"objects": [{"prefab": "kit/stairs", "name": "Up", "with": {"rise": 3, "run": 5}}]})js");
    GameObject* landing = s.find("Up/Landing");
    EXPECT_NEAR(landing->transform.position().y + 0.1f, 3.0f, 1e-4);  // its top
    GameObject* ramp = s.find("Up/Ramp");
    // The ramp is the slope over rise 3 and run 5, so its length is the root of 9 + 25, about 5.83
    // m.
    EXPECT_NEAR(ramp->transform.lossyScale().z, std::sqrt(34.0f), 1e-3);
}

}  // namespace
}  // namespace mc
