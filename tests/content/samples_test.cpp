// The commented samples of content/samples are documentation. That each loads as it stands is the
// content check's (`mutantcity --check`, the CTest content.check); here, that what one teaches holds.
#include <gtest/gtest.h>

#include <string>

#include "app/game_app.h"
#include "engine/content/scene_file.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/scene_render.h"

namespace mc {
namespace {

const std::string kContent = std::string(MC_SOURCE_ROOT) + "/content";

TEST(ContentSamples, PrefabCopiesTakeTheirOwnOverrides) {
    registerAllComponents();
    std::string error;
    std::unique_ptr<Scene> scene = loadSceneFile("prefab_overrides", kContent + "/samples/prefab_overrides.json",
                                                 ContentPaths{kContent + "/prefabs"}, error);
    ASSERT_TRUE(scene) << error;
    GameObject* hall = scene->find("MedkitHall/Glow/Light");
    GameObject* cellar = scene->find("MedkitCellar/Glow/Light");
    ASSERT_TRUE(hall && cellar);
    EXPECT_FLOAT_EQ(hall->getComponent<LightSource>()->intensity, 0.8f);
    EXPECT_FLOAT_EQ(cellar->getComponent<LightSource>()->intensity, 0.4f);
    GameObject* sleeping = scene->find("SleepingMutant");
    ASSERT_TRUE(sleeping);
    EXPECT_FALSE(sleeping->activeSelf());
}

}  // namespace
}  // namespace mc
