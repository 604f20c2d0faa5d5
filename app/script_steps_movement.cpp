/*
 * Walks, turns and holds keys as a player would, by steering in a closed loop. On each frame the
 * walking and aiming code reads where the body or camera now is, works out the stick push or look
 * drag still needed, queues it as finger events through Hands and runs one frame. Walking follows
 * corners from the navigation mesh until the player's capsule meets the wanted trigger zone;
 * aiming goes on until the camera's forward line is close enough to the target. aimAt is also what
 * the fight step turns with.
 */
#include "app/script_steps_movement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/game_app.h"
#include "app/script.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "game/player/CharacterControl.h"
#include "game/player/MobileInput.h"

namespace mc {
namespace {

// Degrees are divided by lookSpeed to get pixels, so this caps the turn as well: at a lookSpeed of
// 0.2, 12 pixels ask for 2.4 degrees a frame.
constexpr float kMaxDragPerFrame = 12.0f;  // pixels: a brisk but human swipe
// A quarter of a degree is a hand's breadth at 30 m: far targets must be hit, not just neared.
constexpr float kLookAtToleranceDegrees = 0.25f;
constexpr float kLookAtSeconds = 5.0f;
// Half a second of frames between fresh paths, so a walk that drifts off its path is put right.
constexpr int kRepathFrames = 30;

std::string describe(Vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

std::string metres(float d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f m", d);
    return text;
}

// Unlike a bare strtod, this refuses an empty text, trailing characters, negative and non-finite
// values. `out` keeps its old value on refusal, which lets a caller preset a default.
bool parseSeconds(const std::string& s, float& out) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || !end || *end || !std::isfinite(v) || v < 0.0) return false;
    out = static_cast<float>(v);
    return true;
}

// Height is left out, so a corner counts as reached even when the mesh and the player's origin
// differ in y.
float horizontalDistance(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Signed degrees from `from` to `to` about y, both horizontal; positive turns right.
float yawBetween(Vec3 from, Vec3 to) {
    // Angles are 0 along +z and grow towards +x. The difference is then brought into -180..180 so
    // that the shorter way round is taken: from 170 to -170 degrees gives -340, which becomes 20
    // to the right.
    float a = std::atan2(from.x, from.z), b = std::atan2(to.x, to.z);
    float d = (b - a) * kRadToDeg;
    while (d > 180.0f) d -= 360.0f;
    while (d < -180.0f) d += 360.0f;
    return d;
}

// Borrowed pointers into the scene; all three are set only after findRig has returned true.
struct Rig {
    MobileInput* relay = nullptr;
    CharacterControl* body = nullptr;
    CharacterController* mover = nullptr;
};

bool findRig(Scene& scene, Rig& rig, std::string& why) {
    int count = 0;
    scene.forEachObject([&](GameObject& o) {
        auto* relay = o.getComponent<MobileInput>();
        if (!relay || !relay->isLive()) return;
        ++count;
        rig.relay = relay;
        rig.body = o.getComponent<CharacterControl>();
        rig.mover = o.getComponent<CharacterController>();
    });
    // Two live rigs are refused as well as none, since the loop keeps just the last one met and
    // the steps could drive the wrong player.
    if (count != 1) {
        why = count == 0 ? "no live player rig (MobileInput) in scene \"" + scene.name() + "\""
                         : std::to_string(count) + " live player rigs in scene \"" + scene.name() + "\" (expected one)";
        return false;
    }
    if (!rig.body || !rig.mover) {
        why =
            "the player rig on " + rig.relay->gameObject().path() + " lacks a CharacterControl or CharacterController";
        return false;
    }
    return true;
}

// The object's own trigger wins over those of its children, which are searched depth first. Null
// when the whole subtree has no live trigger.
ColliderComponent* triggerOf(GameObject& o) {
    for (auto& c : o.components())
        if (auto* t = dynamic_cast<ColliderComponent*>(c.get()); t && t->isTrigger && t->isLive()) return t;
    for (GameObject* child : o.children())
        if (ColliderComponent* t = triggerOf(*child)) return t;
    return nullptr;
}

// The centre of a collider in the world.
Vec3 centreOf(const ColliderComponent& c) {
    // The collider's centre is local, so it is scaled, then turned, then moved: a centre of (0, 1,
    // 0) on an unturned object at (5, 0, 0) with scale 2 lies at (5, 2, 0).
    const Transform& t = c.gameObject().transform;
    return t.position() + t.rotation().rotate(scale(c.center, t.lossyScale()));
}

// Drives the rig's touch controls for the steps as a player's fingers do, through the game's input
// queue: one finger on the stick, one on the look field.
class Hands {
public:
    Hands(ScriptDriver& driver, Rig rig) : driver_(driver), rig_(rig) {}
    // Lifts the fingers on every way out of a step, early failures included. The lifts are only
    // queued and reach the game with the next frame run.
    ~Hands() { releaseAll(); }

    // Holds the stick in a direction in its own axes (x right, y forward). The finger goes down
    // once and then only moves, so calling this each frame is one long hold. Without a stick or a
    // place for it on screen, nothing is queued.
    void push(Vec2 direction) {
        JoyStick* stick = rig_.relay->joyStick.get();
        if (!stick) return;
        std::optional<Vec2> at = stick->screenPointFor(direction);
        if (!at) return;
        if (!stickDown_) {
            // Down at the stick's centre, which is surely on it, then over to the direction.
            std::optional<Vec2> centre = stick->screenPointFor({});
            driver_.queue(InputEvent::fingerDown(kStickFinger, centre ? *centre : *at));
            stickDown_ = true;
        }
        driver_.queue(InputEvent::fingerMove(kStickFinger, *at));
        stickAt_ = *at;
    }

    // A drag this frame, in look-field pixels (x right, y up).
    void drag(Vec2 pixels) {
        FixedTouchField2* field = rig_.relay->TouchField.get();
        if (!field) return;
        std::optional<Rect> area = screenRectOf(field->gameObject());
        if (!area) return;
        // Screen y grows downwards while a drag's y grows upwards, hence the minus: from (400,
        // 300) a drag of (12, 5) leads to (412, 295).
        Vec2 next{fingerAt_.x + pixels.x, fingerAt_.y - pixels.y};
        // The 4 pixel margin keeps the finger off the field's very edge.
        bool inside = next.x > area->x + 4.0f && next.x < area->x + area->width - 4.0f && next.y > area->y + 4.0f &&
                      next.y < area->y + area->height - 4.0f;
        if (fingerDown_ && !inside) {
            // Out of room: lift the finger now and put it down again at the centre next frame.
            liftFinger();
            return;
        }
        // The down and the first move go into the same frame, so a new touch loses no drag. `next`
        // is worked out again, as the one above started from an old finger position.
        if (!fingerDown_) {
            fingerAt_ = {area->x + area->width * 0.5f, area->y + area->height * 0.5f};
            driver_.queue(InputEvent::fingerDown(kLookFinger, fingerAt_));
            fingerDown_ = true;
            next = {fingerAt_.x + pixels.x, fingerAt_.y - pixels.y};
        }
        fingerAt_ = next;
        driver_.queue(InputEvent::fingerMove(kLookFinger, fingerAt_));
    }

    void frame() { driver_.runFrames(1); }

    // May be called twice: the flags make the second call do nothing, as when walkTo lets go on
    // arrival and the destructor follows.
    void releaseAll() {
        if (stickDown_) driver_.queue(InputEvent::fingerUp(kStickFinger, stickAt_));
        stickDown_ = false;
        liftFinger();
    }

private:
    // Two ids of their own, so the stick and the look field can be held at once and neither is
    // mistaken for the tapping finger.
    static constexpr int kStickFinger = ScriptDriver::kTapFinger + 1;
    static constexpr int kLookFinger = ScriptDriver::kTapFinger + 2;

    void liftFinger() {
        if (!fingerDown_) return;
        driver_.queue(InputEvent::fingerUp(kLookFinger, fingerAt_));
        fingerDown_ = false;
    }

    ScriptDriver& driver_;
    Rig rig_;
    bool stickDown_ = false;
    Vec2 stickAt_;
    bool fingerDown_ = false;
    Vec2 fingerAt_;
};

bool bodyInside(const Rig& rig, const ColliderComponent& zone) {
    const CharacterController& cc = *rig.mover;
    Vec3 feet = cc.transform().position();
    // Heights are taken from the mover's position as the capsule's bottom: with radius 0.5, centre
    // height 1 and height 2 the spheres sit at 0.5, 1 and 1.5.
    float r = cc.radius;
    // The capsule as three spheres: its bottom, middle and top.
    for (float y : {r, cc.center.y, cc.height - r}) {
        for (Component* c : physics().overlapSphere(feet + Vec3{cc.center.x, y, cc.center.z}, r, true))
            if (c == &zone) return true;
    }
    return false;
}

// Picks a zone, finds ground near it, then walks there frame by frame. The step passes when the
// body overlaps the zone itself, not when it reaches the ground point.
StepStatus walkTo(ScriptDriver& driver, GameApp& game, const ScriptStep& step, std::string& failure) {
    Scene& scene = *game.runtime().scenes().current();
    Rig rig;
    if (!findRig(scene, rig, failure)) return StepStatus::Failed;
    float seconds = 20.0f;
    if (step.args.size() > 1 && !parseSeconds(step.args[1], seconds)) {
        failure = "expected SECONDS, found \"" + step.args[1] + "\"";
        return StepStatus::Failed;
    }
    const std::string& what = step.args[0];
    Vec3 feet = rig.mover->transform().position();
    ColliderComponent* zone = nullptr;
    std::string zoneName;
    // rfind with position 0 is a test for the prefix; the 4 below is its length.
    if (what.rfind("tag:", 0) == 0) {
        std::string tag = what.substr(4);
        // Nearest in a straight line from the player's start, not by length of path, so a zone
        // behind a wall can be chosen over one that is quicker to reach.
        float best = std::numeric_limits<float>::infinity();
        scene.forEachObject([&](GameObject& o) {
            if (o.tag != tag || !o.activeInHierarchy()) return;
            for (auto& c : o.components()) {
                auto* t = dynamic_cast<ColliderComponent*>(c.get());
                if (!t || !t->isTrigger || !t->isLive()) continue;
                float d = distance(centreOf(*t), feet);
                if (d < best) {
                    best = d;
                    zone = t;
                }
            }
        });
        if (!zone) {
            failure = "expected an active trigger zone tagged \"" + tag + "\", found none";
            return StepStatus::Failed;
        }
        zoneName = zone->gameObject().path() + " (tag " + tag + ")";
    } else {
        GameObject* target = driver.findObject(what, failure);
        if (!target) return StepStatus::Failed;
        zone = triggerOf(*target);
        if (!zone) {
            failure = "expected " + target->path() + " to have an active trigger zone to walk into, found none";
            return StepStatus::Failed;
        }
        zoneName = target->path();
    }
    NavSystem* nav = NavSystem::active();
    if (!nav || !nav->mesh()) {
        failure = "scene \"" + scene.name() + "\" has no navigation mesh to walk " + zoneName + " on";
        return StepStatus::Failed;
    }
    Vec3 goalCentre = centreOf(*zone);
    // A zone's centre can hang above the floor, and a path needs an end on the mesh, so the walk
    // aims for the closest mesh point within these limits.
    std::optional<Vec3> goal = nav->mesh()->nearestPoint(goalCentre, {2.0f, 3.0f, 2.0f});
    if (!goal) {
        failure = "expected walkable ground at " + zoneName + ", found none near " + describe(goalCentre);
        return StepStatus::Failed;
    }

    Hands hands(driver, rig);
    NavPath path;
    long frames = static_cast<long>(std::ceil(seconds * 60.0f));
    // One more check than frames: 20 s runs up to 1200 frames and the pass with f == 1200 only
    // looks, so an arrival on the last frame still counts.
    for (long f = 0; f <= frames; ++f) {
        if (bodyInside(rig, *zone)) {
            // Let go and stand, as a player does on arrival; the zone hears of the body at the
            // next fixed step.
            hands.releaseAll();
            hands.frame();
            hands.frame();
            return StepStatus::Ok;
        }
        if (f == frames || game.app().quitRequested()) break;
        feet = rig.mover->transform().position();
        // With no corners left a path is sought on each frame, which covers the last stretch when
        // the player has reached the goal point but not yet the zone.
        if (f % kRepathFrames == 0 || path.corners.empty()) {
            path = nav->mesh()->findPath(feet, *goal);
            if (path.status != NavPathStatus::Found) {
                failure = "expected a path from " + describe(feet) + " to " + zoneName + ", found " +
                          navPathStatusName(path.status);
                return StepStatus::Failed;
            }
        }
        // The first corner not yet reached; past the last one, the zone's own centre.
        while (!path.corners.empty() && horizontalDistance(path.corners.front(), feet) < 0.3f)
            path.corners.erase(path.corners.begin());
        Vec3 aim = path.corners.empty() ? goalCentre : path.corners.front();
        Vec3 way{aim.x - feet.x, 0.0f, aim.z - feet.z};
        way = way.normalized();
        Transform& body = rig.body->transform();
        Vec3 forward = body.forward(), right = body.right();
        // The way to go in the body's own axes. Facing +z with the corner due +x, it is (1, 0):
        // the player sidesteps right at once while the drag below turns the body, so walking need
        // not wait for the turn.
        Vec2 stick{dot(way, right), dot(way, forward)};
        // Stretched to a full push, since a tilted forward shortens it; a near-zero push is left
        // as it is, which avoids dividing by zero.
        if (stick.length() > 1e-4f) stick = stick * (1.0f / stick.length());
        hands.push(stick);
        float turn = yawBetween(Vec3{forward.x, 0.0f, forward.z}, way);
        // The floor keeps the division below finite when lookSpeed is 0.
        float lookSpeed = std::max(rig.body->lookSpeed, 0.01f);
        hands.drag({std::clamp(turn / lookSpeed, -kMaxDragPerFrame, kMaxDragPerFrame), 0.0f});
        hands.frame();
    }
    hands.releaseAll();
    Vec3 at = rig.mover->transform().position();
    // metres() ends in " m"; cutting two characters leaves the bare number, so 20 seconds reads
    // "20.00 s".
    failure = "expected the player inside " + zoneName + " within " +
              metres(seconds).substr(0, metres(seconds).size() - 2) + " s, found the player at " + describe(at) + ", " +
              metres(horizontalDistance(at, goalCentre)) + " from it";
    return StepStatus::Failed;
}

StepStatus lookAt(ScriptDriver& driver, GameApp& game, const ScriptStep& step, std::string& failure) {
    GameObject* target = driver.findObject(step.args[0], failure);
    if (!target) return StepStatus::Failed;
    return aimAt(driver, game, *target, failure);
}

}  // namespace

StepStatus aimAt(ScriptDriver& driver, GameApp& game, GameObject& aimed, std::string& failure) {
    Scene& scene = *game.runtime().scenes().current();
    Rig rig;
    if (!findRig(scene, rig, failure)) return StepStatus::Failed;
    // A handle, since the object may be destroyed in the frames run below; it then turns empty and
    // ends the loop.
    Ref<GameObject> target(&aimed);
    Camera* camera = rig.body->playerCamera.get();
    if (!camera) {
        failure = "the player's CharacterControl has no playerCamera to aim with";
        return StepStatus::Failed;
    }
    Hands hands(driver, rig);
    float off = 180.0f;
    for (long f = 0; f <= static_cast<long>(kLookAtSeconds * 60.0f) && target; ++f) {
        Transform& eye = camera->transform();
        Vec3 aim = eye.forward();
        // Worked out anew each frame, so a moving target is followed and the eye's own motion is
        // allowed for.
        Vec3 wanted = (target->transform.position() - eye.position()).normalized();
        // Rounding can take the dot product of two unit vectors a little over 1, where acos gives
        // NaN; the clamp prevents that.
        off = std::acos(std::clamp(dot(aim, wanted), -1.0f, 1.0f)) * kRadToDeg;
        if (off <= kLookAtToleranceDegrees) return StepStatus::Ok;
        float yaw = yawBetween(Vec3{aim.x, 0.0f, aim.z}, Vec3{wanted.x, 0.0f, wanted.z});
        // For a unit vector asin(y) is its angle above the horizon: a target at y 0.5 seen from a
        // level gaze is 30 degrees up. At a lookSpeed of 0.2 that is 150 pixels, so the drag stays
        // at 12 until the rest is small.
        float pitchUp =
            (std::asin(std::clamp(wanted.y, -1.0f, 1.0f)) - std::asin(std::clamp(aim.y, -1.0f, 1.0f))) * kRadToDeg;
        float lookSpeed = std::max(rig.body->lookSpeed, 0.01f);
        hands.drag({std::clamp(yaw / lookSpeed, -kMaxDragPerFrame, kMaxDragPerFrame),
                    std::clamp(pitchUp / lookSpeed, -kMaxDragPerFrame, kMaxDragPerFrame)});
        hands.frame();
    }
    if (!target) return StepStatus::Ok;  // gone while turning to it: nothing is left to aim at
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", off);
    failure = "expected the aim on " + target->path() + " within " + std::to_string(static_cast<int>(kLookAtSeconds)) +
              " s, found it " + text + " degrees away";
    return StepStatus::Failed;
}

namespace {

StepStatus hold(ScriptDriver& driver, const ScriptStep& step, std::string& failure) {
    Key key = keyFromName(step.args[0]);
    if (key == Key::Unknown) {
        failure = "expected a key name (W, LeftShift, Space, ...), found \"" + step.args[0] + "\"";
        return StepStatus::Failed;
    }
    float seconds = 0.0f;
    if (!parseSeconds(step.args[1], seconds)) {
        failure = "expected SECONDS, found \"" + step.args[1] + "\"";
        return StepStatus::Failed;
    }
    // Down now, up after the frames: `hold KEY 0` is a tap that the next frame sees whole.
    driver.queue(InputEvent::keyDown(key));
    // The small subtraction keeps a product that lands a hair over a whole number from costing an
    // extra frame: 0.5 s gives 30. For 0 s the ceiling is 0, and no frame is run.
    driver.runFrames(static_cast<long>(std::ceil(seconds * 60.0f - 1e-6f)));
    driver.queue(InputEvent::keyUp(key));
    return StepStatus::Ok;
}

}  // namespace

// The second argument of walk-to may be absent, and walkTo tests for it. The driver stores
// handlers that refer back to it and to the game, so both must stay alive while scripts run.
void addMovementSteps(ScriptDriver& driver, GameApp& game) {
    driver.addStep("walk-to", 1, 2, [&driver, &game](const ScriptStep& s, std::string& failure) {
        return walkTo(driver, game, s, failure);
    });
    driver.addStep("look-at", 1, 1, [&driver, &game](const ScriptStep& s, std::string& failure) {
        return lookAt(driver, game, s, failure);
    });
    driver.addStep("hold", 2, 2,
                   [&driver](const ScriptStep& s, std::string& failure) { return hold(driver, s, failure); });
}

}  // namespace mc
