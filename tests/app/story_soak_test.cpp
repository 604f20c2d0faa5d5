// The story run twice in one process: whatever the first left behind in the process (the frame's
// input, mouse capture, time, chance, sounds, stored values) must not change the second, which
// ends in the same state with as many objects, routines, bodies, agents and sounds. Under the
// sanitizers the run also shows no leak over a whole story.
#include <gtest/gtest.h>

#include <string>

#include "app/recorded_session.h"
#include "app/script.h"
#include "app/script_steps.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "tests/support/content_game.h"

namespace mc {
namespace {

struct End {
    std::string state;
    size_t objects = 0, routines = 0;
    int bodies = 0, agents = 0, sounds = 0;
};

End playStory(const ScriptParse& story) {
    End end;
    GameApp game;
    std::string error;
    GameOptions options = contentGameOptions("0Menu");
    EXPECT_TRUE(game.init(options, error) && game.loadFirstScene(error)) << error;
    ScriptDriver driver(game);
    addGameSteps(driver, game);
    std::string message;
    EXPECT_EQ(driver.run(story.steps, message), 0) << message;
    Scene& scene = *game.runtime().scenes().current();
    end.state = describePlayState(game);
    end.objects = scene.objectCount();
    end.routines = scene.routineCount();
    end.bodies = PhysicsSystem::active() ? PhysicsSystem::active()->colliderEntryCount() : -1;
    NavSystem* nav = NavSystem::active();
    end.agents = nav && nav->crowd() ? nav->crowd()->agentCount() : -1;
    end.sounds = game.audio().activeVoiceCount();
    return end;
}

TEST(StorySoak, ASecondStoryRunInTheSameProcessEndsAsTheFirst) {
    log::Capture quiet;
    ScriptParse story;
    ASSERT_TRUE(loadScriptFile(std::string(MC_SOURCE_ROOT) + "/tests/story/story.play", story)) << story.error;
    End first = playStory(story);
    End second = playStory(story);
    EXPECT_EQ(second.state, first.state);
    EXPECT_EQ(second.objects, first.objects);
    EXPECT_EQ(second.routines, first.routines);
    EXPECT_EQ(second.bodies, first.bodies);
    EXPECT_EQ(second.agents, first.agents);
    EXPECT_EQ(second.sounds, first.sounds);
    EXPECT_GT(first.objects, 0u);
    EXPECT_GT(first.bodies, 0);
}

}  // namespace
}  // namespace mc
