#pragma once
// A running game whose scenes take the shipped prefabs (the mutant, the level kit) and move on
// physics and navigation: for tests of what happens between mutants, zones and the player.
#include <string>

#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "support/game_fixture.h"

namespace mc::test {

class WorldFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime->scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{std::string(MC_SOURCE_ROOT) + "/content/prefabs"});
        });
        runtime->addSystem(physicsSystem);
        runtime->addSystem(navSystem);
    }

    PhysicsSystem physicsSystem;
    NavSystem navSystem;
};

}  // namespace mc::test
