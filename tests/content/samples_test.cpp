// The commented samples of content/samples are documentation: each must load as it stands, so
// that what it teaches stays true as the loader and the components change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/content/scene_file.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/scene_render.h"

namespace mc {
namespace {

const std::string kContent = std::string(MC_SOURCE_ROOT) + "/content";

std::vector<std::filesystem::path> sampleFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/samples"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    return files;
}

TEST(ContentSamples, EverySampleLoads) {
    registerAllComponents();
    std::vector<std::filesystem::path> files = sampleFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        std::string error;
        std::unique_ptr<Scene> scene =
            loadSceneFile(file.stem().string(), file.string(), ContentPaths{kContent + "/prefabs"}, error);
        EXPECT_TRUE(scene) << file.filename() << ": " << error;
    }
}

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
