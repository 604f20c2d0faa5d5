/*
 * Plays one throw from button to blast: it taps the launcher's button, runs frames until a grenade
 * appears that was not there before, then until that one explodes and its blast object is gone.
 * Objects may be destroyed while frames run, so those kept across frames are held in a Ref and
 * tested before use.
 */
#include "app/script_steps_grenade.h"

#include <cmath>
#include <vector>

#include "app/game_app.h"
#include "app/script.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/GrenadeLaunch.h"

namespace mc {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// On top of the throw time and the fuse: a grenade the physics loses still ends the step.
constexpr float kSlackSeconds = 2.0f;

// Live grenades only: the template each throw copies lies inactive in the scene.
std::vector<Ref<Grenade>> flyingGrenades(Scene& scene) {
    std::vector<Ref<Grenade>> found;
    scene.forEachObject([&](GameObject& o) {
        if (auto* g = o.getComponent<Grenade>(); g && o.activeInHierarchy()) found.emplace_back(g);
    });
    return found;
}

// Refs whose grenade has gone are skipped, so only grenades that still exist are compared by
// address.
bool seenBefore(const std::vector<Ref<Grenade>>& before, const Grenade* g) {
    for (const auto& b : before)
        if (b && b.get() == g) return true;
    return false;
}

StepStatus throwGrenade(ScriptDriver& driver, GameApp& game, std::string& failure) {
    Scene& scene = *game.runtime().scenes().current();
    GrenadeLaunch* launcher = nullptr;
    scene.forEachObject([&](GameObject& o) {
        if (auto* l = o.getComponent<GrenadeLaunch>(); l && l->isLive()) launcher = l;
    });
    if (!launcher) {
        failure = "no grenade thrower in scene \"" + scene.name() + "\"";
        return StepStatus::Failed;
    }
    // Tested before the tap, so an empty count gets its own message.
    if (launcher->GrenadeCount <= 0) {
        failure = "no grenade is left";
        return StepStatus::Failed;
    }
    std::string why;
    Button* button = driver.findButton("GrenadeLaunch.GrenadeButtonVoid", why);
    if (!button) {
        failure = "the grenade button cannot be pressed: " + why;
        return StepStatus::Failed;
    }
    Ref<GrenadeLaunch> thrower(launcher);
    // Taken before the tap, so a grenade already in the air is not mistaken for this throw.
    std::vector<Ref<Grenade>> before = flyingGrenades(scene);
    int32_t countBefore = thrower->GrenadeCount;
    // The count must drop by exactly one: from 3, only 2 passes. This catches a click that the
    // launcher ignored.
    if (driver.tap(*button, why) != StepStatus::Ok || !thrower || thrower->GrenadeCount != countBefore - 1) {
        failure = "pressing the grenade button started no throw";
        return StepStatus::Failed;
    }

    // Stands in when the launcher has no template or the template has no Grenade.
    float fuseSeconds = 3.0f;
    if (thrower->Grenade)
        if (auto* tpl = thrower->Grenade->getComponent<Grenade>()) fuseSeconds = tpl->delay;
    // With a GmaxZaman of 1 and a fuse of 3 the limit is 6 s, or 360 frames.
    long limit = std::lround((thrower->GmaxZaman + fuseSeconds + kSlackSeconds) / kFrameSeconds);

    Ref<Grenade> thrown;
    long frame = 0;
    for (; frame < limit && !thrown; ++frame) {
        driver.runFrames(1);
        for (const auto& g : flyingGrenades(*game.runtime().scenes().current()))
            if (!seenBefore(before, g.get())) thrown = g;
    }
    if (!thrown) {
        failure = "no grenade left the hand after the button was pressed";
        return StepStatus::Failed;
    }
    // Held apart from `thrown`, because the blast object may outlast the grenade.
    Ref<GameObject> blast = thrown->GrenadeCollider;
    auto exploded = [&] { return !thrown || (blast && blast->activeSelf()); };
    // `frame` carries on from the wait above, so both waits together stay within `limit`.
    for (; frame < limit && !exploded(); ++frame) driver.runFrames(1);
    if (!exploded()) {
        failure = "the thrown grenade did not explode in time";
        return StepStatus::Failed;
    }
    // The blast zone does its work while it is on; the step ends once it has gone.
    for (; frame < limit + std::lround(1.0f / kFrameSeconds) && blast; ++frame) driver.runFrames(1);
    return StepStatus::Ok;
}

}  // namespace

void addGrenadeSteps(ScriptDriver& driver, GameApp& game) {
    driver.addStep("throw-grenade", 0, 0, [&driver, &game](const ScriptStep&, std::string& failure) {
        return throwGrenade(driver, game, failure);
    });
}

}  // namespace mc
