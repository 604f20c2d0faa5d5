// The level-script base on a level of its own: fields under the level's spellings, a clearing
// sequence that empties both labels, the spawn component found on its object, and a story row
// that only its own script may take.
#include "game/levels/level_script.h"

#include "engine/core/log.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

const Message kLocked{"It's locked"};

// The handlers only forward to helpers of the base, which lets a test trigger each of them by a
// plain call, as a button would.
class StrayLevel : public LevelScript {
    MC_COMPONENT(StrayLevel)
public:
    void LockedVoid() { refuse(kLocked); }
    void StreetVoid() { caption("ATHENS"); }
    void LeaveHouseVoid() { leaveStory(Visit::House); }  // the house's row, not this script's
    void SpawnOffVoid() { switchSpawnOff(); }

protected:
    // The level supplies the sequence and its delay; the base decides when to run it. The timing
    // test below depends on these four seconds.
    Routine clearing() override { return clearMessageAndCaptionAfter(4.0f); }
};
void StrayLevel::describe(Schema<StrayLevel>& s) {
    // These strings are the keys under which the scene below writes the shared fields, so both
    // places must use the same spelling. The shown background has alpha 0.5 there and the hidden
    // one alpha 0, which the tests read back.
    describeLevel(s, {.message = "SublitleText",
                      .shown = "ActionImageColorTrue",
                      .hidden = "ActionImageColorFalse",
                      .spawn = "ps1"});
    s.handler("LockedVoid", &StrayLevel::LockedVoid)
        .handler("StreetVoid", &StrayLevel::StreetVoid)
        .handler("LeaveHouseVoid", &StrayLevel::LeaveHouseVoid)
        .handler("SpawnOffVoid", &StrayLevel::SpawnOffVoid);
}

// Has no spawn rows, so it places nobody; it exists to be found through "ps1" and switched off.
class StraySpawn : public SpawnPlacement {
    MC_COMPONENT(StraySpawn)
protected:
    std::vector<SpawnRow> rows() override { return {}; }
};
void StraySpawn::describe(Schema<StraySpawn>& s) { describeSpawnFields(s); }

struct LevelBase : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        // Both types must be registered before the load, because the scene refers to them by name.
        Registry::instance().add<StrayLevel>();
        Registry::instance().add<StraySpawn>();
        // The spawn component is not the first component of its object.
        load("Stray", R"js({"objects": [
          {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}, {"type": "AmmoPrefapScript"}]},
          {"name": "Spawn", "components": [{"type": "StatesControl"}, {"type": "StraySpawn", "PlayerTransform": "Player"}]},
          {"name": "Message", "components": [{"type": "Text"}, {"type": "Image"}]},
          {"name": "Caption", "components": [{"type": "Text"}, {"type": "Image"}]},
          {"name": "Loading", "active": false}, {"name": "LoadingText", "active": false, "components": [{"type": "Text"}]},
          {"name": "Player", "components": [{"type": "StrayLevel", "SublitleText": "Message", "SublitleImage": "Message",
             "ActionText": "Caption", "ActionImage": "Caption", "ActionImageColorTrue": [0, 0, 0, 0.5],
             "ActionImageColorFalse": [0, 0, 0, 0], "DNS": "Systems", "LoadingPanel": "Loading",
             "LoadingTextGO": "LoadingText", "scs": "Systems", "aps": "Systems", "ps1": "Spawn"}]}]})js");
        frames(1);
        // StatesControl is disabled here so that the story-row test can take "still disabled" as
        // the sign that nothing was committed.
        component<StatesControl>("Systems").setEnabled(false);
        component<AmmoPrefapScript>("Systems").setEnabled(false);
    }
    StrayLevel& level() { return component<StrayLevel>("Player"); }
    std::string text(const char* path) { return component<Text>(path).text; }
};

TEST_F(LevelBase, ARefusalAndACaptionAreClearedTogetherByTheLevelsOwnSequence) {
    level().LockedVoid();
    level().StreetVoid();
    EXPECT_EQ(text("Message"), "It's locked");
    EXPECT_EQ(text("Caption"), "ATHENS");
    EXPECT_FLOAT_EQ(component<UiImage>("Message").color.a, 0.5f);
    // Four seconds are 240 frames: 230 leave both labels standing, and 12 more reach 242, when
    // both must be empty.
    frames(60 * 4 - 10);
    EXPECT_EQ(text("Caption"), "ATHENS");
    frames(12);
    EXPECT_EQ(text("Message"), "");
    EXPECT_EQ(text("Caption"), "");
    EXPECT_FLOAT_EQ(component<UiImage>("Caption").color.a, 0.0f);
}

TEST_F(LevelBase, TheSpawnComponentIsFoundOnItsObjectAndSwitchedOff) {
    StraySpawn& spawn = component<StraySpawn>("Spawn");
    // Checked first, so that the disabled state found later can only come from the handler.
    ASSERT_TRUE(spawn.enabled());
    level().SpawnOffVoid();
    EXPECT_FALSE(spawn.enabled());
    EXPECT_TRUE(component<StatesControl>("Spawn").enabled()) << "the object's other components are left alone";
}

TEST_F(LevelBase, AScriptCannotLeaveTheStoryByAnotherScriptsRow) {
    // The capture has to exist before the call, since the refusal is recognised by its log line.
    log::Capture capture;
    level().LeaveHouseVoid();
    // Two seconds give a delayed departure time to show itself before the state and the loading
    // panel are checked.
    frames(120);
    EXPECT_EQ(component<StatesControl>("Systems").StateNumber, 1);
    EXPECT_FALSE(component<StatesControl>("Systems").enabled()) << "nothing is committed";
    EXPECT_FALSE(scene().find("Loading")->activeSelf());
    bool named = false;
    // The refusal may stand among other log lines, so one match anywhere is enough.
    for (const std::string& line : capture.lines()) named |= line.find("belongs to LevelEv") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace mc::test
