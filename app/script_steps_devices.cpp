/*
 * Feeds gamepad, keyboard, mouse and touch input to the game from the device side, through the
 * window's event path and not through the driver's input queue. The handlers check their words and
 * numbers first, then pass them to the virtual devices. The gamepad and the window are shared
 * between handlers, and a gamepad must be attached before its axis and button steps can work. No
 * handler here runs a frame, so a later step has to run one before the input shows.
 */
#include "app/script_steps_devices.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/script.h"
#include "engine/platform/virtual_devices.h"
#include "engine/platform/window.h"

namespace mc {
namespace {

// Refuses an empty text, trailing characters such as in "0.5x", and infinite or NaN values. `out`
// may be changed even on refusal.
bool number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// Names match exactly, capitals included; `out` is left alone when none fits.
bool axisFromName(const std::string& name, GamepadAxis& out) {
    static const std::pair<const char*, GamepadAxis> axes[] = {{"LeftX", GamepadAxis::LeftX},
                                                               {"LeftY", GamepadAxis::LeftY},
                                                               {"RightX", GamepadAxis::RightX},
                                                               {"RightY", GamepadAxis::RightY},
                                                               {"LeftTrigger", GamepadAxis::LeftTrigger},
                                                               {"RightTrigger", GamepadAxis::RightTrigger}};
    for (auto& [n, a] : axes)
        if (name == n) {
            out = a;
            return true;
        }
    return false;
}

// The window is borrowed and must outlive the handlers, while the gamepad is owned and goes when
// the last handler holding this struct does.
struct Devices {
    Window& window;
    std::unique_ptr<VirtualGamepad> pad;

    StepStatus needPad(std::string& failure) const {
        if (pad) return StepStatus::Ok;
        failure = "no gamepad attached (pad-attach first)";
        return StepStatus::Failed;
    }
};

}  // namespace

void addDeviceSteps(ScriptDriver& driver, Window& window) {
    // Shared, because the handlers outlive this call and std::function needs copyable callables,
    // which a captured unique_ptr would not allow.
    auto devices = std::make_shared<Devices>(Devices{window, nullptr});
    driver.addStep("pad-attach", 0, 0, [devices](const ScriptStep&, std::string& failure) {
        // A second pad-attach passes and keeps the gamepad already there, with whatever axes and
        // buttons it holds.
        if (devices->pad) return StepStatus::Ok;
        devices->pad = VirtualGamepad::attach(failure);
        return devices->pad ? StepStatus::Ok : StepStatus::Failed;
    });
    driver.addStep("pad-axis", 2, 2, [devices](const ScriptStep& s, std::string& failure) {
        if (devices->needPad(failure) != StepStatus::Ok) return StepStatus::Failed;
        GamepadAxis axis;
        double value;
        // Both variables start unset; getting past this test means that both calls succeeded and
        // filled them.
        if (!axisFromName(s.args[0], axis) || !number(s.args[1], value)) {
            failure =
                "expected an axis (LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger) and a value, found \"" +
                s.args[0] + "\" \"" + s.args[1] + "\"";
            return StepStatus::Failed;
        }
        if (devices->pad->setAxis(axis, static_cast<float>(value))) return StepStatus::Ok;
        failure = "the virtual gamepad refused axis " + s.args[0];
        return StepStatus::Failed;
    });
    driver.addStep("pad-button", 2, 2, [devices](const ScriptStep& s, std::string& failure) {
        if (devices->needPad(failure) != StepStatus::Ok) return StepStatus::Failed;
        GamepadButton button;
        // Once other words are refused here, comparing with "down" alone is enough below: what is
        // left must be "up".
        if (!gamepadButtonFromName(s.args[0], button) || (s.args[1] != "down" && s.args[1] != "up")) {
            failure = "expected a gamepad button (South, Start, ...) and down or up, found \"" + s.args[0] + "\" \"" +
                      s.args[1] + "\"";
            return StepStatus::Failed;
        }
        if (devices->pad->setButton(button, s.args[1] == "down")) return StepStatus::Ok;
        failure = "the virtual gamepad refused button " + s.args[0];
        return StepStatus::Failed;
    });
    // The keyboard and the mouse through SDL's queue, as a desk's devices arrive.
    driver.addStep("device-key", 2, 2, [](const ScriptStep& s, std::string& failure) {
        // No gamepad is needed for keys, so this handler captures nothing.
        Key key = keyFromName(s.args[0]);
        if (key == Key::Unknown || (s.args[1] != "down" && s.args[1] != "up")) {
            failure = "expected a key name (E, Space, Escape, ...) and down or up, found \"" + s.args[0] + "\" \"" +
                      s.args[1] + "\"";
            return StepStatus::Failed;
        }
        return pushKeyboardKey(key, s.args[1] == "down", failure) ? StepStatus::Ok : StepStatus::Failed;
    });
    driver.addStep("device-mouse-move", 2, 2, [devices](const ScriptStep& s, std::string& failure) {
        double x, y;
        if (!number(s.args[0], x) || !number(s.args[1], y)) {
            failure = "expected DX DY, found \"" + s.args[0] + "\" \"" + s.args[1] + "\"";
            return StepStatus::Failed;
        }
        bool pushed = pushMouseMotion(devices->window, {static_cast<float>(x), static_cast<float>(y)}, failure);
        return pushed ? StepStatus::Ok : StepStatus::Failed;
    });
    driver.addStep("touch", 4, 4, [devices](const ScriptStep& s, std::string& failure) {
        const std::string& phase = s.args[0];
        // Any word but down and move gives FingerUp here, even a misspelt one; the test below
        // refuses such words before `type` is used.
        InputEventType type = phase == "down"   ? InputEventType::FingerDown
                              : phase == "move" ? InputEventType::FingerMove
                                                : InputEventType::FingerUp;
        double id, x, y;
        if ((phase != "down" && phase != "move" && phase != "up") || !number(s.args[1], id) || !number(s.args[2], x) ||
            !number(s.args[3], y)) {
            failure = "expected down, move or up, a finger id and X Y, found \"" + phase + " " + s.args[1] + " " +
                      s.args[2] + " " + s.args[3] + "\"";
            return StepStatus::Failed;
        }
        // The id was read as a double, so a fraction is cut off: 7.9 names finger 7. The down,
        // move and up of one touch must give the same id.
        bool pushed = pushTouchScreenFinger(devices->window, type, static_cast<std::int64_t>(id),
                                            {static_cast<float>(x), static_cast<float>(y)}, failure);
        return pushed ? StepStatus::Ok : StepStatus::Failed;
    });
}

}  // namespace mc
