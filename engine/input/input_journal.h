#pragma once
// A recorded session: what a run started from (seed, first scene, view size, the options that
// change play, every stored value) and, for each frame, its time step and the input events it
// took, one text line each. Checks of the game's state, every 60 frames and at the end, let a
// replay say at which frame it first went another way. Text, so a person can read and trim one.
//
//   mutantcity-session 1
//   seed 20240611
//   scene 0Menu
//   viewport 1280 720
//   option --ad-load-delay 1
//   store int 3 sn                 kind, value, key (the rest of the line)
//   frame 1 0.0166666675           the frame's number and time step in seconds
//   finger_down 1000 640 360       that frame's events, in the order they came
//   check 60 scene=1Ev state=3 ... the state after frame 60
//   end 600 scene=1Ev ...          the state the session ended in
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_state.h"
#include "engine/store/pref_store.h"

namespace mc {

struct JournalStart {
    uint32_t seed = 0;
    std::string firstScene;
    int viewportWidth = 1280, viewportHeight = 720;
    // The device in use when the run began (the HUD follows it); journals without it began on touch.
    InputDevice device = InputDevice::Touch;
    std::vector<std::string> options;  // command-line words, as the run was given them
    std::vector<PrefEntry> store;
};

struct JournalFrame {
    long long frame = 0;
    float seconds = 0.0f;
    std::vector<InputEvent> events;
};

struct JournalCheck {
    long long frame = 0;
    std::string state;
};

struct Journal {
    JournalStart start;
    std::vector<JournalFrame> frames;
    std::vector<JournalCheck> checks;  // in frame order
    bool ended = false;                // a session cut short (a crash) has frames but no end
    JournalCheck end;
};

// Writes as the session goes; each check and the end are flushed, so a session that ends in a
// crash keeps what it had.
class JournalWriter {
public:
    bool open(const std::string& path, const JournalStart& start, std::string& error);
    bool isOpen() const { return out_.is_open(); }
    void frame(const JournalFrame& f);
    void check(long long frame, const std::string& state);
    void end(long long frame, const std::string& state);

private:
    std::ofstream out_;
};

std::string formatJournal(const Journal& journal);
// Reads a whole session; on a line it does not understand, false with "FILE:LINE: why".
bool readJournal(const std::string& path, Journal& out, std::string& error);
bool parseJournal(const std::string& text, const std::string& name, Journal& out, std::string& error);

}  // namespace mc
