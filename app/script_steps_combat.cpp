/*
 * Adds two verbs that fight through the on-screen controls: one holds a finger on the fire button,
 * the other opens the weapon panel and picks from it. Both look the scene up afresh at each step
 * and send touches through the driver, so the game reacts only as frames run. The registered
 * lambdas keep references to the driver and the game, so both must outlive the steps.
 */
#include "app/script_steps_combat.h"

#include <cmath>
#include <cstdlib>

#include "app/game_app.h"
#include "app/script.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"
#include "game/weapons/FpsWeaponSelect.h"
#include "game/weapons/WeaponFireButton.h"

namespace mc {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The movement steps use kTapFinger + 1 and + 2, so a held fire finger needs another id to stay a
// touch of its own.
constexpr int kFireFinger = ScriptDriver::kTapFinger + 3;

FpsWeaponSelect* selectionOf(Scene& scene) {
    FpsWeaponSelect* found = nullptr;
    scene.forEachObject([&](GameObject& o) {
        if (auto* s = o.getComponent<FpsWeaponSelect>(); s && s->isLive()) found = s;
    });
    return found;
}

StepStatus holdFire(ScriptDriver& driver, GameApp& game, const ScriptStep& step, std::string& failure) {
    char* end = nullptr;
    double seconds = std::strtod(step.args[0].c_str(), &end);
    // Text left over makes *end non-zero, so "2s" fails; isfinite is needed because strtod also
    // accepts "inf" and "nan".
    if (!end || *end || !std::isfinite(seconds) || seconds < 0.0) {
        failure = "hold-fire takes a number of seconds, not \"" + step.args[0] + "\"";
        return StepStatus::Failed;
    }
    Scene& scene = *game.runtime().scenes().current();
    WeaponFireButton* button = nullptr;
    int live = 0;
    scene.forEachObject([&](GameObject& o) {
        if (auto* b = o.getComponent<WeaponFireButton>(); b && b->isLive()) {
            button = b;
            ++live;
        }
    });
    // Counting them all, rather than stopping at the first, lets the step refuse an ambiguous
    // scene.
    if (live != 1) {
        failure = live == 0 ? "no fire button is shown in scene \"" + scene.name() + "\""
                            : std::to_string(live) + " fire buttons are shown at once (expected one)";
        return StepStatus::Failed;
    }
    std::optional<Vec2> at = driver.screenCentre(button->gameObject());
    if (!at) {
        failure = "the fire button '" + button->gameObject().path() + "' is on no canvas";
        return StepStatus::Failed;
    }
    // A finger held on the button, as a touch player fires.
    driver.queue(InputEvent::fingerDown(kFireFinger, *at));
    // Rounded to the nearest frame: 0.5 s gives 30. The first of them takes the press queued
    // above.
    driver.runFrames(std::lround(seconds / kFrameSeconds));
    // Only queued here: the game sees the release at the start of the next frame that something
    // runs.
    driver.queue(InputEvent::fingerUp(kFireFinger, *at));
    return StepStatus::Ok;
}

// Works in two taps and checks the game's state after each, since a click that landed does not
// prove that the panel opened or the weapon changed.
StepStatus selectWeapon(ScriptDriver& driver, GameApp& game, const ScriptStep& step, std::string& failure) {
    Scene& scene = *game.runtime().scenes().current();
    FpsWeaponSelect* selection = selectionOf(scene);
    if (!selection) {
        failure = "no weapon selection in scene \"" + scene.name() + "\"";
        return StepStatus::Failed;
    }
    const FpsWeaponSelect::Row* row = nullptr;
    for (const auto& r : FpsWeaponSelect::rows())
        if (step.args[0] == r.name) row = &r;
    if (!row) {
        failure = "no weapon called \"" + step.args[0] + "\" (Deagle, Smg45, Revolver, Sawoff, Shotgun, Akm, M4, Lmg)";
        return StepStatus::Failed;
    }
    std::string why;
    Button* openButton = driver.findButton("PauseGAME.WeaponSelectVoid", why);
    if (!openButton || driver.tap(*openButton, why) != StepStatus::Ok) {
        failure = "the weapons button cannot be pressed" + (why.empty() ? std::string() : ": " + why);
        return StepStatus::Failed;
    }
    GameObject* panel = selection->GunsSelectPanel.get();
    if (!panel || !panel->activeInHierarchy()) {
        failure = "the weapon selection panel did not open";
        return StepStatus::Failed;
    }
    // The row's distance from the table's start is its index, 2 for the third row, so `row` must
    // point into the table and not at a copy.
    std::string handler = std::string("FpsWeaponSelect.") +
                          FpsWeaponSelect::handlerName(static_cast<size_t>(row - FpsWeaponSelect::rows().data()));
    Button* pickButton = driver.findButton(handler, why);
    if (!pickButton || driver.tap(*pickButton, why) != StepStatus::Ok) {
        failure = "the " + step.args[0] + " button cannot be pressed" + (why.empty() ? std::string() : ": " + why);
        return StepStatus::Failed;
    }
    // row->weapon is a pointer to a member: the row picks the field and the live selection
    // supplies the object.
    GameObject* weapon = (selection->*(row->weapon)).get();
    if (!weapon || !weapon->activeInHierarchy()) {
        failure = "the " + step.args[0] + " is not in hand after its button was pressed";
        return StepStatus::Failed;
    }
    return StepStatus::Ok;
}

}  // namespace

void addCombatSteps(ScriptDriver& driver, GameApp& game) {
    driver.addStep("hold-fire", 1, 1, [&driver, &game](const ScriptStep& s, std::string& failure) {
        return holdFire(driver, game, s, failure);
    });
    driver.addStep("select-weapon", 1, 1, [&driver, &game](const ScriptStep& s, std::string& failure) {
        return selectWeapon(driver, game, s, failure);
    });
}

}  // namespace mc
