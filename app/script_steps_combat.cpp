/*
 * Plays gun fights from a script by working the on-screen controls, then reads the scene to judge
 * the result. A step queues finger events or taps buttons, runs frames so that the game takes
 * them, and looks at the live components again. Firing is one shared routine: hold-fire calls it
 * once, while fight loops over picking a mutant in sight, turning to it with aimAt and firing a
 * burst.
 */
#include "app/script_steps_combat.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "app/game_app.h"
#include "app/script.h"
#include "app/script_steps_movement.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_system.h"
#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/enemies/Zombie.h"
#include "game/player/CharacterControl.h"
#include "game/weapons/FpsWeaponSelect.h"
#include "game/weapons/WeaponFireButton.h"

namespace mc {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Finger 1003: taps use 1000 and the movement steps' stick and look fingers 1001 and 1002, so a
// held shot shares no id with them.
constexpr int kFireFinger = ScriptDriver::kTapFinger + 3;

FpsWeaponSelect* selectionOf(Scene& scene) {
    FpsWeaponSelect* found = nullptr;
    scene.forEachObject([&](GameObject& o) {
        if (auto* s = o.getComponent<FpsWeaponSelect>(); s && s->isLive()) found = s;
    });
    return found;
}

// The text must be a number to its last character: "1.5" passes, while "1.5s" stops at the s and
// is refused, as are negative, infinite and NaN values. `seconds` is overwritten even on refusal,
// so a caller must drop it then.
bool readSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return end && !*end && std::isfinite(seconds) && seconds >= 0.0;
}

StepStatus fireFor(ScriptDriver& driver, GameApp& game, double seconds, std::string& failure) {
    Scene& scene = *game.runtime().scenes().current();
    WeaponFireButton* button = nullptr;
    int live = 0;
    scene.forEachObject([&](GameObject& o) {
        if (auto* b = o.getComponent<WeaponFireButton>(); b && b->isLive()) {
            button = b;
            ++live;
        }
    });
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
    // Rounded, not cut: 0.3f / kFrameSeconds comes out just under 18, which truncation would turn
    // into 17 frames. With 0 seconds no frame runs, and the down and the up wait together for the
    // next one.
    driver.runFrames(std::lround(seconds / kFrameSeconds));
    // Still queued on return: the finger stays down for the game until the caller or a later step
    // runs a frame.
    driver.queue(InputEvent::fingerUp(kFireFinger, *at));
    return StepStatus::Ok;
}

StepStatus holdFire(ScriptDriver& driver, GameApp& game, const ScriptStep& step, std::string& failure) {
    double seconds = 0.0;
    if (!readSeconds(step.args[0], seconds)) {
        failure = "hold-fire takes a number of seconds, not \"" + step.args[0] + "\"";
        return StepStatus::Failed;
    }
    return fireFor(driver, game, seconds, failure);
}

// Where a player aims at a mutant: its head, else its middle.
GameObject& aimPointOf(GameObject& mutant) {
    GameObject* head = nullptr;
    // Depth first, ending at the first active head; a std::function, since a lambda held in auto
    // could not name itself to recurse. Without an active head the mutant's own position serves.
    std::function<void(GameObject&)> find = [&](GameObject& o) {
        for (GameObject* c : o.children()) {
            if (head) return;
            if (c->tag == "ZombieHead" && c->activeInHierarchy()) head = c;
            find(*c);
        }
    };
    find(mutant);
    return head ? *head : mutant;
}

bool within(const GameObject* o, const GameObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

constexpr float kBurstSeconds = 0.3f;
constexpr float kDefaultReachMetres = 30.0f;

// The nearest standing mutant within reach that the eye sees (the first thing a ray from the eye
// to its aim point meets is part of it); `unseen` counts those within reach out of sight.
Zombie* nearestInSight(Scene& scene, Vec3 eye, float reach, float& metres, int& unseen) {
    // `metres` starts at the reach and shrinks to the best distance so far. With a reach of 30, a
    // seen mutant at 12 m, a hidden one at 20 m and a seen one at 25 m give the first one, metres
    // 12 and unseen 1.
    Zombie* best = nullptr;
    metres = reach;
    unseen = 0;
    scene.forEachObject([&](GameObject& o) {
        auto* z = o.getComponent<Zombie>();
        if (!z || !z->isLive() || z->dead()) return;
        Vec3 to = aimPointOf(o).transform.position() - eye;
        float d = to.length();
        if (d >= reach || d < 1e-3f) return;
        // The ray runs half a metre past the aim point, so a collider lying a little behind that
        // point can still be met. Meeting nothing counts as unseen.
        auto hit = physics().raycast(eye, to * (1.0f / d), d + 0.5f);
        if (!hit || !within(hit->object, o)) {
            ++unseen;
            return;
        }
        if (d >= metres) return;
        best = z;
        metres = d;
    });
    return best;
}

Camera* playerEye(Scene& scene) {
    Camera* eye = nullptr;
    scene.forEachObject([&](GameObject& o) {
        if (auto* body = o.getComponent<CharacterControl>(); body && body->isLive() && body->playerCamera)
            eye = body->playerCamera.get();
    });
    return eye;
}

// fight SECONDS [METRES]: what a player does when mutants come: turn to the nearest one standing
// in sight within METRES (30, as far as a mutant sees), fire a short burst, and again; while
// those within reach are out of sight, wait for them to come round the corner, until none has
// shown for kPatienceSeconds. Fails after SECONDS, naming the nearest still standing.
constexpr float kPatienceSeconds = 3.0f;

StepStatus fight(ScriptDriver& driver, GameApp& game, const ScriptStep& step, std::string& failure) {
    double seconds = 0.0, reach = kDefaultReachMetres;
    if (!readSeconds(step.args[0], seconds) || (step.args.size() > 1 && !readSeconds(step.args[1], reach))) {
        failure = "fight takes SECONDS [METRES]";
        return StepStatus::Failed;
    }
    // Counted in frames run, not in clock time: 10 s is 600 frames from now, however slow the
    // machine. The limit is checked between passes, so a turn or burst under way can run past it.
    const long long until = game.runtime().framesRun() + std::lround(seconds * 60.0);
    long long lastSeen = game.runtime().framesRun();
    std::string left;
    while (game.runtime().framesRun() < until) {
        Scene& scene = *game.runtime().scenes().current();
        Camera* eye = playerEye(scene);
        if (!eye) {
            failure = "no live player to fight with in scene \"" + scene.name() + "\"";
            return StepStatus::Failed;
        }
        PlayerPrefHealt* health = nullptr;
        scene.forEachObject([&](GameObject& o) {
            if (auto* h = o.getComponent<PlayerPrefHealt>(); h && h->started()) health = h;
        });
        if (health && health->PlayerHealt <= 0) {
            failure = "the player fell in the fight" + (left.empty() ? "" : " (" + left + ")");
            return StepStatus::Failed;
        }
        float metres = 0.0f;
        int unseen = 0;
        // A handle: the mutant may fall and go while the player turns.
        Ref<Zombie> target(
            nearestInSight(scene, eye->transform().position(), static_cast<float>(reach), metres, unseen));
        if (!target) {
            // With nobody hidden in reach the fight ends as won at once. Otherwise it waits until
            // more than 180 frames have passed since a target was last picked, or since the start.
            // Looking every 6 frames, a step that meets only hidden mutants passes after 186
            // frames, if SECONDS leaves room for them.
            if (unseen == 0 || game.runtime().framesRun() - lastSeen > std::lround(kPatienceSeconds * 60.0f))
                return StepStatus::Ok;
            driver.runFrames(6);
            continue;
        }
        lastSeen = game.runtime().framesRun();
        left = target->gameObject().path() + " stands " + std::to_string(static_cast<int>(metres)) + " m away";
        // The head first; one too close to look up to is shot in the body.
        std::string why;
        if (aimAt(driver, game, aimPointOf(target->gameObject()), why) != StepStatus::Ok && target) {
            GameObject& mutant = target->gameObject();
            GameObject* body = nullptr;
            for (GameObject* c : mutant.children())
                if (!body && (c->name == "UpperBody" || c->name == "Body") && c->activeInHierarchy()) body = c;
            aimAt(driver, game, body ? *body : mutant, why);  // fires even when not quite on it
        }
        if (fireFor(driver, game, kBurstSeconds, failure) != StepStatus::Ok) return StepStatus::Failed;
        // Delivers the finger lift that the burst left queued, so the next burst begins with a
        // fresh press even when its aim needs no frame.
        driver.runFrames(1);
    }
    failure = "the fight is not over after " + step.args[0] + " s" + (left.empty() ? "" : ": " + left);
    return StepStatus::Failed;
}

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
    // The tap has already run the frame that takes it, so the panel's state can be judged here
    // without running another.
    GameObject* panel = selection->GunsSelectPanel.get();
    if (!panel || !panel->activeInHierarchy()) {
        failure = "the weapon selection panel did not open";
        return StepStatus::Failed;
    }
    // `row` points into the table that rows() hands out, so its distance from the start is the
    // index handlerName takes: the third row gives 2. This needs rows() to give the same storage
    // on each call.
    std::string handler = std::string("FpsWeaponSelect.") +
                          FpsWeaponSelect::handlerName(static_cast<size_t>(row - FpsWeaponSelect::rows().data()));
    Button* pickButton = driver.findButton(handler, why);
    if (!pickButton || driver.tap(*pickButton, why) != StepStatus::Ok) {
        failure = "the " + step.args[0] + " button cannot be pressed" + (why.empty() ? std::string() : ": " + why);
        return StepStatus::Failed;
    }
    // `weapon` in a row is a pointer to a member, applied here to this scene's selection. It is
    // read after the tap, so it shows what the press did.
    GameObject* weapon = (selection->*(row->weapon)).get();
    if (!weapon || !weapon->activeInHierarchy()) {
        failure = "the " + step.args[0] + " is not in hand after its button was pressed";
        return StepStatus::Failed;
    }
    return StepStatus::Ok;
}

}  // namespace

// The handlers read args[0] unchecked and so lean on the argument counts given here. They hold
// references, so the driver and the game must outlive the steps' last run.
void addCombatSteps(ScriptDriver& driver, GameApp& game) {
    driver.addStep("hold-fire", 1, 1, [&driver, &game](const ScriptStep& s, std::string& failure) {
        return holdFire(driver, game, s, failure);
    });
    driver.addStep("fight", 1, 2, [&driver, &game](const ScriptStep& s, std::string& failure) {
        return fight(driver, game, s, failure);
    });
    driver.addStep("select-weapon", 1, 1, [&driver, &game](const ScriptStep& s, std::string& failure) {
        return selectWeapon(driver, game, s, failure);
    });
}

}  // namespace mc
