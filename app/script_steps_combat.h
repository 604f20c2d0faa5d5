#pragma once
// The playthrough steps that fight as a player would, through the on-screen controls:
//
//   hold-fire SECONDS     hold a finger on the fire button of the weapon in hand for that long
//   select-weapon NAME    open the weapon selection panel with its HUD button and press the
//                         weapon's button; NAME is Deagle, Smg45, Revolver, Sawoff, Shotgun, Akm,
//                         M4 or Lmg. Fails unless that weapon is in hand afterwards.
//   fight SECONDS [METRES] turn to the nearest standing mutant in sight within METRES (30) and
//                         fire a short burst, again and again; waits a while for those in reach
//                         out of sight to come. Fails when some still stand after SECONDS.
namespace mc {

class GameApp;
class ScriptDriver;

void addCombatSteps(ScriptDriver& driver, GameApp& game);

}  // namespace mc
