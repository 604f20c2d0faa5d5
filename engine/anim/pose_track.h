#pragma once
// PoseTrack: moves its object between a rest pose and an "on" pose as an animator parameter says.
//
//   { "name": "Hinge", "components": [ { "type": "PoseTrack", "animator": "Door",
//       "parameter": "Open", "kind": "bool", "rotation": [0, 90, 0], "seconds": 1.2 } ] }
//
// The rest pose is the object's local transform when the track starts. The on pose is that rest
// pose moved by `position` (local units, in the parent's space) and turned by `rotation` (Euler
// degrees about the object's own axes), so a track in a prefab works wherever the prefab is put.
// Between the two the track blends by a weight w from 0 (rest) to 1 (on): position rest + w *
// position, rotation rest * euler(w * rotation), so turns beyond 180 degrees go the long way.
//
// The track keeps a progress from 0 to 1 that moves toward its target at 1/`seconds` per second
// of game time (0 seconds: at once); w is that progress after `easing` ("linear", or "smooth" for
// ease in and out). A change of target mid-way turns back from where the track is, without a
// jump. The target by `kind`:
//   "bool"    1 while the parameter is true, else 0 (a door, a drawer, a bridge).
//   "float"   the parameter clamped to 0..1 (a bob that follows the walking speed).
//   "trigger" each trigger plays rest -> on, holds for `holdSeconds`, returns to rest; a trigger
//             during the play goes back toward on from the current pose (recoil, a knock).
//
// One track per moving object: to combine motions, put a track on a parent and one on a child.
// The track writes the transform only while its weight changes, so other code may place the
// object while it rests. A missing animator, a parameter the animator does not declare with
// that kind, or an unknown kind or easing is bad content, logged at start with the object's path;
// such a track stays still (an unknown easing falls back to linear).
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class PoseTrack : public Component {
    MC_COMPONENT(PoseTrack)
public:
    Ref<Animator> animator;
    std::string parameter;
    std::string kind = "bool";      // bool | float | trigger
    Vec3 position;                  // offset from rest when on
    Vec3 rotation;                  // Euler degrees from rest when on
    float seconds = 1.0f;           // rest to on
    float holdSeconds = 0.0f;       // trigger: time held at the on pose
    std::string easing = "smooth";  // linear | smooth

    void start() override;

    // Where the track is: 0 at rest, 1 on, after easing.
    float weight() const;
    // A trigger play is under way (rising, holding or returning).
    bool playing() const { return phase_ != Phase::Idle; }

private:
    friend class Animator;
    enum class Phase { Idle, Rising, Holding, Falling };

    void advance(float deltaSeconds, const Animator& owner);
    void playTrigger();
    // Moves progress toward target; returns the part of deltaSeconds left after reaching it.
    float moveToward(float target, float deltaSeconds);
    void applyPose();
    void reportContent(const std::string& what) const;

    ParameterKind kind_ = ParameterKind::Bool;
    bool smooth_ = true;
    bool joined_ = false;  // accepted by its animator
    int parameterIndex_ = -1;
    float progress_ = 0.0f;
    Phase phase_ = Phase::Idle;
    float holdLeftSeconds_ = 0.0f;
    Vec3 restPosition_;
    Quat restRotation_;
};

}  // namespace mc
