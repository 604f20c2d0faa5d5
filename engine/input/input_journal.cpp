/*
 * Writes a recorded run as lines of text and reads it back into a Journal. JournalWriter streams a
 * run as it happens: open writes the header, frame and check append, and end closes the file.
 * formatJournal builds the same layout from a Journal in memory, sharing headerText and frameText
 * with the writer. Reading goes through readJournal to parseJournal, which works line by line,
 * checks numbering and ranges, and stops at the first bad line. Event lines are delegated to
 * formatInputEvent and parseInputEvent.
 */
#include "engine/input/input_journal.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace mc {
namespace {

// parseJournal compares the first line with this text as a whole, so changing it shuts out
// existing recordings.
constexpr const char* kMagic = "mutantcity-session 1";

// %.9g: every float comes back bit for bit, so a replay steps with the very same time steps.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// The key goes last because it may contain spaces: "store int 5 high score" is read as the value 5
// and the key "high score".
std::string storeLine(const PrefEntry& e) {
    if (e.value.kind == PrefKind::Float) return "store float " + num(e.value.asFloat()) + " " + e.key;
    return "store int " + std::to_string(e.value.asInt()) + " " + e.key;
}

// One entry per line, so the scene name, options and keys must not contain line breaks. Touch gets
// no device line; the parser then leaves the device at JournalStart's default.
std::string headerText(const JournalStart& s) {
    std::string out = std::string(kMagic) + "\n";
    out += "seed " + std::to_string(s.seed) + "\n";
    out += "scene " + s.firstScene + "\n";
    out += "viewport " + std::to_string(s.viewportWidth) + " " + std::to_string(s.viewportHeight) + "\n";
    if (s.device != InputDevice::Touch)
        out += std::string("device ") + (s.device == InputDevice::Gamepad ? "gamepad" : "keyboard") + "\n";
    for (const std::string& o : s.options) out += "option " + o + "\n";
    for (const PrefEntry& e : s.store) out += storeLine(e) + "\n";
    return out;
}

// Events carry no frame number of their own. They belong to the frame line above them, and their
// order is kept.
std::string frameText(const JournalFrame& f) {
    std::string out = "frame " + std::to_string(f.frame) + " " + num(f.seconds) + "\n";
    for (const InputEvent& e : f.events) out += formatInputEvent(e) + "\n";
    return out;
}

// Accepts a whole decimal number within low..high, both included. Anything over 19 characters is
// refused before conversion; INT64_MAX itself has 19 digits. `out` may be changed even when the
// result is false.
bool wholeNumber(const std::string& s, long long low, long long high, long long& out) {
    if (s.empty() || s.size() > 19) return false;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return end == s.c_str() + s.size() && out >= low && out <= high;
}

// Everything must be consumed. As split leaves the remainder of a line in one piece, this also
// refuses extra words: "frame 3 0.02 x" hands over "0.02 x", which fails.
bool realNumber(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

// The first word and the rest of the line after one space.
void split(const std::string& line, std::string& word, std::string& rest) {
    // Without a space, find gives npos: `word` is then the whole line and `rest` is empty. "frame
    // 3 0.02" gives "frame" and "3 0.02", ready to be split again.
    size_t space = line.find(' ');
    word = line.substr(0, space);
    rest = space == std::string::npos ? "" : line.substr(space + 1);
}

}  // namespace

bool JournalWriter::open(const std::string& path, const JournalStart& start, std::string& error) {
    // An existing file at this path is emptied.
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + path;
        return false;
    }
    out_ << headerText(start);
    // Pushes the header out at once, so a run that stops abruptly still leaves its starting
    // conditions in the file.
    out_.flush();
    return true;
}

// Does nothing unless a recording is open. There is no flush here, so frames may sit in the
// stream's buffer until the next check or end.
void JournalWriter::frame(const JournalFrame& f) {
    if (out_.is_open()) out_ << frameText(f);
}

void JournalWriter::check(long long frame, const std::string& state) {
    if (!out_.is_open()) return;
    out_ << "check " << frame << " " << state << "\n";
    // Hands over all frames written so far, so a crash later in the run loses at most what came
    // after the last check.
    out_.flush();
}

void JournalWriter::end(long long frame, const std::string& state) {
    if (!out_.is_open()) return;
    out_ << "end " << frame << " " << state << "\n";
    // Closing writes out what is left and makes later calls to frame, check and end do nothing.
    out_.close();
}

std::string formatJournal(const Journal& j) {
    std::string out = headerText(j.start);
    size_t check = 0;
    for (const JournalFrame& f : j.frames) {
        out += frameText(f);
        // `check` only moves forward, so j.checks must be sorted by frame. A check for frame 2 is
        // passed over at frame 1 and written after frame 2's events, where the parser expects it.
        for (; check < j.checks.size() && j.checks[check].frame <= f.frame; ++check)
            out += "check " + std::to_string(j.checks[check].frame) + " " + j.checks[check].state + "\n";
    }
    if (j.ended) out += "end " + std::to_string(j.end.frame) + " " + j.end.state + "\n";
    return out;
}

// Fills a local Journal and moves it to `out` only on success. Header lines may come in any order
// but must precede the first frame. An end line is not required, so a recording that was cut short
// can still be read.
bool parseJournal(const std::string& text, const std::string& name, Journal& out, std::string& error) {
    Journal j;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Returns false so that each error can leave with a single return; messages read "name:line:
    // reason".
    auto fail = [&](const std::string& why) {
        error = name + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    if (!std::getline(in, line) || line != kMagic) {
        number = 1;
        return fail("not a recorded session (its first line is not \"" + std::string(kMagic) + "\")");
    }
    number = 1;
    bool inFrames = false;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF line ending in place, and it would
        // otherwise become part of the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Comes after the test for empty lines, so blank lines at the end of the file are
        // accepted.
        if (j.ended) return fail("nothing may follow the end line");
        std::string word, rest;
        split(line, word, rest);
        long long n = 0;
        if (word == "frame") {
            std::string count, seconds;
            split(rest, count, seconds);
            JournalFrame f;
            if (!wholeNumber(count, 1, INT64_MAX, n) || !realNumber(seconds, f.seconds) || f.seconds < 0.0f)
                return fail("expected 'frame NUMBER SECONDS', found '" + line + "'");
            // The first frame may carry any number from 1 up; after that, numbers rise by exactly
            // one. After frame 7 only frame 8 is accepted, so a lost or repeated frame is noticed.
            long long expected = j.frames.empty() ? n : j.frames.back().frame + 1;
            if (n != expected)
                return fail("frame " + std::to_string(n) + " follows frame " + std::to_string(expected - 1));
            f.frame = n;
            j.frames.push_back(std::move(f));
            // From here on header words have no meaning: a "seed 5" after a frame is tried as an
            // input event and refused.
            inFrames = true;
            continue;
        }
        if (word == "check" || word == "end") {
            std::string count, state;
            split(rest, count, state);
            if (!wholeNumber(count, 0, INT64_MAX, n) || state.empty())
                return fail("expected '" + word + " FRAME STATE', found '" + line + "'");
            // A check or end must name the latest frame read, or 0 if there has been none; that is
            // why 0 is allowed here but not on a frame line.
            long long last = j.frames.empty() ? 0 : j.frames.back().frame;
            if (n != last)
                return fail(word + " of frame " + std::to_string(n) + " after frame " + std::to_string(last));
            if (word == "check")
                j.checks.push_back({n, state});
            else {
                j.ended = true;
                j.end = {n, state};
            }
            continue;
        }
        if (inFrames) {
            InputEvent e;
            if (!parseInputEvent(line, e)) return fail("not an input event: '" + line + "'");
            j.frames.back().events.push_back(e);
            continue;
        }
        if (word == "seed") {
            // The upper bound makes the cast to uint32_t lossless.
            if (!wholeNumber(rest, 0, UINT32_MAX, n)) return fail("expected 'seed NUMBER', found '" + line + "'");
            j.start.seed = static_cast<uint32_t>(n);
        } else if (word == "scene") {
            if (rest.empty()) return fail("expected 'scene NAME'");
            j.start.firstScene = rest;
        } else if (word == "viewport") {
            std::string w, h;
            split(rest, w, h);
            long long width = 0, height = 0;
            if (!wholeNumber(w, 1, 65535, width) || !wholeNumber(h, 1, 65535, height))
                return fail("expected 'viewport WIDTH HEIGHT', found '" + line + "'");
            j.start.viewportWidth = static_cast<int>(width);
            j.start.viewportHeight = static_cast<int>(height);
        } else if (word == "device") {
            if (rest == "touch")
                j.start.device = InputDevice::Touch;
            else if (rest == "keyboard")
                j.start.device = InputDevice::KeyboardMouse;
            else if (rest == "gamepad")
                j.start.device = InputDevice::Gamepad;
            else
                return fail("expected 'device touch|keyboard|gamepad', found '" + line + "'");
        } else if (word == "option") {
            if (rest.empty()) return fail("expected 'option WORD'");
            // Options and stored values add up over repeated lines, whereas a repeated seed,
            // scene, viewport or device replaces the earlier one.
            j.start.options.push_back(rest);
        } else if (word == "store") {
            std::string kind, valueAndKey, value, key;
            // Two splits take the kind and the value off the front; whatever is left, spaces
            // included, is the key.
            split(rest, kind, valueAndKey);
            split(valueAndKey, value, key);
            PrefEntry e{key, {}};
            float f = 0.0f;
            if (kind == "int" && wholeNumber(value, INT32_MIN, INT32_MAX, n))
                e.value = PrefValue::ofInt(static_cast<int32_t>(n));
            else if (kind == "float" && realNumber(value, f))
                e.value = PrefValue::ofFloat(f);
            else
                return fail("expected 'store int|float VALUE KEY', found '" + line + "'");
            if (key.empty()) return fail("a stored value without a key");
            j.start.store.push_back(std::move(e));
        } else {
            return fail("unknown line '" + line + "'");
        }
    }
    // The scene is the one header entry that must be present. Others that are absent keep
    // JournalStart's defaults. The line number reported here is that of the last line read.
    if (j.start.firstScene.empty()) return fail("the session names no first scene");
    out = std::move(j);
    return true;
}

bool readJournal(const std::string& path, Journal& out, std::string& error) {
    // Binary mode gives the bytes as they are on every platform; parseJournal deals with carriage
    // returns itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the recording " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseJournal(text.str(), path, out, error);
}

}  // namespace mc
