#pragma once
// Playthrough steps of window runs that work made-up devices through SDL's own paths, so the
// window's translation of controller and touch events is played too:
//   pad-attach                 attach a virtual game controller
//   pad-axis AXIS VALUE        LeftX LeftY RightX RightY (-1..1, y down positive), LeftTrigger
//                              RightTrigger (0..1); the axis stays there until set again
//   pad-button BUTTON down|up  South (A), East, West, North, Start, Back, LeftShoulder, ...
//   touch down|move|up ID X Y  a touch screen's finger (the device's id) at window pixels
// Each takes effect at the next frame run.
namespace mc {

class ScriptDriver;
class Window;

void addDeviceSteps(ScriptDriver& driver, Window& window);

}  // namespace mc
