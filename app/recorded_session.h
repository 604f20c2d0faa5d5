#pragma once
// Recording a session and playing it back (--record FILE, --replay FILE): every frame's input
// and time step go into the session's journal, with the seed, the first scene, the view size and
// the whole store it started from, so a replay on any machine plays the same game. The journal
// also keeps the state of play every 60 frames and at the end; a replay ends in the same state
// or names the frame at which it first went another way.
#include <functional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/input/input_journal.h"

namespace mc {

// What a replay is checked against, one line: scene, story state, kills, the player's health and
// position, where the view looks, the mutants alive and their health, game time, and a digest
// of every stored value.
std::string describePlayState(GameApp& game);

// The first field of two play states that differs ("health 82 / 64"), or "" when they agree.
std::string firstDifference(const std::string& recorded, const std::string& replayed);

class SessionRecorder : public EngineSystem {
public:
    static constexpr long long kCheckEveryFrames = 60;

    // After GameApp::init and before the first scene: the store is as the session starts from it.
    // `options` are the command-line words that change play (the ad stand-in's), kept verbatim.
    bool start(GameApp& game, const std::string& path, const std::vector<std::string>& options, std::string& error);
    // Writes the end state; the session is complete from here.
    void finish();
    void endFrame(Scene&) override;

private:
    GameApp* game_ = nullptr;
    JournalWriter writer_;
};

// What a run records or replays, from the command line.
struct SessionFiles {
    std::string record, replay;
    bool replayCheck = false;                  // compare every kept check, not only the end state
    std::vector<std::string> recordedOptions;  // the options that change play, as given
};

// Options a replay's run starts with: the recorded seed, first scene, store (in memory: a replay
// never touches the player's data) and ad settings. False with a message on a bad option.
bool replayOptions(const Journal& journal, GameOptions& options, std::string& error);

// Reads a recording and fills the options its replay starts with.
bool prepareReplay(const std::string& path, Journal& journal, GameOptions& options, std::string& error);
// The view a replay lays its screen out in: the recorded one, whatever the window's size, so a
// tap lands where it landed (after GameApp::init, before the first scene).
void useRecordedView(GameApp& game, int width, int height);

struct ReplayResult {
    int status = 0;  // 0 the same end state, 1 a difference, 2 the session could not be played
    std::string message;
    long long framesPlayed = 0;
    double gameSeconds = 0.0;
};

// Plays every recorded frame: its events through GameApp::takeInput, then `runFrame(seconds)`
// (the window draws; headless runs call GameApp::frame). With `checkEvery`, each kept check is
// compared too, so a difference is found within 60 frames of where it began.
ReplayResult replaySession(GameApp& game, const Journal& journal, bool checkEvery,
                           const std::function<void(float seconds)>& runFrame);

}  // namespace mc
