/*
 * Blends an object's local transform between the pose it had at start and an offset pose, driven
 * by one animator parameter. start() validates the scene's settings and joins the animator, which
 * from then on drives the track through advance() and playTrigger(). advance() picks a target, or
 * steps through the trigger phases, and lets moveToward() change the linear progress; applyPose()
 * then turns that progress, eased by weight(), into a transform. Until start() has succeeded,
 * advance() does nothing.
 */
#include "engine/anim/pose_track.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace mc {
namespace {
// Float steps of a frame's time rarely add up to exactly 1; this close counts as there, so a
// track ends exactly on its pose on the frame its time is up.
constexpr float kArrivedProgress = 1e-5f;
}  // namespace

void PoseTrack::describe(Schema<PoseTrack>& s) {
    s.field("animator", &PoseTrack::animator)
        .field("parameter", &PoseTrack::parameter)
        .field("kind", &PoseTrack::kind)
        .field("position", &PoseTrack::position)
        .field("rotation", &PoseTrack::rotation)
        .field("seconds", &PoseTrack::seconds)
        .field("holdSeconds", &PoseTrack::holdSeconds)
        .field("easing", &PoseTrack::easing);
}

void PoseTrack::reportContent(const std::string& what) const {
    const std::string& file = scene().sourceFile;
    log::error((file.empty() ? "" : file + ": ") + "PoseTrack on '" + gameObject().path() + "': " + what);
}

// Each early return below leaves joined_ false, which keeps advance() from using parameterIndex_
// when it is not a valid index.
void PoseTrack::start() {
    restPosition_ = transform().localPosition;
    restRotation_ = transform().localRotation;
    progress_ = 0.0f;
    phase_ = Phase::Idle;
    joined_ = false;

    smooth_ = easing == "smooth";
    if (!smooth_ && easing != "linear") reportContent("easing '" + easing + "' is not linear or smooth; using linear");
    if (seconds < 0.0f) reportContent("seconds is negative; the track moves at once");
    if (holdSeconds < 0.0f) reportContent("holdSeconds is negative; the track does not hold");

    bool knownKind = false;
    for (ParameterKind k : {ParameterKind::Bool, ParameterKind::Float, ParameterKind::Trigger}) {
        if (kind != parameterKindName(k)) continue;
        kind_ = k;
        knownKind = true;
    }
    if (!knownKind) {
        reportContent("kind '" + kind + "' is not bool, float or trigger; the track stays still");
        return;
    }
    // The scan stops at this component, so only a track listed earlier counts: the first of two
    // stays usable and the later one refuses to join.
    for (const auto& c : gameObject().components()) {
        if (c.get() == this) break;
        if (componentAs<PoseTrack>(c.get())) {
            reportContent("a second PoseTrack on one object would fight the first; put it on a child object");
            return;
        }
    }
    if (!animator) {
        reportContent("no animator for parameter '" + parameter + "'; the track stays still");
        return;
    }
    parameterIndex_ = animator->addTrack(*this, kind_, parameter);
    if (parameterIndex_ < 0) {
        reportContent("parameter '" + parameter + "' is not a " + parameterKindName(kind_) + " parameter of the " +
                      animator->describeSelf() + "; the track stays still");
        return;
    }
    joined_ = true;
}

// Smoothing keeps 0 and 1 exact and flattens the ends: progress 0.25 gives 0.0625 * 2.5 = 0.15625.
float PoseTrack::weight() const { return smooth_ ? progress_ * progress_ * (3.0f - 2.0f * progress_) : progress_; }

float PoseTrack::moveToward(float target, float deltaSeconds) {
    float gap = std::fabs(target - progress_);
    if (seconds <= 0.0f) {
        progress_ = target;
        return deltaSeconds;
    }
    float step = deltaSeconds / seconds;
    // With seconds 1.2, progress 0.9, target 1 and a 0.2 s frame, the step is about 0.167 and the
    // gap 0.1, so the track arrives with 0.2 - 0.12 = 0.08 s left. The tolerance can accept a gap
    // slightly larger than the step, hence the clamp to 0 on the leftover.
    if (gap <= step + kArrivedProgress) {
        progress_ = target;
        return std::max(0.0f, deltaSeconds - gap * seconds);
    }
    progress_ += target > progress_ ? step : -step;
    return 0.0f;
}

// Progress is kept, so a trigger while falling rises from the current pose, and one while holding
// starts the hold again in full.
void PoseTrack::playTrigger() { phase_ = Phase::Rising; }

void PoseTrack::advance(float deltaSeconds, const Animator& owner) {
    if (!joined_) return;
    float before = progress_;
    switch (kind_) {
        case ParameterKind::Bool:
            moveToward(owner.valueAt(parameterIndex_) != 0.0f ? 1.0f : 0.0f, deltaSeconds);
            break;
        case ParameterKind::Float:
            moveToward(std::clamp(owner.valueAt(parameterIndex_), 0.0f, 1.0f), deltaSeconds);
            break;
        case ParameterKind::Trigger: {
            // Time left over in one phase carries into the next, so a play lasts exactly
            // seconds + holdSeconds + seconds whatever the frame rate.
            float left = deltaSeconds;
            while (phase_ != Phase::Idle && left > 0.0f) {
                if (phase_ == Phase::Rising) {
                    left = moveToward(1.0f, left);
                    // Exact comparison works because moveToward() assigns the target itself on
                    // arrival.
                    if (progress_ == 1.0f) {
                        phase_ = Phase::Holding;
                        holdLeftSeconds_ = std::max(0.0f, holdSeconds);
                    }
                } else if (phase_ == Phase::Holding) {
                    // With seconds 0.1 and holdSeconds 0.05, a 0.12 s frame from rest finishes the
                    // rise and leaves 0.02 s here, so 0.03 s of hold remains.
                    if (left < holdLeftSeconds_) {
                        holdLeftSeconds_ -= left;
                        left = 0.0f;
                    } else {
                        left -= holdLeftSeconds_;
                        phase_ = Phase::Falling;
                    }
                } else {
                    left = moveToward(0.0f, left);
                    if (progress_ == 0.0f) phase_ = Phase::Idle;
                }
            }
            break;
        }
    }
    if (progress_ != before) applyPose();
}

// Computed from the stored rest pose rather than the current transform, so rounding errors do not
// build up over frames.
void PoseTrack::applyPose() {
    float w = weight();
    transform().localPosition = restPosition_ + position * w;
    transform().localRotation = restRotation_ * Quat::fromEulerDegrees(rotation * w);
}

}  // namespace mc
