#pragma once
// The playthrough steps that move the player as a player would, through the touch rig:
//
//   walk-to TARGET [SECONDS]  push the on-screen stick (and drag the look field to face the way)
//                             along a navigation path until the player's body is inside TARGET's
//                             trigger zone; TARGET is an OBJECT, or tag:TAG for the nearest
//                             active trigger zone with that tag. Fails after SECONDS (20).
//   look-at OBJECT            drag the look field until the view's aim points at OBJECT
//   hold KEY SECONDS          hold a key down (LeftShift runs), as the keyboard would
//
// Nothing teleports the player: every step only feeds the devices the rig reads.
#include <string>

#include "app/script.h"

namespace mc {

class GameApp;
class GameObject;

void addMovementSteps(ScriptDriver& driver, GameApp& game);
// look-at's turning, for steps that pick their own target (the fight step).
StepStatus aimAt(ScriptDriver& driver, GameApp& game, GameObject& target, std::string& failure);

}  // namespace mc
