#pragma once
// The playthrough step that throws a grenade as a player would, through the HUD:
//
//   throw-grenade   press the grenade button (fails unless it is shown and interactable and a
//                   grenade is left), then run frames until the thrown grenade has exploded and
//                   its blast zone has gone again. Fails if no grenade leaves the hand or it does
//                   not explode in time.
namespace mc {

class GameApp;
class ScriptDriver;

void addGrenadeSteps(ScriptDriver& driver, GameApp& game);

}  // namespace mc
