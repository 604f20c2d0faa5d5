// Floor plans and the layout check on the story's scenes as shipped: from each story state's
// spawn point, every zone the story needs can be walked to on the navigation mesh.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/game_app.h"
#include "app/plan.h"
#include "engine/content/scene_file.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace mc {
namespace {

std::unique_ptr<Scene> loadShipped(const std::string& name) {
    registerAllComponents();
    SceneManager scenes;
    std::string error;
    std::string content = std::string(MC_SOURCE_ROOT) + "/content";
    EXPECT_TRUE(scenes.loadCatalogue(content + "/scenes/catalogue.json", error)) << error;
    auto scene = loadSceneFile(name, scenes.catalogue().at(name), ContentPaths{content + "/prefabs"}, error);
    EXPECT_TRUE(scene) << error;
    return scene;
}

// Every story scene that is built, so a new level is checked as soon as its file exists.
TEST(FloorPlan, EveryStoryZoneIsReachableFromEachStatesSpawnPoint) {
    registerAllComponents();
    SceneManager scenes;
    std::string error;
    ASSERT_TRUE(scenes.loadCatalogue(std::string(MC_SOURCE_ROOT) + "/content/scenes/catalogue.json", error)) << error;
    int checked = 0;
    for (const auto& [name, file] : scenes.catalogue()) {
        if (statesPlayedIn(name).empty() || !std::filesystem::exists(file)) continue;
        auto scene = loadShipped(name);
        ASSERT_TRUE(scene) << name;
        for (const Unreachable& u : checkReachability(*scene, name))
            ADD_FAILURE() << name << " state " << u.state << ": " << u.zone << ": " << u.why;
        ++checked;
    }
    EXPECT_GE(checked, 2) << "the house and the first district at least";
}

TEST(FloorPlan, ReadsTheDistrictsZonesSpawnsAndMutantsPerState) {
    auto scene = loadShipped("2Sehir1");
    ASSERT_TRUE(scene);
    PlanContent all = readPlan(*scene, "2Sehir1", 0);
    ASSERT_EQ(all.spawns.size(), 3u);  // states 2, 6 and 20
    EXPECT_EQ(all.spawns[0].state, 2);
    EXPECT_NEAR(all.spawns[0].position.z, 26.65987f, 1e-3);
    EXPECT_EQ(all.spawns[2].state, 20);
    EXPECT_FALSE(all.navTriangles.empty());
    int ambushZones = 0;
    for (const PlanZone& z : all.zones) ambushZones += z.tag.size() == 2 && z.tag[0] == 'Z';
    EXPECT_EQ(ambushZones, 5);
    EXPECT_GE(all.mutants.size(), 14u + 16u);

    // In state 6 the officer's zone is gone.
    auto state6 = loadShipped("2Sehir1");
    PlanContent six = readPlan(*state6, "2Sehir1", 6);
    ASSERT_EQ(six.spawns.size(), 1u);
    for (const PlanZone& z : six.zones)
        if (z.tag == "DoorC") EXPECT_FALSE(z.active) << z.path;
}

// The hospital's two scenes: a spawn for each of their states, and in state 17 the key's zone is
// gone with the key while the stairs door and the exit stay.
TEST(FloorPlan, ReadsTheHospitalsFloorsPerState) {
    struct Case {
        const char* scene;
        int state;
        Vec3 spawn;
    };
    for (const Case& c :
         {Case{"9Hastahane 1", 14, {0.0f, -5.993f, -2.5f}}, Case{"9Hastahane 1", 17, {25.0f, 7.875f, -2.5f}},
          Case{"10HastahaneUstKAT 1", 15, {-38.148f, 1.098f, -34.066f}},
          Case{"10HastahaneUstKAT 1", 16, {-20.0f, 1.098f, -27.407f}}}) {
        SCOPED_TRACE(c.state);
        auto scene = loadShipped(c.scene);
        ASSERT_TRUE(scene);
        PlanContent plan = readPlan(*scene, c.scene, c.state);
        ASSERT_EQ(plan.spawns.size(), 1u);
        EXPECT_NEAR(plan.spawns[0].position.x, c.spawn.x, 1e-3);
        EXPECT_NEAR(plan.spawns[0].position.z, c.spawn.z, 1e-3);
        EXPECT_TRUE(plan.navError.empty()) << plan.navError;
        std::map<std::string, bool> activeByTag;
        for (const PlanZone& z : plan.zones) activeByTag[z.tag] = activeByTag[z.tag] || z.active;
        if (c.state == 14 || c.state == 17) {
            EXPECT_EQ(activeByTag["DoorC"], c.state == 14) << "the key's zone";
            EXPECT_TRUE(activeByTag["Door1"]);
            EXPECT_TRUE(activeByTag["Door9"]);
        } else {
            for (const char* tag : {"Gun", "Door1", "DoorC", "DoorO", "IronDoor", "Door8", "Lilght11", "Light12"})
                EXPECT_TRUE(activeByTag[tag]) << tag;
        }
    }
}

// A fixture played in state 1: the player on one floor, a door zone on it and another across a
// gap too wide to cross; only the second is reported.
TEST(FloorPlan, ReportsAZoneAcrossAGapAndNotOneOnTheSameFloor) {
    registerAllComponents();
    std::string file =
        (std::filesystem::temp_directory_path() / ("mc_plan_" + std::to_string(::getpid()) + ".json")).string();
    std::ofstream(file) << R"({"objects": [
      {"name": "Near", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
      {"name": "Far", "position": [20, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
      {"name": "Body", "position": [0, 0, 0], "components": [{"type": "CharacterController"}]},
      {"name": "Reachable", "tag": "Door1", "position": [3, 1, 3], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]},
      {"name": "Cut off", "tag": "Door2", "position": [20, 1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]},
      {"name": "Pickup", "tag": "deaglebox", "position": [20, 1, 3], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]}]})";
    std::string error;
    auto scene = loadSceneFile("1Evv", file, ContentPaths{}, error);
    std::filesystem::remove(file);
    ASSERT_TRUE(scene) << error;
    std::vector<Unreachable> bad = checkReachability(*scene, "1Evv");
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].state, 1);
    EXPECT_EQ(bad[0].zone, "Door2 (Cut off)");
}

}  // namespace
}  // namespace mc
