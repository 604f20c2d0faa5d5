// The windowed game: a window with its GL context, device input as one stream of events per
// frame, and the frame drawn after the game's frame.
#include <cstdio>
#include <string>

#include "app/game_app.h"
#include "app/script.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/app_services.h"
#include "engine/platform/window.h"

int runWindowedGame(const mc::GameOptions& options, long frames, const std::string& scriptFile,
                    const std::string& screenshotFile) {
    mc::WindowConfig config;
    mc::WindowResult created = mc::Window::create(config);
    if (!created.window) {
        std::fprintf(stderr, "mutantcity: cannot open a window (%s); run with --headless to play without one\n",
                     created.error.c_str());
        return 1;
    }
    mc::Window& window = *created.window;
    mc::GameApp game;
    game.setAppServices(std::make_unique<mc::WindowAppServices>(window));
    std::string error;
    if (!game.init(options, error) || !game.loadFirstScene(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    for (long i = 0; (frames < 0 || i < frames) && !game.app().quitRequested(); ++i) {
        for (const mc::InputEvent& e : window.pollEvents())
            if (e.type == mc::InputEventType::QuitRequested) game.app().quit();
        game.frame(1.0f / 60.0f);
        window.swap();
    }
    game.shutdown();
    (void)scriptFile;
    (void)screenshotFile;
    return 0;
}
