#pragma once
// A running game on a memory store, for tests of the game's components: scenes are written in
// the test as scene-file text and loaded through the real loader, or taken from the game's own
// content (useGameContent).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/content/scene_file.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/store/pref_store.h"
#include "tests/support/scene_text.h"

namespace mc::test {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        registerAllComponents();
        store = makeMemoryPrefStore();
        runtime = std::make_unique<Runtime>(*store, app, true);
        runtime->scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{});
        });
        storeSystem = std::make_unique<StoreSystem>(*store);
        runtime->addSystem(*storeSystem);
    }
    void TearDown() override { runtime.reset(); }

    // Adds a scene under `name` and loads it at once; the scene has not run a frame yet.
    Scene& load(const std::string& name, const std::string& text) {
        return sceneText.load(runtime->scenes(), name, text);
    }
    // A catalogue entry whose scene only has to exist (the target of a load).
    void addEmptyScene(const std::string& name) {
        runtime->scenes().addToCatalogue(name, sceneText.write(R"({"objects": [{"name": "Empty"}]})"));
    }
    // The game's scene catalogue and prefabs, as the game itself loads them.
    void useGameContent() {
        std::string content = std::string(MC_SOURCE_ROOT) + "/content";
        std::string error;
        ASSERT_TRUE(runtime->scenes().loadCatalogue(content + "/scenes/catalogue.json", error)) << error;
        runtime->scenes().setPreparer([content](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{content + "/prefabs"});
        });
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) runtime->frame(1.0f / 60.0f);
    }
    Scene& scene() { return *runtime->scenes().current(); }
    template <class T>
    T& component(const std::string& path) {
        GameObject* o = scene().find(path);
        EXPECT_TRUE(o) << path;
        T* c = o ? o->getComponent<T>() : nullptr;
        EXPECT_TRUE(c) << path << " has no " << T::kTypeName;
        return *c;
    }

    HeadlessAppServices app;
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<StoreSystem> storeSystem;
    std::unique_ptr<Runtime> runtime;
    SceneText sceneText{"game_test"};
};

}  // namespace mc::test
