/*
 * Runs whole scenes without a window for tests of the component layer. SetUp registers the
 * component types and builds a runtime with the physics system; a test then loads scene text,
 * advances frames and reads objects or the trigger log. The log is shared by all instances, so it
 * is emptied before each test.
 */
#pragma once
// A running scene with the physics system, built from scene-file text through the real loader,
// and two small components that the component-layer tests share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/scene_file.h"
#include "engine/core/app_services.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "engine/store/pref_store.h"
#include "tests/support/scene_text.h"

namespace mc::test {

// Writes "enter:Other", "stay:Other", "exit:Other" into `log` (shared by the whole scene).
class TriggerLog : public Component {
    MC_COMPONENT(TriggerLog)
public:
    static inline std::vector<std::string> log;
    // The owner's name comes first and the other object's second, so a pair with a log on both
    // sides writes two lines.
    void onTriggerEnter(const Contact& c) override { log.push_back(gameObject().name + " enter:" + c.object->name); }
    void onTriggerStay(const Contact& c) override { log.push_back(gameObject().name + " stay:" + c.object->name); }
    void onTriggerExit(const Contact& c) override { log.push_back(gameObject().name + " exit:" + c.object->name); }
};
inline void TriggerLog::describe(Schema<TriggerLog>&) {}

// Walks its CharacterController at `velocity` every frame, pressed down as a player body is.
class Walker : public Component {
    MC_COMPONENT(Walker)
public:
    Vec3 velocity;
    void update() override {
        // Without a controller on the object this does nothing. Move takes a displacement, hence
        // the deltaTime; the 2 m/s pull is about 0.033 m in a 1/60 s frame.
        if (auto* cc = gameObject().getComponent<CharacterController>())
            cc->Move(velocity * Time::deltaTime + Vec3{0.0f, -2.0f * Time::deltaTime, 0.0f});
    }
};
// Lets scene text set the velocity for each object.
inline void Walker::describe(Schema<Walker>& s) { s.field("velocity", &Walker::velocity); }

class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override {
        registerPhysicsComponents();
        Registry::instance().add<TriggerLog>();
        Registry::instance().add<Walker>();
        TriggerLog::log.clear();
        store = makeMemoryPrefStore();
        runtime = std::make_unique<Runtime>(*store, app, true);
        runtime->scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{});
        });
        runtime->addSystem(physicsSystem);
    }
    // Ends the runtime while the other members are still alive; sceneText, declared after it,
    // would otherwise be destroyed first.
    void TearDown() override { runtime.reset(); }

    Scene& load(const std::string& text) {
        // The counter gives each scene loaded in a test its own name: Scene1, Scene2.
        return sceneText.load(runtime->scenes(), "Scene" + std::to_string(++files), text);
    }
    void frames(int n = 1) {
        // A fixed step keeps results independent of the real clock; 60 frames are one second.
        for (int i = 0; i < n; ++i) runtime->frame(1.0f / 60.0f);
    }
    GameObject& object(const std::string& path) {
        GameObject* o = runtime->scenes().current()->find(path);
        EXPECT_TRUE(o) << path;
        return *o;
    }

    HeadlessAppServices app;
    std::unique_ptr<PrefStore> store;
    PhysicsSystem physicsSystem;
    std::unique_ptr<Runtime> runtime;
    SceneText sceneText{"physics_scene"};
    int files = 0;
};

}  // namespace mc::test
