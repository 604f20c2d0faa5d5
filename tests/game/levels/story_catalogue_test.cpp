#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/core/story_scenes.h"
#include "game/levels/story_catalogue.h"

namespace mc {
namespace {

TEST(StoryCatalogue, TheChainRunsFromOneToTwentyEightThroughTheCatalogue) {
    std::ifstream in(std::string(MC_SOURCE_ROOT) + "/content/scenes/catalogue.json");
    nlohmann::json scenes = nlohmann::json::parse(in, nullptr, true, true);
    int state = 1;
    int steps = 0;
    while (const StoryTransition* t = transitionFrom(state)) {
        SCOPED_TRACE(state);
        EXPECT_EQ(t->to, state + 1) << "each transition sets the current value plus one";
        EXPECT_TRUE(scenes.contains(t->nextScene)) << t->nextScene << " is not a scene of the catalogue";
        EXPECT_STREQ(t->scene, continueSceneFor(state)) << "the transition leaves the scene the state continues in";
        if (t->to < kFinishedStoryState) EXPECT_STREQ(t->nextScene, continueSceneFor(t->to));
        state = t->to;
        ASSERT_LE(++steps, 27);
    }
    EXPECT_EQ(state, kFinishedStoryState);
    EXPECT_EQ(steps, 27);
    EXPECT_EQ(transitionFrom(28), nullptr);
}

TEST(StoryCatalogue, WaitsFollowTheTwoExceptions) {
    for (const StoryTransition& t : storyTransitions()) {
        SCOPED_TRACE(t.from);
        EXPECT_FLOAT_EQ(t.firstWaitSeconds, t.from == 1 ? 1.0f : 0.3f);
        EXPECT_FLOAT_EQ(t.secondWaitSeconds, t.from == 10 ? 1.0f : 0.3f);
    }
}

}  // namespace
}  // namespace mc
