/*
 * Counts the holds taken and calls the edge function only when the count leaves zero or returns to
 * it; for the world hold that edge stops the time scale and later restores it.
 */
#include "game/core/holds.h"

#include "engine/core/time.h"

namespace mc {
namespace {

float paceAfterHold = 1.0f;

void stopOrResumeTime(bool held) {
    if (held) {
        paceAfterHold = Time::timeScale;
        Time::timeScale = 0.0f;
    } else {
        Time::timeScale = paceAfterHold;
    }
}

}  // namespace

HoldToken& HoldToken::operator=(HoldToken&& other) noexcept {
    if (this != &other) {
        release();
        hold_ = other.hold_;
        other.hold_ = nullptr;
    }
    return *this;
}

void HoldToken::release() {
    if (!hold_) return;
    Hold* hold = hold_;
    // Cleared before giveBack, so a release reached again from there finds an empty token.
    hold_ = nullptr;
    hold->giveBack();
}

HoldToken Hold::take() {
    if (count_++ == 0 && edge_) edge_(true);
    return HoldToken(this);
}

void Hold::giveBack() {
    if (count_ > 0 && --count_ == 0 && edge_) edge_(false);
}

Hold& playerInputHold() {
    static Hold hold;
    return hold;
}

Hold& worldHold() {
    static Hold hold(stopOrResumeTime);
    return hold;
}

void setTimeScale(float scale) {
    // Under a hold the pace is only remembered; writing it to Time would restart the world.
    if (worldHold().held())
        paceAfterHold = scale;
    else
        Time::timeScale = scale;
}

}  // namespace mc
