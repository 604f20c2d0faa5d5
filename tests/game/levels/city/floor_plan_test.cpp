// Floor plans and the layout check on the story's scenes as shipped: from each story state's
// spawn point, every zone the story needs can be walked to on the navigation mesh.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/game_app.h"
#include "app/plan.h"
#include "engine/content/scene_file.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/enemies/Zombie.h"
#include "game/levels/story_catalogue.h"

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

// Every mutant a script of the scene lists in a group (an array of mutants) is on the plan, where
// it stands; returns how many were listed.
int expectListedMutantsOnPlan(Scene& scene, const PlanContent& plan) {
    int listed = 0;
    scene.forEachObject([&](GameObject& o) {
        for (const auto& c : o.components())
            for (const FieldInfo& f : Registry::instance().of(*c).fields) {
                if (f.type->kind != FieldKind::Array || f.type->element->kind != FieldKind::ObjectRef) continue;
                for (const Ref<GameObject>& m : *static_cast<const std::vector<Ref<GameObject>>*>(f.address(*c))) {
                    if (!m || !m->getComponent<Zombie>()) continue;
                    ++listed;
                    Vec3 at = m->transform.position();
                    bool onPlan = std::any_of(plan.mutants.begin(), plan.mutants.end(),
                                              [&](const auto& p) { return (p.first - at).length() < 1e-3f; });
                    EXPECT_TRUE(onPlan) << m->path();
                }
            }
    });
    return listed;
}

// Every story scene of the catalogue; a scene the catalogue names without its file is a failure.
TEST(FloorPlan, EveryStoryZoneIsReachableFromEachStatesSpawnPoint) {
    registerAllComponents();
    SceneManager scenes;
    std::string error;
    ASSERT_TRUE(scenes.loadCatalogue(std::string(MC_SOURCE_ROOT) + "/content/scenes/catalogue.json", error)) << error;
    int checked = 0;
    for (const auto& [name, file] : scenes.catalogue()) {
        if (statesPlayedIn(name).empty()) continue;
        ASSERT_TRUE(std::filesystem::exists(file)) << name << ": no file " << file;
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
    EXPECT_NEAR(all.spawns[0].position.z, storySpawnPoint(2, "PositionSehir1")->position.z, 1e-3);
    EXPECT_EQ(all.spawns[2].state, 20);
    EXPECT_FALSE(all.navTriangles.empty());
    int ambushZones = 0;
    for (const PlanZone& z : all.zones) ambushZones += z.tag.size() == 2 && z.tag[0] == 'Z';
    EXPECT_EQ(ambushZones, 5);
    EXPECT_GT(expectListedMutantsOnPlan(*scene, all), 0);

    // In state 6 the officer's zone is gone.
    auto state6 = loadShipped("2Sehir1");
    PlanContent six = readPlan(*state6, "2Sehir1", 6);
    ASSERT_EQ(six.spawns.size(), 1u);
    for (const PlanZone& z : six.zones)
        if (z.tag == "DoorC") {
            EXPECT_FALSE(z.active) << z.path;
        }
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
            if (z.tag == "Door7") {
                EXPECT_EQ(z.active, state == 11) << z.path;
            }
    }
}

// The school's upper floor starts where the scene puts the player (state 23); the basement has the
// scene's own start in state 25 and the story table's point in 26, where the reunion's zone is gone.
TEST(FloorPlan, ReadsTheSchoolUpperFloorAndBasementByState) {
    auto upper = loadShipped("13SchoolUstKat");
    ASSERT_TRUE(upper);
    PlanContent up = readPlan(*upper, "13SchoolUstKat", 23);
    ASSERT_EQ(up.spawns.size(), 1u);
    EXPECT_NEAR(up.spawns[0].position.y, 34.0f, 1e-3);
    for (const char* tag : {"Door1", "Door2", "Door3", "Door4", "Door5", "Door6", "Door7", "Door8"})
        EXPECT_EQ(std::count_if(up.zones.begin(), up.zones.end(), [&](const PlanZone& z) { return z.tag == tag; }), 1)
            << tag;

    auto basement = loadShipped("14SchoolBodrum");
    ASSERT_TRUE(basement);
    PlanContent both = readPlan(*basement, "14SchoolBodrum", 0);
    ASSERT_EQ(both.spawns.size(), 2u);
    EXPECT_EQ(both.spawns[0].state, 25);
    EXPECT_EQ(both.spawns[1].state, 26);
    EXPECT_NEAR(both.spawns[1].position.z, -106.5f, 1e-3);
    EXPECT_GT(distance(both.spawns[0].position, both.spawns[1].position), 20.0f) << "state 25 starts at the stairs";
    auto again = loadShipped("14SchoolBodrum");
    PlanContent six = readPlan(*again, "14SchoolBodrum", 26);
    for (const PlanZone& z : six.zones)
        if (z.tag == "Door6") {
            EXPECT_FALSE(z.active) << z.path;
        }
}

// The sewer keeps what its story needs in each state: the five things to use, the twelve lighting
// zones, the twenty-four mutants of the lighting script and the pair that waits from the start,
// and its three spawns; in state 13 the player starts in T3 by the hospital door.
TEST(FloorPlan, ReadsTheSewersZonesSpawnsAndMutantsPerState) {
    auto scene = loadShipped("6Sewer");
    ASSERT_TRUE(scene);
    PlanContent all = readPlan(*scene, "6Sewer", 0);
    ASSERT_EQ(all.spawns.size(), 3u);  // states 8, 13 and 18
    EXPECT_EQ(all.spawns[1].state, 13);
    EXPECT_NEAR(all.spawns[1].position.x, storySpawnPoint(13, "PositionSewer")->position.x, 1e-3);
    std::map<std::string, int> tags;
    for (const PlanZone& z : all.zones) ++tags[z.tag];
    for (const char* use : {"Door1", "DoorC", "DoorO", "Door2", "Door9"}) EXPECT_EQ(tags[use], 1) << use;
    int lighting = 0;
    for (const auto& [tag, n] : tags) lighting += (tag.rfind("Light", 0) == 0 || tag == "Lilght11") ? n : 0;
    EXPECT_EQ(lighting, 12);
    EXPECT_GE(tags["water"], 4) << "the tunnels wade";
    EXPECT_GT(expectListedMutantsOnPlan(*scene, all), 0);
    EXPECT_FALSE(all.navTriangles.empty());
}

// The school entrance is played from three spawns (22 where the scene starts the player, 24 and 27
// at the story table's points) and the corridor from its own start; in each state no mutant that
// stands in the scene then is within sight (30 m) of the player's spawn, so none comes at the
// player before play begins.
TEST(FloorPlan, TheSchoolsSpawnsAreReachableEverywhereAndOutOfTheWaitingMutantsSight) {
    const char* entrance = "12SchoolGiris 1";
    auto scene = loadShipped(entrance);
    ASSERT_TRUE(scene);
    PlanContent all = readPlan(*scene, entrance, 0);
    ASSERT_EQ(all.spawns.size(), 3u);
    // State 22 starts where the scene puts the player; 24 and 27 at the story table's points.
    const std::pair<int, Vec3> spawns[] = {{22, {108.0f, 23.35f, -144.5f}},
                                           {24, storySpawnPoint(24, "LevelSchoolGiris")->position},
                                           {27, storySpawnPoint(27, "LevelSchoolGiris")->position}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(all.spawns[i].state, spawns[i].first);
        EXPECT_LT((all.spawns[i].position - spawns[i].second).length(), 0.01f) << spawns[i].first;
    }
    for (const char* name : {entrance, "11SchollCorridor"}) {
        for (int state : statesPlayedIn(name)) {
            auto inState = loadShipped(name);
            ASSERT_TRUE(inState);
            PlanContent plan = readPlan(*inState, name, state);
            ASSERT_EQ(plan.spawns.size(), 1u);
            int waiting = 0;
            for (const auto& [at, active] : plan.mutants) {
                if (!active) continue;
                ++waiting;
                EXPECT_GT((at - plan.spawns[0].position).length(), 30.0f) << name << " state " << state;
            }
            if (std::string(name) == entrance) {
                EXPECT_EQ(waiting, 2) << state;
            }
        }
        auto built = loadShipped(name);
        EXPECT_TRUE(checkReachability(*built, name).empty()) << name;
    }
}

// The hospital's two scenes: a spawn for each of their states, and in state 17 the key's zone is
// gone with the key while the stairs door and the exit stay.
TEST(FloorPlan, ReadsTheHospitalsFloorsPerState) {
    int spawns = 0;
    for (const StorySpawnPoint& point : storySpawnPoints()) {
        const std::string name = point.scene;
        if (name != "9Hastahane 1" && name != "10HastahaneUstKAT 1") continue;
        ++spawns;
        const struct {
            const char* scene;
            int state;
            Vec3 spawn;
        } c{point.scene, point.state, point.position};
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
    EXPECT_EQ(spawns, 4) << "states 14 and 17 below, 15 and 16 upstairs";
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
