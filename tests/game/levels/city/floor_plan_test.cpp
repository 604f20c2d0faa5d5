// Floor plans and the layout check on the story's scenes as shipped: from each story state's
// spawn point, every zone the story needs can be walked to on the navigation mesh.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

// The laboratory: the entrance hall's spawn of state 10 and the researcher's room's of state 11,
// whose set-up zone only that state switches on; both floors are one walkable mesh.
TEST(FloorPlan, ReadsTheLaboratorysTwoSpawnsOnItsTwoFloors) {
    auto scene = loadShipped("8Lab");
    ASSERT_TRUE(scene);
    PlanContent all = readPlan(*scene, "8Lab", 0);
    ASSERT_EQ(all.spawns.size(), 2u);
    EXPECT_EQ(all.spawns[0].state, 10);
    EXPECT_NEAR(all.spawns[0].position.y, -2.36f, 1e-3);
    EXPECT_EQ(all.spawns[1].state, 11);
    EXPECT_NEAR(all.spawns[1].position.y, 1.19f, 1e-3);
    for (int state : {10, 11}) {
        auto inState = loadShipped("8Lab");
        PlanContent plan = readPlan(*inState, "8Lab", state);
        for (const PlanZone& z : plan.zones)
            if (z.tag == "Door7") EXPECT_EQ(z.active, state == 11) << z.path;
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
