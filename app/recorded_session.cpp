/*
 * Records a played session as a journal and plays one back, comparing one-line descriptions of the
 * game to find where the two runs part. While recording, a hook on the input system passes each
 * frame's events and time step to the journal writer, and endFrame adds a state check at a fixed
 * interval until finish writes the end state. For a replay, the journal's start conditions go into
 * the game options first; then replaySession feeds the frames back in order and compares
 * describePlayState's line with the recorded one, field by field.
 */
#include "app/recorded_session.h"

#include <cstdio>
#include <sstream>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/physics/physics_components.h"
#include "engine/render/scene_render.h"
#include "game/enemies/Zombie.h"
#include "game/player/window_hooks.h"

namespace mc {
namespace {

// Nine significant digits tell any two different floats apart, so the text shows even a last-bit
// difference: 0.1f prints as 0.100000001.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// FNV-1a over every stored key, kind and value: any stored value that differs shows.
std::string storeDigest(const PrefStore& store) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (const PrefEntry& e : store.entries()) {
        // The key's terminating zero is hashed too, which marks where the key ends and the kind
        // begins. The digest depends on the order of entries() as well as on their contents.
        mix(e.key.data(), e.key.size() + 1);
        mix(&e.value.kind, sizeof e.value.kind);
        mix(&e.value.bits, sizeof e.value.bits);
    }
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// Splits at whitespace, then at the first '='. A scene name with a space, "scene=Main Menu",
// becomes the field scene with value Main and a field Menu with an empty value; both lines split
// the same way, so the comparison still holds.
std::vector<std::pair<std::string, std::string>> fields(const std::string& state) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(state);
    for (std::string word; in >> word;) {
        size_t eq = word.find('=');
        out.emplace_back(word.substr(0, eq), eq == std::string::npos ? "" : word.substr(eq + 1));
    }
    return out;
}

}  // namespace

// The order of the fields matters: firstDifference reports the first that differs, so the digest
// comes last and speaks only when no named field does. A missing key reads as its default here, so
// an absent "phs" and a stored 100 look alike until the digest.
std::string describePlayState(GameApp& game) {
    Scene* scene = game.runtime().scenes().current();
    const PrefStore& store = game.store();
    std::string out = "scene=" + (scene ? scene->name() : std::string("none"));
    out += " state=" + std::to_string(store.getInt("sn", 1));
    out += " kills=" + std::to_string(store.getInt("zk", 0));
    out += " heads=" + std::to_string(store.getInt("hk", 0));
    out += " health=" + std::to_string(store.getInt("phs", 100));
    std::string position = "none", look = "none";
    int mutants = 0;
    float mutantHealth = 0.0f;
    if (scene) {
        scene->forEachObject([&](GameObject& o) {
            // "none" doubles as the mark that no position has been taken yet, so the first live
            // controller visited wins; the camera below works the same way.
            if (auto* mover = o.getComponent<CharacterController>(); mover && mover->isLive() && position == "none") {
                Vec3 p = o.transform.position();
                position = num(p.x) + "," + num(p.y) + "," + num(p.z);
            }
            if (auto* camera = o.getComponent<Camera>(); camera && camera->isLive() && look == "none") {
                Vec3 f = o.transform.forward();
                look = num(f.x) + "," + num(f.y) + "," + num(f.z);
            }
            if (auto* z = o.getComponent<Zombie>(); z && z->isLive() && !z->dead()) {
                ++mutants;
                mutantHealth += z->Healt;
            }
        });
    }
    out += " pos=" + position + " look=" + look;
    out += " mutants=" + std::to_string(mutants) + " mutantHealth=" + num(mutantHealth);
    out += " time=" + num(static_cast<float>(Time::time)) + " scale=" + num(Time::timeScale);
    out += " store=" + storeDigest(store);
    return out;
}

std::string firstDifference(const std::string& recorded, const std::string& replayed) {
    auto a = fields(recorded), b = fields(replayed);
    // Runs to the longer list, so a field that only one side has is reported against "(nothing)".
    // With health=82 and health=64 the result is "health recorded 82, replayed 64".
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        std::string name = i < a.size() ? a[i].first : b[i].first;
        std::string was = i < a.size() ? a[i].second : "(nothing)";
        std::string is = i < b.size() ? b[i].second : "(nothing)";
        if (i < a.size() && i < b.size() && a[i].first != b[i].first) return "field " + a[i].first + " / " + b[i].first;
        if (was != is) return name + " recorded " + was + ", replayed " + is;
    }
    return "";
}

bool SessionRecorder::start(GameApp& game, const std::string& path, const std::vector<std::string>& options,
                            std::string& error) {
    game_ = &game;
    JournalStart start;
    start.seed = game.options().seed;
    start.firstScene = game.options().firstScene;
    Vec2 view = game.ui().viewport();
    start.viewportWidth = static_cast<int>(view.x);
    start.viewportHeight = static_cast<int>(view.y);
    start.device = frameInput().activeDevice();
    start.options = options;
    start.store = game.store().entries();
    // Nothing is hooked into the game until the journal is open. The hook captures this, so the
    // recorder must stay in place until finish clears it.
    if (!writer_.open(path, start, error)) return false;
    game.input().onFrameEvents = [this](const std::vector<InputEvent>& events) {
        // The unscaled step is stored; replaySession hands it back to runFrame as the frame's
        // seconds.
        writer_.frame({Time::frameCount, Time::unscaledDeltaTime, events});
    };
    game.runtime().addSystem(*this);
    return true;
}

void SessionRecorder::endFrame(Scene&) {
    // finish does not unregister the system, so the cleared game_ is what keeps checks from
    // following the end state.
    if (game_ && Time::frameCount % kCheckEveryFrames == 0) writer_.check(Time::frameCount, describePlayState(*game_));
}

void SessionRecorder::finish() {
    if (!game_) return;
    writer_.end(Time::frameCount, describePlayState(*game_));
    game_->input().onFrameEvents = nullptr;
    game_ = nullptr;
}

// Fills only the fields named here and adds the recorded ad settings to options.ads. After a false
// return the options may be half filled and must not be used.
bool replayOptions(const Journal& journal, GameOptions& options, std::string& error) {
    const JournalStart& s = journal.start;
    options.seed = s.seed;
    options.firstScene = s.firstScene;
    options.memoryStore = true;
    options.startingStore = s.store;
    options.deterministicLoads = true;
    for (size_t i = 0; i < s.options.size(); ++i) {
        std::string option = s.options[i], value;
        size_t space = option.find(' ');
        if (space != std::string::npos) {
            value = option.substr(space + 1);
            option = option.substr(0, space);
        }
        // Zero means the option is unknown and gets its message here; a negative result keeps the
        // error as readAdOption left it.
        int used = readAdOption(options.ads, option, value, error);
        if (used <= 0) {
            if (used == 0) error = "the recording's option '" + s.options[i] + "' is not one a replay knows";
            return false;
        }
    }
    return true;
}

bool prepareReplay(const std::string& path, Journal& journal, GameOptions& options, std::string& error) {
    return readJournal(path, journal, error) && replayOptions(journal, options, error);
}

void useRecordedView(GameApp& game, int width, int height) {
    game.ui().setViewport(width, height);
    Vec2 view{static_cast<float>(width), static_cast<float>(height)};
    // The size is captured by value because the hook is called after this function has returned.
    installWindowHooks({[view] { return view; }});
}

ReplayResult replaySession(GameApp& game, const Journal& journal, bool checkEvery,
                           const std::function<void(float seconds)>& runFrame) {
    ReplayResult r;
    size_t check = 0;
    // Zero means no check has agreed yet, which leaves that clause out of the message.
    long long lastAgreed = 0;
    auto compare = [&](const JournalCheck& c, const char* what) {
        std::string now = describePlayState(game);
        std::string why = firstDifference(c.state, now);
        if (why.empty()) {
            lastAgreed = c.frame;
            return true;
        }
        r.status = 1;
        r.message = "frame " + std::to_string(c.frame) + " differs (" + what + "): " + why +
                    (lastAgreed ? "; the check of frame " + std::to_string(lastAgreed) + " agreed" : "") +
                    "\n  recorded: " + c.state + "\n  replayed: " + now;
        return false;
    };
    for (const JournalFrame& f : journal.frames) {
        // Tested before each frame, so a quit raised by the last recorded frame is not a
        // difference.
        if (game.app().quitRequested()) {
            r.status = 1;
            r.message = "the game quit before frame " + std::to_string(f.frame) + " of the recording";
            return r;
        }
        // A resize is applied before the frame's input is taken, so taps in the same frame meet
        // the new layout.
        for (const InputEvent& e : f.events)
            if (e.type == InputEventType::WindowResized) useRecordedView(game, e.width, e.height);
        game.takeInput(f.events);
        runFrame(f.seconds);
        ++r.framesPlayed;
        r.gameSeconds += f.seconds;
        // Frame numbers must stay in step, or checks would be compared with the wrong moment;
        // hence status 2 and not a difference.
        if (game.runtime().framesRun() != f.frame) {
            r.status = 2;
            r.message = "the recording's frame " + std::to_string(f.frame) + " was the run's frame " +
                        std::to_string(game.runtime().framesRun()) + " (a recording starts with the run)";
            return r;
        }
        // Moves through the checks once, which needs them in rising frame order. With checks at 60
        // and 120, frame 60 uses the first and frame 61 stops at the second. The position advances
        // even when checkEvery is off.
        for (; check < journal.checks.size() && journal.checks[check].frame <= f.frame; ++check)
            if (checkEvery && journal.checks[check].frame == f.frame && !compare(journal.checks[check], "check"))
                return r;
    }
    if (!journal.ended) {
        r.status = 2;
        r.message = "the recording has no end state (the recorded run did not finish)";
        return r;
    }
    if (!compare(journal.end, "end state")) return r;
    r.message = "replayed " + std::to_string(r.framesPlayed) + " frames to the recorded end state";
    return r;
}

}  // namespace mc
