// The apartment block's scripts on the block as shipped and on small scenes that show one fault
// each: where each story state puts the player, the start script's two shortcuts kept out of
// reach, a mutant's body not taken for the exit, and messages cleared by the first clearing.
#include <cmath>

#include "engine/ui/ui_components.h"
#include "game/core/StatesControl.h"
#include "game/levels/apartment/LevelApartment.h"
#include "game/levels/apartment/LevelApertmentControl.h"
#include "game/levels/story_catalogue.h"
#include "support/world_fixture.h"

namespace mc::test {
namespace {

struct ShippedBlock : WorldFixture {
    void enter(int storyState) {
        useGameContent();
        store->setInt("sn", storyState);
        ASSERT_TRUE(runtime->scenes().loadNow("3Apartment")) << runtime->scenes().lastError();
        frames(20);
    }
    GameObject& body() { return *scene().find("Rig/Player/Body"); }
};

TEST_F(ShippedBlock, EachStatePutsThePlayerAtItsSpawnAndKeepsTheShortcutsHidden) {
    struct Case {
        int state;
        Vec3 position;
        bool faces;  // the row gives a facing of 0 degrees
    };
    // In state 5 the spawn component's point wins over the start script's.
    for (const Case& c : {Case{3, storySpawnPoint(3, "LevelApartment")->position, false},
                          Case{5, storySpawnPoint(5, "PositionApertment")->position, true}}) {
        SCOPED_TRACE(c.state);
        enter(c.state);
        Vec3 at = body().transform.position();
        EXPECT_NEAR(at.x, c.position.x, 0.05f);
        EXPECT_NEAR(at.y, c.position.y, 0.1f);
        EXPECT_NEAR(at.z, c.position.z, 0.05f);
        if (c.faces) {
            Vec3 ahead = body().transform.forward();
            EXPECT_NEAR(ahead.z, 1.0f, 1e-3) << "facing 0 degrees looks up the lower flight";
        }
        auto& start = component<LevelApartment>("AptScripts");
        // Set for the state, as the start script does, inside a group the player never sees.
        EXPECT_EQ(start.Hand3->activeSelf(), c.state == 3);
        EXPECT_EQ(start.Hand5->activeSelf(), c.state == 5);
        EXPECT_FALSE(start.Hand3->activeInHierarchy());
        EXPECT_FALSE(start.Hand5->activeInHierarchy());
    }
}

// The block's level script on a bare body: the exit's zone, a hand for it, the two labels.
struct BlockScript : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        store->setInt("sn", 3);
        load("Block", R"({"objects": [
          {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
          {"name": "Systems", "components": [{"type": "StatesControl"}, {"type": "DilNumber"}]},
          {"name": "Message", "components": [{"type": "Text"}, {"type": "Image"}]},
          {"name": "Caption", "components": [{"type": "Text", "text": "FLAT 1"}, {"type": "Image"}]},
          {"name": "ExitHand", "active": false},
          {"name": "Body", "tag": "Player", "position": [0, 0, 0], "components": [{"type": "CharacterController"},
            {"type": "LevelApertmentControl", "ExitDoorHand": "ExitHand", "Sublitle": "Message", "SublitleImage": "Message",
             "ActionText": "Caption", "ActionImage": "Caption", "scs": "Systems", "DNS": "Systems"}]},
          {"prefab": "mutant", "name": "Mutant", "position": [20, 0, 0], "overrides": {".": {"Zombie": {"gorusmesafesi": 1}}}},
          {"name": "Exit", "tag": "Finish", "position": [-20, 1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]}]})");
        frames(2);
    }
    LevelApertmentControl& level() { return component<LevelApertmentControl>("Body"); }
    std::string message() { return component<Text>("Message").text; }
};

TEST_F(BlockScript, AMutantTouchingThePlayerIsNotTheExit) {
    scene().find("Mutant")->transform.setPosition({0.3f, 0, 0});
    frames(3);
    EXPECT_FALSE(scene().find("ExitHand")->activeSelf()) << "the mutant's body carries the exit's tag";
    scene().find("Mutant")->transform.setPosition({20, 0, 0});
    scene().find("Exit")->transform.setPosition({0, 1, 0});
    frames(3);
    EXPECT_TRUE(scene().find("ExitHand")->activeSelf());
}

TEST_F(BlockScript, ASecondMessageIsClearedWithTheFirstAndTheCaptionToo) {
    level().LockedDoorVoid();
    EXPECT_EQ(message(), "Locked");
    for (int i = 0; i < 120; ++i) frames(1);  // 2 s
    level().ExitDoorVoid();
    EXPECT_EQ(message(), "Before I leave the apartment, I have to find the police and keycard A3");
    for (int i = 0; i < 126; ++i) frames(1);  // 4.1 s after the first
    EXPECT_EQ(message(), "") << "the first message's clearing empties whatever the label holds";
    EXPECT_EQ(component<Text>("Caption").text, "");
    EXPECT_EQ(component<StatesControl>("Systems").StateNumber, 3) << "the refused exit changes no state";
}

TEST_F(BlockScript, FittingTheLeverFirstNeedsItAndChangesNothing) {
    level().Statebasement();
    EXPECT_EQ(message(), "I think I need a lever");
    EXPECT_FALSE(level().State4Bool);
    level().State4Void();
    EXPECT_EQ(message(), "It's locked, I have to find a way to open the door.");
    level().LevelBasementBool = true;
    level().Statebasement();
    EXPECT_TRUE(level().State4Bool);
}

}  // namespace
}  // namespace mc::test
