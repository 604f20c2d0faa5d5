// A script presses only what a player's tap could reach.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app/script.h"
#include "engine/core/log.h"

namespace mc {
namespace {

// One game and one driver run two scripts in turn, so the second carries on from the state the
// first left. The same button press fails while a panel covers it and succeeds once the panel has
// been dismissed.
TEST(ScriptPress, AButtonUnderAPanelCannotBePressedUntilThePanelIsGone) {
    log::Capture quiet;
    GameApp game;
    GameOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.contentRoot = std::string(MC_SOURCE_ROOT) + "/content";
    options.firstScene = "CombatArena";
    std::string error;
    ASSERT_TRUE(game.init(options, error) && game.loadFirstScene(error)) << error;
    ScriptDriver driver(game);
    std::string message;

    // The loading screen lies over the HUD while the arena settles.
    ScriptParse early = parseScript("press PauseGAME.WeaponSelectVoid\n");
    // Parsing succeeds because whether a button is covered is found out only when the step runs.
    ASSERT_TRUE(early.error.empty()) << early.error;
    EXPECT_EQ(driver.run(early.steps, message), 1);
    EXPECT_NE(message.find("button 'Rig/HUD/WeaponsButton' is covered by 'Rig/Menus/LoadingPanel'"), std::string::npos)
        << message;

    // The weapon panel being active proves that the press took effect.
    ScriptParse played = parseScript(
        "wait 7.3\n"
        "press PauseGAME.LoadPanelOffVoid\n"
        "press PauseGAME.WeaponSelectVoid\n"
        "expect-active PauseGAME.GunsSelectPanel\n");
    ASSERT_TRUE(played.error.empty()) << played.error;
    EXPECT_EQ(driver.run(played.steps, message), 0) << message;
}

}  // namespace
}  // namespace mc
