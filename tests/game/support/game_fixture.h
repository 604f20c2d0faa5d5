#pragma once
// A running game on a memory store, for tests of the game's components: scenes are written in
// the test as scene-file text and loaded through the real loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/game_app.h"
#include "engine/content/scene_file.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/store/pref_store.h"

namespace mc::test {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        registerAllComponents();
        store = makeMemoryPrefStore();
        runtime = std::make_unique<Runtime>(*store, app, true);
        dir = std::filesystem::temp_directory_path() / ("mc_game_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        runtime->scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{});
        });
        storeSystem = std::make_unique<StoreSystem>(*store);
        runtime->addSystem(*storeSystem);
    }
    void TearDown() override {
        runtime.reset();
        std::filesystem::remove_all(dir);
    }

    // Adds a scene under `name` and loads it at once; the scene has not run a frame yet.
    Scene& load(const std::string& name, const std::string& text) {
        std::string file = (dir / (std::to_string(++files) + ".json")).string();
        std::ofstream(file) << text;
        runtime->scenes().addToCatalogue(name, file);
        EXPECT_TRUE(runtime->scenes().loadNow(name)) << runtime->scenes().lastError();
        return *runtime->scenes().current();
    }
    // A catalogue entry whose scene only has to exist (the target of a load).
    void addEmptyScene(const std::string& name) {
        std::string file = (dir / (std::to_string(++files) + ".json")).string();
        std::ofstream(file) << R"({"objects": [{"name": "Empty"}]})";
        runtime->scenes().addToCatalogue(name, file);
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
    std::filesystem::path dir;
    int files = 0;
};

}  // namespace mc::test
