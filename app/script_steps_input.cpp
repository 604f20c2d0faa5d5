/*
 * Adds verbs that queue mouse events and one that reads the capture state. The mouse verbs check
 * their numbers first, so a bad argument fails before anything is queued, and then run frames,
 * because queued events reach the game only at a frame's start. The capture check runs none and
 * sees the state the last frame left.
 */
#include "app/script_steps_input.h"

#include <cmath>
#include <cstdlib>

#include "app/game_app.h"
#include "app/script.h"
#include "engine/input/frame_input.h"
#include "engine/input/mouse_capture.h"

namespace mc {
namespace {

// Expects two arguments, as its callers' verbs are registered to take. `out` is written only when
// both parse.
bool parsePair(const ScriptStep& step, Vec2& out, std::string& failure) {
    float v[2];
    for (int i = 0; i < 2; ++i) {
        char* end = nullptr;
        double d = std::strtod(step.args[i].c_str(), &end);
        if (step.args[i].empty() || !end || *end || !std::isfinite(d)) {
            failure = "expected two numbers, found \"" + step.args[0] + "\" \"" + step.args[1] + "\"";
            return false;
        }
        v[i] = static_cast<float>(d);
    }
    out = {v[0], v[1]};
    return true;
}

StepStatus click(ScriptDriver& driver, const ScriptStep& step, std::string& failure) {
    Vec2 at;
    if (!parsePair(step, at, failure)) return StepStatus::Failed;
    // The zero delta places the pointer without relative motion, and it comes first so that the
    // press finds the pointer there.
    driver.queue(InputEvent::mouseMove(at, {}));
    driver.queue(InputEvent::mouseDown(MouseButton::Left, at));
    // Press and release need separate frames for the button to be seen held; the second run
    // delivers the release before the step ends.
    driver.runFrames(1);
    driver.queue(InputEvent::mouseUp(MouseButton::Left, at));
    driver.runFrames(1);
    return StepStatus::Ok;
}

StepStatus mouseMove(ScriptDriver& driver, const ScriptStep& step, std::string& failure) {
    Vec2 by;
    if (!parsePair(step, by, failure)) return StepStatus::Failed;
    // The event carries position and delta: from (100, 50), a move of 5 -3 sends (105, 47) and (5,
    // -3).
    driver.queue(InputEvent::mouseMove(frameInput().mousePosition() + by, by));
    driver.runFrames(1);
    return StepStatus::Ok;
}

StepStatus mouseWheel(ScriptDriver& driver, const ScriptStep& step, std::string& failure) {
    char* end = nullptr;
    double steps = std::strtod(step.args[0].c_str(), &end);
    if (step.args[0].empty() || !end || *end || !std::isfinite(steps)) {
        failure = "expected a number of wheel steps, found \"" + step.args[0] + "\"";
        return StepStatus::Failed;
    }
    driver.queue(InputEvent::mouseWheel({0.0f, static_cast<float>(steps)}));
    driver.runFrames(1);
    return StepStatus::Ok;
}

StepStatus expectCaptured(const ScriptStep& step, std::string& failure) {
    const std::string& want = step.args[0];
    // Without this test any other word would count as "no" below.
    if (want != "yes" && want != "no") {
        failure = "expected yes or no, found \"" + want + "\"";
        return StepStatus::Failed;
    }
    bool captured = mouseCapture().captured();
    // One comparison serves both words: "no" makes the right side false, which matches a free
    // mouse.
    if (captured == (want == "yes")) return StepStatus::Ok;
    failure = std::string("expected the mouse ") + (want == "yes" ? "captured" : "free") + ", found it " +
              (captured ? "captured" : "free");
    return StepStatus::Failed;
}

}  // namespace

void addInputSteps(ScriptDriver& driver, GameApp&) {
    driver.addStep("click", 2, 2,
                   [&driver](const ScriptStep& s, std::string& failure) { return click(driver, s, failure); });
    driver.addStep("mouse-move", 2, 2,
                   [&driver](const ScriptStep& s, std::string& failure) { return mouseMove(driver, s, failure); });
    driver.addStep("mouse-wheel", 1, 1,
                   [&driver](const ScriptStep& s, std::string& failure) { return mouseWheel(driver, s, failure); });
    driver.addStep("expect-captured", 1, 1,
                   [](const ScriptStep& s, std::string& failure) { return expectCaptured(s, failure); });
}

}  // namespace mc
