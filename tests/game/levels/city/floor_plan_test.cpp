// Floor plans and the layout check on the story's scenes as shipped: from each story state's
// spawn point, every zone the story needs can be walked to on the navigation mesh.
#include <gtest/gtest.h>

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

TEST(FloorPlan, EveryStoryZoneIsReachableFromEachStatesSpawnPoint) {
    for (const char* name : {"1Evv"}) {
        auto scene = loadShipped(name);
        ASSERT_TRUE(scene) << name;
        std::vector<Unreachable> bad = checkReachability(*scene, name);
        for (const Unreachable& u : bad) ADD_FAILURE() << name << " state " << u.state << ": " << u.zone << ": " << u.why;
    }
}

}  // namespace
}  // namespace mc
