// The windowed game: a window with its GL context, device input as one stream of events per
// frame, the game's frame, and the scene and its UI drawn after it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "app/profile_overlay.h"
#include "app/recorded_session.h"
#include "app/script.h"
#include "app/script_steps.h"
#include "app/script_steps_devices.h"
#include "app/visit_log.h"
#include "app/window_drawing.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/mouse_capture.h"
#include "engine/platform/app_services.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/ui/ui_system.h"
#include "game/player/window_hooks.h"

namespace mc {
namespace {

// The window's own keys (fullscreen, F3 for the profile) act here; everything else goes into the
// game's one input queue, where a script's events also go. A replay takes its events from the
// recording instead: the window's own are dropped, but for its close button.
void deliverInput(std::vector<InputEvent> events, GameApp& game, Window& window, bool replaying,
                  ProfileOverlay& profile) {
    for (const InputEvent& e : events) {
        if (e.type == InputEventType::QuitRequested && replaying) game.app().quit();
        if (e.type == InputEventType::KeyDown && !replaying) {
            const InputState& in = frameInput();
            bool alt = in.isDown(Key::LeftAlt) || in.isDown(Key::RightAlt);
            if (e.key == Key::F11 || (e.key == Key::Enter && alt)) window.toggleFullscreen();
            if (e.key == Key::F3) profile.toggle(game.runtime().profiler());
        }
    }
    if (replaying) return;
    // The view's size reaches the game as one event in the frame the screen is laid out anew
    // (below), so a recording's resizes fall on the frames they took effect in.
    std::erase_if(events, [](const InputEvent& e) { return e.type == InputEventType::WindowResized; });
    game.takeInput(events);
}

}  // namespace

int runWindowedGame(const GameOptions& givenOptions, long frames, const std::string& scriptFile,
                    const std::string& screenshotFile, const SessionFiles& session, bool printVisits) {
    ScriptParse script;
    if (!scriptFile.empty() && !loadScriptFile(scriptFile, script)) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return 2;
    }
    GameOptions options = givenOptions;
    Journal journal;
    bool replaying = !session.replay.empty();
    std::string error;
    if (replaying && !prepareReplay(session.replay, journal, options, error)) {
        std::fprintf(stderr, "mutantcity: %s\n", error.c_str());
        return 2;
    }
    WindowConfig config;
    config.title = kGameTitle;
    if (replaying) {  // the window the session was played in
        config.width = journal.start.viewportWidth;
        config.height = journal.start.viewportHeight;
    }
    WindowResult created = Window::create(config);
    if (!created.window) {
        std::fprintf(stderr, "mutantcity: cannot open a window (%s); run with --headless to play without one\n",
                     created.error.c_str());
        return 1;
    }
    Window& window = *created.window;
    // Mouse look locks the window's pointer; the player rig lays out its stick in the window's pixels.
    mouseCapture().setPlatformLock([&window](bool on) { window.setPointerLock(on); });
    installWindowHooks({[&window] {
        return Vec2{static_cast<float>(window.pixelWidth()), static_cast<float>(window.pixelHeight())};
    }});
    std::unique_ptr<WindowDrawing> drawing = WindowDrawing::create(window.pixelWidth(), window.pixelHeight(), error);
    if (!drawing) {
        std::fprintf(stderr, "mutantcity: cannot draw in the window: %s\n", error.c_str());
        return 1;
    }

    SessionRecorder recorder;  // outlives the game, which calls it until its scene is gone
    VisitLog visits;
    GameApp game;
    game.setAppServices(std::make_unique<WindowAppServices>(window));
    if (!game.init(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // A window is played with the mouse and keyboard until a finger or a pad says otherwise.
    frameInput().setActiveDevice(InputDevice::KeyboardMouse);
    UiSystem& ui = game.ui();
    ui.setViewport(window.pixelWidth(), window.pixelHeight());
    if (replaying) useRecordedView(game, journal.start.viewportWidth, journal.start.viewportHeight);
    if (replaying) frameInput().setActiveDevice(journal.start.device);
    if (!session.record.empty() && !recorder.start(game, session.record, session.recordedOptions, error)) {
        std::fprintf(stderr, "mutantcity: %s\n", error.c_str());
        return 2;
    }
    ProfileOverlay profile;
    drawing->setProfiler(&game.runtime().profiler());
    drawing->setOverlay([&](Scene& scene, UiPainter& painter) {
        ui.draw(scene, painter);
        profile.draw(game.runtime().profiler(), painter, ui.viewport());
    });
    game.runtime().addSystem(drawing->system());
    if (!game.loadFirstScene(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (printVisits) game.runtime().addSystem(visits);

    FramePacer pacer;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // One frame: input, the game's frame (which ends by drawing), then the screen. A script run
    // advances exactly 1/60 s of game time per drawn frame, so a screenshot shows the state the
    // script reached.
    auto runFrame = [&](bool fixedStep, float replaySeconds = 0.0f) {
        auto begun = Clock::now();
        std::vector<InputEvent> events = window.pollEvents();
        // F12 keeps a picture of the screen beside the player's store (screenshots/1.png, 2.png, ...).
        bool picture = std::any_of(events.begin(), events.end(), [](const InputEvent& e) {
            return e.type == InputEventType::KeyDown && e.key == Key::F12;
        });
        deliverInput(std::move(events), game, window, replaying, profile);
        if (picture && !game.storePath().empty()) {
            std::filesystem::path dir = std::filesystem::path(game.storePath()).parent_path() / "screenshots";
            std::error_code ec;
            std::filesystem::create_directories(dir, ec);
            int n = 1;
            while (std::filesystem::exists(dir / (std::to_string(n) + ".png"), ec)) ++n;
            std::string file = (dir / (std::to_string(n) + ".png")).string();
            if (drawing->saveScreenshot(file)) log::info("screenshot " + file);
        }
        if (window.pixelWidth() != drawing->width() || window.pixelHeight() != drawing->height()) {
            drawing->resize(window.pixelWidth(), window.pixelHeight());
            if (!replaying) {
                ui.setViewport(window.pixelWidth(), window.pixelHeight());
                game.input().push(InputEvent::resized(window.pixelWidth(), window.pixelHeight()));
            }
        }
        float seconds = replaying   ? replaySeconds
                        : fixedStep ? 1.0f / 60.0f
                                    : std::chrono::duration<float>(begun - last).count();
        last = begun;
        game.frame(seconds);
        window.swap();
        if (printVisits) visits.frameTook(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
        if (!fixedStep && !game.app().vsync()) pacer.wait(game.app().targetFrameRate());
    };

    int status = 0;
    if (replaying) {
        ReplayResult result =
            replaySession(game, journal, session.replayCheck, [&](float seconds) { runFrame(false, seconds); });
        std::fprintf(stderr, "%s: %s\n", session.replay.c_str(), result.message.c_str());
        status = result.status;
    } else if (!script.steps.empty()) {
        ScriptDriver driver(game);
        addGameSteps(driver, game);
        addDeviceSteps(driver, window);
        driver.inputOnly = !session.record.empty();
        driver.runFrame = [&] { runFrame(true); };
        driver.measureFrames = [&] { drawing->restartFrameStats(); };
        driver.screenshot = [&](const std::string& file, std::string& why) {
            runFrame(true);  // the image of the state reached, drawn once more before it is read
            if (drawing->saveScreenshot(file)) return true;
            why = "could not write the screenshot " + file;
            return false;
        };
        std::string message;
        status = driver.run(script.steps, message);
        if (status != 0)
            std::fprintf(stderr, "%s: %s\n  where: %s\n", scriptFile.c_str(), message.c_str(),
                         describePlayState(game).c_str());
        else
            std::fprintf(stderr, "%s: passed (%zu steps)\n", scriptFile.c_str(), script.steps.size());
    } else {
        bool fixed = frames >= 0;  // a counted run is a test: keep game time exact
        for (long i = 0; (frames < 0 || i < frames) && !game.app().quitRequested(); ++i) runFrame(fixed);
    }
    if (!screenshotFile.empty()) {
        if (!drawing->saveScreenshot(screenshotFile)) {
            std::fprintf(stderr, "mutantcity: could not write the screenshot %s\n", screenshotFile.c_str());
            status = status ? status : 1;
        }
    }
    drawing->logFrameSummary("at exit");
    std::vector<SceneVisit> all = visits.visits();
    for (size_t i = 0; i < all.size(); ++i) std::fprintf(stderr, "%s\n", VisitLog::describe(all[i], i + 1).c_str());
    recorder.finish();
    drawing->setProfiler(nullptr);
    game.shutdown();
    mouseCapture().setPlatformLock(nullptr);
    return status;
}

}  // namespace mc
