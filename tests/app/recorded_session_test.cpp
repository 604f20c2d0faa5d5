// A session recorded in one run replays in another to the same state; one whose input was
// changed names the first kept check that no longer agrees.
#include "app/recorded_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script.h"
#include "app/script_steps.h"
#include "engine/core/log.h"
#include "tests/support/content_game.h"

namespace mc {
namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Plays a journal in a new game set up from it. The status is 0 when the states agree, 1 when one
// differs and 2 when the journal is refused. EXPECT is used throughout because ASSERT cannot be
// used in a function that returns a value.
ReplayResult replay(const Journal& journal, bool checkEvery) {
    GameOptions options = contentGameOptions("");
    std::string error;
    EXPECT_TRUE(replayOptions(journal, options, error)) << error;
    GameApp game;
    EXPECT_TRUE(game.init(options, error)) << error;
    // Set before the first scene loads, so that the scene already starts in the recorded view
    // size.
    useRecordedView(game, journal.start.viewportWidth, journal.start.viewportHeight);
    EXPECT_TRUE(game.loadFirstScene(error)) << error;
    return replaySession(game, journal, checkEvery, [&game](float s) { game.frame(s); });
}

// Records a fresh session before each test and reads it back, so each test may alter its own copy
// of the journal.
class RecordedSession : public ::testing::Test {
protected:
    void SetUp() override {
        path = (std::filesystem::temp_directory_path() / ("mc_session_" + std::to_string(::getpid()))).string();
        // A fight: the arena's LMG against its left group, from the kept session's own script.
        ScriptParse script;
        ASSERT_TRUE(loadScriptFile(std::string(MC_SOURCE_ROOT) + "/tests/sessions/fight.play", script)) << script.error;
        SessionRecorder recorder;
        GameApp game;
        std::string error;
        GameOptions options = contentGameOptions("CombatArena");
        std::string adError;
        ASSERT_EQ(readAdOption(options.ads, "--ad-load-delay", "0.5", adError), 2) << adError;
        ASSERT_TRUE(game.init(options, error)) << error;
        // Recording starts after init but before the first scene. The ad option is passed again as
        // text, to be kept in the file for the replay; it has to match the value applied above.
        ASSERT_TRUE(recorder.start(game, path, {"--ad-load-delay 0.5"}, error)) << error;
        ASSERT_TRUE(game.loadFirstScene(error)) << error;
        ScriptDriver driver(game);
        addGameSteps(driver, game);
        driver.inputOnly = true;
        std::string message;
        ASSERT_EQ(driver.run(script.steps, message), 0) << message;
        // Must come before the file is read back: a journal without an end state is refused on
        // replay.
        recorder.finish();
        ASSERT_TRUE(readJournal(path, journal, error)) << error;
    }
    void TearDown() override { std::filesystem::remove(path); }

    log::Capture quiet;
    std::string path;
    Journal journal;
};

TEST_F(RecordedSession, ReplaysToEveryKeptStateInTheSameProcess) {
    EXPECT_EQ(journal.start.seed, Random::kDefaultSeed);
    EXPECT_EQ(journal.start.firstScene, "CombatArena");
    ASSERT_TRUE(journal.ended);
    EXPECT_NE(journal.end.state.find("kills=10"), std::string::npos) << journal.end.state;
    // Guards against an empty success, since a replay with hardly any checks would agree too
    // easily.
    ASSERT_GE(journal.checks.size(), 10u);
    ReplayResult r = replay(journal, true);
    EXPECT_EQ(r.status, 0) << r.message;
    EXPECT_EQ(r.framesPlayed, static_cast<long long>(journal.frames.size()));
    // Replaying writes the same file again: the recording is the run, not one of many.
    EXPECT_NE(fileText(path).find("option --ad-load-delay 0.5\n"), std::string::npos);
}

TEST_F(RecordedSession, AChangedInputNamesTheFirstCheckThatDiffers) {
    // The first burst of fire never started: from the next check on the mutants' health differs.
    Journal changed = journal;
    long long fired = 0;
    for (JournalFrame& f : changed.frames) {
        // A finger put down right of x = 1000 is taken to be on the fire button. Only the first
        // such event is erased; the rest of the input stays as recorded.
        auto burst = std::find_if(f.events.begin(), f.events.end(), [](const InputEvent& e) {
            return e.type == InputEventType::FingerDown && e.position.x > 1000.0f;
        });
        if (burst == f.events.end()) continue;
        f.events.erase(burst);
        fired = f.frame;
        break;
    }
    ASSERT_GT(fired, 0) << "no fire button press in the recording";
    long long firstCheck = 0;
    // Finds the first check at or after the erased press. With checks at frames 60, 120 and 180
    // and a press in frame 130, that is 180.
    for (const JournalCheck& c : changed.checks)
        if (c.frame >= fired) {
            firstCheck = c.frame;
            break;
        }
    ReplayResult checked = replay(changed, true);
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.message.rfind("frame " + std::to_string(firstCheck) + " differs (check): ", 0), 0u)
        << checked.message;
    // Without the checks along the way the difference still shows, but only in the end state.
    ReplayResult endOnly = replay(changed, false);
    EXPECT_EQ(endOnly.status, 1);
    EXPECT_NE(endOnly.message.find("differs (end state)"), std::string::npos) << endOnly.message;
}

TEST_F(RecordedSession, AnotherSeedIsAnotherFight) {
    Journal reseeded = journal;
    // The input stays the same and only the seed changes, which shows that the fight depends on it
    // and that the journal must keep it.
    reseeded.start.seed = Random::kDefaultSeed + 1;
    ReplayResult r = replay(reseeded, true);
    EXPECT_EQ(r.status, 1) << r.message;
}

TEST_F(RecordedSession, ASessionCutShortIsRefused) {
    Journal cut = journal;
    // Clearing the flag and keeping 100 frames imitates a recording that never reached finish. The
    // result is a refusal, status 2, and not a difference, status 1.
    cut.ended = false;
    cut.frames.resize(100);
    ReplayResult r = replay(cut, false);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.message.find("no end state"), std::string::npos) << r.message;
}

}  // namespace
}  // namespace mc
