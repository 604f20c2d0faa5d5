#pragma once
// Every step that parts of the game add to playthrough scripts, installed on one driver.
namespace mc {
class ScriptDriver;
class GameApp;
void addGameSteps(ScriptDriver& driver, GameApp& game);
}  // namespace mc
