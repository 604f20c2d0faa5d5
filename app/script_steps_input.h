#pragma once
// Playthrough steps that work the mouse as a desktop player does:
//   click X Y           the left button down at (X, Y) window pixels for one frame, then up
//   mouse-move DX DY    relative motion over one frame (the mouse look, once captured)
//   mouse-wheel STEPS   the wheel turned over one frame (positive away from the player)
//   expect-captured yes|no
// Every event goes through the game's input queue, so capture, the UI and the game see it as
// they see a real mouse.
namespace mc {

class ScriptDriver;
class GameApp;

void addInputSteps(ScriptDriver& driver, GameApp& game);

}  // namespace mc
