// The player's and the world's holds: counted, nesting, given back by their tokens however the
// taker ends, and the world's pace restored as it was last asked for.
#include "game/core/holds.h"

#include "engine/core/time.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

TEST(Holds, StayTakenUntilTheLastTokenIsGivenBackInAnyOrder) {
    Hold& hold = playerInputHold();
    ASSERT_FALSE(hold.held());
    HoldToken a = hold.take();
    HoldToken b = hold.take();
    a.release();
    EXPECT_TRUE(hold.held()) << "b still holds";
    a.release();  // a second release gives nothing back twice
    EXPECT_TRUE(hold.held());
    {
        HoldToken moved = std::move(b);
        EXPECT_FALSE(b.holding());
        HoldToken copy = moved;  // a copied component has not taken its original's hold
        EXPECT_FALSE(copy.holding());
        EXPECT_EQ(hold.count(), 1);
    }
    EXPECT_FALSE(hold.held()) << "the moved token went out of scope";
}

TEST(Holds, TheWorldResumesAtThePaceLastAskedFor) {
    Time::timeScale = 0.3f;
    {
        HoldToken video = worldHold().take();
        EXPECT_EQ(Time::timeScale, 0.0f);
        HoldToken panel = worldHold().take();
        video.release();
        EXPECT_EQ(Time::timeScale, 0.0f) << "the panel still holds the world";
    }
    EXPECT_FLOAT_EQ(Time::timeScale, 0.3f) << "the slow motion found by the first hold";
    {
        HoldToken video = worldHold().take();
        setTimeScale(1.0f);  // a handler resuming the game under the hold
        EXPECT_EQ(Time::timeScale, 0.0f);
    }
    EXPECT_EQ(Time::timeScale, 1.0f);
    setTimeScale(0.5f);
    EXPECT_EQ(Time::timeScale, 0.5f) << "no hold: at once";
    Time::timeScale = 1.0f;
}

// A hold taken inside a routine ends with the routine's owner: a conversation cut short by its
// scene unloading can never leave the next scene's player frozen.
class HoldOwner : public Component {
    MC_COMPONENT(HoldOwner)
public:
    void start() override { startRoutine(holdForAMinute()); }
    Routine holdForAMinute() {
        HoldToken still = playerInputHold().take();
        co_await wait(60.0f);
    }
};
void HoldOwner::describe(Schema<HoldOwner>&) {}

struct HoldsInScenes : GameFixture {};

TEST_F(HoldsInScenes, AHoldInARoutineIsGivenBackWhenItsSceneUnloads) {
    Registry::instance().add<HoldOwner>();
    addEmptyScene("Next");
    load("Talk", R"({"objects": [{"name": "Owner", "components": [{"type": "HoldOwner"}]}]})");
    frames(2);
    EXPECT_TRUE(playerInputHeld());
    ASSERT_TRUE(runtime->scenes().loadAsync("Next"));
    frames(3);
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_FALSE(playerInputHeld());
}

}  // namespace
}  // namespace mc::test
