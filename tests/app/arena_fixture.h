#pragma once
// The combat arena played headless through the game's own start-up, past its tap-to-play, in a
// "window" whose mouse starts captured for mouse look.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/script.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/mouse_capture.h"
#include "tests/support/content_game.h"

namespace mc {

class ArenaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameOptions options = contentGameOptions("CombatArena");
        options.ads.videoSeconds = 2.0f;
        std::string error;
        ASSERT_TRUE(game.init(options, error) && game.loadFirstScene(error)) << error;
        driver = std::make_unique<ScriptDriver>(game);
        play();
        mouseCapture().capture();
    }
    void TearDown() override {
        mouseCapture().reset();
        frameInput() = InputState{};
        Time::timeScale = 1.0f;
    }
    void run(const std::string& script) {
        ScriptParse parsed = parseScript(script);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        std::string message;
        EXPECT_EQ(driver->run(parsed.steps, message), 0) << message;
    }
    void play() { run("wait 7.3\npress PauseGAME.LoadPanelOffVoid\n"); }
    Scene& scene() { return *game.runtime().scenes().current(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.frame(1.0f / 60.0f);
    }
    bool active(const char* path) { return scene().find(path)->activeInHierarchy(); }
    // One frame with these device events, then one with none.
    void press(std::vector<InputEvent> events) {
        game.input().push(events);
        frames(2);
    }

    log::Capture quiet;
    GameApp game;
    std::unique_ptr<ScriptDriver> driver;
};

}  // namespace mc
