// mutantcity: plays the game in a window, or runs it headless for tests, scripts and benchmarks.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "app/check.h"
#include "app/content_layout.h"
#include "app/game_app.h"
#include "app/plan.h"
#include "app/recorded_session.h"
#include "app/script.h"
#include "app/script_steps.h"
#include "app/visit_log.h"
#include "engine/content/scene_dump.h"
#include "engine/content/scene_file.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"

namespace {

// The command line after parsing: game goes on to GameApp::init, the rest steers this program. For
// frames and killAtFrame 0 is a valid request, so -1 stands for "not given": no frame limit, and
// no kill.
struct Args {
    mc::GameOptions game;
    long frames = -1;
    std::string script;
    std::string screenshot;
    bool check = false;
    bool checkLayout = false;
    std::string planScene, planFile;
    std::string dumpFile;
    // 0 means that --state was not given, as the option itself accepts only 1 to 28.
    int planState = 0;
    bool quiet = false;
    mc::SessionFiles session;
    // Kept apart from the seed because a user may ask for the default value itself, and main must
    // not replace that with a random one.
    bool seedGiven = false;
    bool visits = false;
    long killAtFrame = -1;
};

// Ends the process with SIGKILL right after the store's write of a given frame: how the tests
// cut a run short at a chosen moment, as a power cut or the system's killer would.
class KillAtFrame : public mc::EngineSystem {
public:
    explicit KillAtFrame(long frame) : frame_(frame) {}
    void endFrame(mc::Scene&) override {
        // SIGKILL cannot be caught, so no destructor runs and neither does GameApp::shutdown with
        // its checkpoint. The system must be added after the store's for the frame's commit to
        // come first.
        if (mc::Time::frameCount == frame_) ::raise(SIGKILL);
    }

private:
    long frame_;
};

void usage() {
    std::fprintf(
        stderr,
        "usage: mutantcity [--headless] [--data-dir DIR] [--scene NAME] [--frames N] [--script FILE]\n"
        "                  [--screenshot FILE] [--profile FILE] [--render-scale PERCENT] [--content DIR] [--quiet]\n"
        "                  [--ad-load-delay SECONDS] [--ad-fail [MESSAGE]] [--ad-video-seconds SECONDS]\n"
        "                  [--ad-skippable] [--ad-unit ID] [--ad-pause] [--seed N] [--visits] [--kill-at-frame N]\n"
        "                  [--record FILE | --replay FILE [--replay-check]] | --check | --check-layout\n"
        "       mutantcity --plan SCENE FILE.png [--state N] [--content DIR]\n"
        "       mutantcity --dump-tree FILE [--content DIR]\n");
}

// About 46 hours at 60 frames a second: more is a mistake, not a run.
constexpr long kMaxFrames = 10'000'000;

// A whole number from 0 to max, digits only ("", "1e3", "-1", "12x" and overflow are refused).
bool parseCount(const std::string& text, long max, long& out) {
    // Twelve digits at most fit a 64-bit long, so std::stol cannot throw here. A number above max
    // is still written to out before it is refused, so callers must go by the returned value.
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stol(text);
    return out <= max;
}

// Walks the arguments once, left to right, and a repeated option overwrites its earlier value.
// Rules that involve two options wait until the loop is over, so the order in which they were
// typed does not matter. On false a message has already been printed.
bool parseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Every option's value is a name, a folder or a file: an empty one is always a mistake
        // (an empty --data-dir would quietly mean the player's own folder).
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "mutantcity: %s needs a value\n", arg.c_str());
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option. Whatever
            // follows is taken as it stands: "--scene --headless" asks for a scene named
            // "--headless".
            out = argv[++i];
            if (out.empty()) {
                std::fprintf(stderr, "mutantcity: %s needs a value, not an empty one\n", arg.c_str());
                return false;
            }
            return true;
        };
        std::string v;
        if (arg == "--headless")
            a.game.headless = true;
        else if (arg == "--check")
            a.check = true;
        else if (arg == "--check-layout")
            a.checkLayout = true;
        else if (arg == "--quiet")
            a.quiet = true;
        else if (arg == "--data-dir") {
            if (!value(a.game.dataDir)) return false;
        } else if (arg == "--scene") {
            if (!value(a.game.firstScene)) return false;
        } else if (arg == "--content") {
            if (!value(a.game.contentRoot)) return false;
        } else if (arg == "--script") {
            if (!value(a.script)) return false;
        } else if (arg == "--record") {
            if (!value(a.session.record)) return false;
        } else if (arg == "--replay") {
            if (!value(a.session.replay)) return false;
        } else if (arg == "--kill-at-frame") {
            if (!value(v)) return false;
            if (!parseCount(v, kMaxFrames, a.killAtFrame)) {
                std::fprintf(stderr, "mutantcity: --kill-at-frame needs a whole number from 0 to %ld, not '%s'\n",
                             kMaxFrames, v.c_str());
                return false;
            }
        } else if (arg == "--visits") {
            a.visits = true;
        } else if (arg == "--replay-check") {
            a.session.replayCheck = true;
        } else if (arg == "--seed") {
            long seed = 0;
            if (!value(v)) return false;
            // The limit makes the cast to uint32_t below lossless: 4294967295 passes and
            // 4294967296 is refused.
            if (!parseCount(v, UINT32_MAX, seed)) {
                std::fprintf(stderr, "mutantcity: --seed needs a whole number from 0 to %u, not '%s'\n", UINT32_MAX,
                             v.c_str());
                return false;
            }
            a.game.seed = static_cast<uint32_t>(seed);
            a.seedGiven = true;
        } else if (arg == "--screenshot") {
            if (!value(a.screenshot)) return false;
        } else if (arg == "--dump-tree") {
            if (!value(a.dumpFile)) return false;
        } else if (arg == "--plan") {
            // Evaluated left to right, so the first argument is the scene and the second the file;
            // if the first is missing, the second is not looked for.
            if (!value(a.planScene) || !value(a.planFile)) return false;
        } else if (arg == "--state") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // A character left at end refuses "5x". A number too large for long comes back as
            // LONG_MAX or LONG_MIN and fails the range test.
            if (!end || *end || n < 1 || n > 28) {
                std::fprintf(stderr, "mutantcity: --state needs a story state from 1 to 28, not '%s'\n", v.c_str());
                return false;
            }
            a.planState = static_cast<int>(n);
        } else if (arg == "--profile") {
            if (!value(a.game.profileFile)) return false;
        } else if (arg == "--render-scale") {
            long percent = 0;
            if (!value(v)) return false;
            // 0 is let through as the dynamic setting and 50 to 100 as fixed percents; 30 passes
            // parseCount but is refused here.
            if (!parseCount(v, 100, percent) || (percent != 0 && percent < 50)) {
                std::fprintf(stderr,
                             "mutantcity: --render-scale needs a percent from 50 to 100, or 0 for dynamic, not '%s'\n",
                             v.c_str());
                return false;
            }
            a.game.renderScalePercent = static_cast<int>(percent);
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!parseCount(v, kMaxFrames, a.frames)) {
                std::fprintf(stderr, "mutantcity: --frames needs a whole number from 0 to %ld, not '%s'\n", kMaxFrames,
                             v.c_str());
                return false;
            }
        } else if (std::string adError; arg.rfind("--ad-", 0) == 0) {
            std::string next = i + 1 < argc ? argv[i + 1] : "";
            // The result is the number of arguments used, 0 for an unknown option, or negative
            // with adError filled. next is only a candidate value, empty at the end of the line,
            // and counts as used when the result is 2.
            int used = mc::readAdOption(a.game.ads, arg, next, adError);
            if (used <= 0) {
                std::fprintf(stderr, "mutantcity: %s\n",
                             used < 0 ? adError.c_str() : ("unknown option '" + arg + "'").c_str());
                return false;
            }
            // Ad options are also kept as text for the session recorder. "--ad-load-delay 3" uses
            // two arguments, so it is stored as one string and i moves on by 1 here, with the
            // loop's own step doing the rest.
            a.session.recordedOptions.push_back(used == 2 ? arg + " " + next : arg);
            i += used - 1;
        } else if (arg == "--help" || arg == "-h") {
            usage();
            // Leaves at once, so arguments after --help are not looked at.
            std::exit(0);
        } else {
            std::fprintf(stderr, "mutantcity: unknown option '%s'\n", arg.c_str());
            usage();
            return false;
        }
    }
    const mc::SessionFiles& session = a.session;
    // Since frames is -1 when not given, even "--frames 0" clashes with --replay.
    if (!session.replay.empty() && (!session.record.empty() || !a.script.empty() || a.frames >= 0)) {
        std::fprintf(stderr,
                     "mutantcity: --replay plays a recording as it is: not with --record, --script or --frames\n");
        return false;
    }
    if (session.replayCheck && session.replay.empty()) {
        std::fprintf(stderr, "mutantcity: --replay-check goes with --replay FILE\n");
        return false;
    }
    // Loads take effect on fixed frames while a session is recorded, so that it replays.
    if (!session.record.empty()) a.game.deterministicLoads = true;
    if (a.game.headless && !a.screenshot.empty()) {
        std::fprintf(stderr, "mutantcity: --screenshot needs a window; it cannot be taken with --headless\n");
        return false;
    }
    return true;
}

// The loaded object tree of a scene or prefab file, for comparing a rewritten file with the one it
// replaces: `git show main:FILE > /tmp/old.json`, then diff the two dumps.
int dumpTree(const std::string& contentRoot, const std::string& file) {
    // The loader can only build component types that are registered, and this path creates no
    // GameApp to do it.
    mc::registerAllComponents();
    std::string error;
    std::vector<std::string> unresolved;
    std::unique_ptr<mc::Scene> scene =
        mc::loadContentFile(file, mc::ContentPaths{contentRoot + "/prefabs"}, unresolved, error);
    if (!scene) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::fputs(mc::dumpSceneTree(*scene).c_str(), stdout);
    // Unresolved references go to stdout after the tree, so a diff of two dumps shows them as
    // well. They do not change the exit code.
    for (auto& line : unresolved) std::printf("unresolved %s\n", line.c_str());
    return 0;
}

// Plays a recorded session without a window and returns the replay's status as the exit code. Any
// failure to prepare, to start or to load the first scene ends with 2.
int replayHeadless(Args& args) {
    mc::Journal journal;
    std::string error;
    // Handed the game options before init reads them, because init fixes the seed, store and
    // loading mode for the run.
    if (!mc::prepareReplay(args.session.replay, journal, args.game, error)) {
        std::fprintf(stderr, "mutantcity: %s\n", error.c_str());
        return 2;
    }
    mc::GameApp game;
    if (!game.init(args.game, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // The recorded viewport and input device are put in place after init has built the game but
    // before the first scene loads, so that the scene starts under the recorded conditions.
    mc::useRecordedView(game, journal.start.viewportWidth, journal.start.viewportHeight);
    mc::frameInput().setActiveDevice(journal.start.device);
    if (!game.loadFirstScene(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // The replay drives the game through this callback, so the caller decides what running a frame
    // means.
    mc::ReplayResult result =
        mc::replaySession(game, journal, args.session.replayCheck, [&game](float seconds) { game.frame(seconds); });
    std::fprintf(stderr, "%s: %s\n", args.session.replay.c_str(), result.message.c_str());
    game.shutdown();
    return result.status;
}

// Runs a replay, a script or a plain number of frames without a window. A replay branches off
// first, and a script is parsed before the game is built, so a faulty one is reported without
// starting anything. A failed start returns 2; otherwise the status is the script's, or 0.
int runHeadless(Args& args) {
    if (!args.session.replay.empty()) return replayHeadless(args);
    mc::ScriptParse script;
    if (!args.script.empty() && !mc::loadScriptFile(args.script, script)) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return 2;
    }
    mc::SessionRecorder recorder;  // outlives the game, which calls it until its scene is gone
    // The Runtime is given references to visits and killer, so like the recorder they are declared
    // before the game: locals are destroyed in reverse order, and the game goes first.
    mc::VisitLog visits;
    KillAtFrame killer(args.killAtFrame);
    mc::GameApp game;
    std::string error;
    // The chain stops at the first failure, whose message is then in error. The recorder needs an
    // initialised game and must start before the first scene loads, so that the recording covers
    // the scene's start.
    if (!game.init(args.game, error) ||
        (!args.session.record.empty() &&
         !recorder.start(game, args.session.record, args.session.recordedOptions, error)) ||
        !game.loadFirstScene(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (args.visits) game.runtime().addSystem(visits);
    if (args.killAtFrame >= 0) game.runtime().addSystem(killer);  // after the store's system
    int status = 0;
    if (!args.script.empty()) {
        mc::ScriptDriver driver(game);
        // The game's own steps must be added to the driver before it runs the script.
        mc::addGameSteps(driver, game);
        driver.inputOnly = !args.session.record.empty();
        std::string message;
        status = driver.run(script.steps, message);
        if (status != 0)
            std::fprintf(stderr, "%s: %s\n  where: %s\n", args.script.c_str(), message.c_str(),
                         mc::describePlayState(game).c_str());
        else
            std::fprintf(stderr, "%s: passed (%zu steps)\n", args.script.c_str(), script.steps.size());
    } else {
        // A negative limit runs until the app asks to quit, and 0 runs no frame. Each frame
        // advances by a fixed sixtieth of a second whatever the clock says, so 600 frames are 10
        // seconds of play however fast they are computed.
        for (long i = 0; (args.frames < 0 || i < args.frames) && !game.app().quitRequested(); ++i)
            game.frame(1.0f / 60.0f);
    }
    // Called with or without --record, and while the game still exists.
    recorder.finish();
    if (args.visits) {
        std::vector<mc::SceneVisit> all = visits.visits();
        // Visits are numbered from 1 in the printed list.
        for (size_t i = 0; i < all.size(); ++i)
            std::fprintf(stderr, "%s\n", mc::VisitLog::describe(all[i], i + 1).c_str());
    }
    game.shutdown();
    return status;
}

}  // namespace

namespace mc {
// Declared by hand here, so the parameter types must stay the same as in the definition, or the
// program will not link.
int runWindowedGame(const GameOptions& options, long frames, const std::string& scriptFile,
                    const std::string& screenshotFile, const SessionFiles& session, bool printVisits);
}

// Picks one mode, and the first match wins: dump, plan, layout check, content check, headless run,
// window. With --check and --headless together, only the check runs. Bad arguments give exit code
// 2, the same as bad content.
int main(int argc, char** argv) {
    Args args;
    if (!parseArgs(argc, argv, args)) return 2;
    if (args.quiet) mc::log::setEchoToStderr(false);
    std::string contentRoot = args.game.contentRoot.empty() ? mc::defaultContentRoot() : args.game.contentRoot;
    if (!args.dumpFile.empty()) return dumpTree(contentRoot, args.dumpFile);
    if (!args.planScene.empty()) return mc::runPlan(contentRoot, args.planScene, args.planFile, args.planState);
    if (args.checkLayout) return mc::runContentLayoutCheck(contentRoot);
    if (args.check)
        return mc::runContentCheck(args.game.contentRoot.empty() ? mc::defaultContentRoot() : args.game.contentRoot);
    // Headless runs leave before the fresh seed is drawn below, so that draw is for window runs
    // alone.
    if (args.game.headless) return runHeadless(args);
    // Free play in the window draws its chance afresh each time; every other run keeps the seed.
    if (!args.seedGiven && args.script.empty() && args.frames < 0 && args.session.replay.empty())
        args.game.seed = std::random_device{}();
    return mc::runWindowedGame(args.game, args.frames, args.script, args.screenshot, args.session, args.visits);
}
