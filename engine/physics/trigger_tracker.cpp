/*
 * Turns overlaps into events by walking two sorted lists side by side. addOverlap and dropCollider
 * gather changes, then finishStep merges the new pairs with the previous ones and keeps the new
 * list, still sorted, for the next merge. Events come out as enters, then stays, then exits, each
 * group in key order.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>

namespace mc {
namespace {

bool keyLess(const TriggerPair& a, const TriggerPair& b) {
    if (a.trigger != b.trigger) return a.trigger < b.trigger;
    return a.other < b.other;
}

bool sameKey(const TriggerPair& a, const TriggerPair& b) { return a.trigger == b.trigger && a.other == b.other; }

bool involves(const TriggerPair& pair, ColliderId id) { return pair.trigger == id || pair.other == id; }

TriggerEvent makeEvent(TriggerEvent::Kind kind, const TriggerPair& pair) {
    return {kind, pair.triggerUserId, pair.otherUserId, pair.trigger, pair.other};
}

}  // namespace

void TriggerTracker::addOverlap(const TriggerPair& pair) { current_.push_back(pair); }

void TriggerTracker::dropCollider(ColliderId collider) {
    // The pairs are copied out before they are erased, so their exits can still be reported.
    // Erasing keeps the rest in sorted order.
    for (const TriggerPair& pair : previous_) {
        if (involves(pair, collider)) dropped_.push_back(pair);
    }
    std::erase_if(previous_, [&](const TriggerPair& pair) { return involves(pair, collider); });
}

void TriggerTracker::finishStep(std::vector<TriggerEvent>& events) {
    events.clear();
    std::sort(current_.begin(), current_.end(), keyLess);
    current_.erase(std::unique(current_.begin(), current_.end(), sameKey), current_.end());

    std::vector<TriggerPair> exits = std::move(dropped_);
    dropped_.clear();
    // These point into current_, which must stay untouched until the Stay events are written.
    std::vector<const TriggerPair*> stays;
    std::size_t p = 0;
    // With A and C before and B and C now, A exits, B enters and C stays.
    for (const TriggerPair& pair : current_) {
        while (p < previous_.size() && keyLess(previous_[p], pair)) exits.push_back(previous_[p++]);
        if (p < previous_.size() && sameKey(previous_[p], pair)) {
            stays.push_back(&pair);
            ++p;
        } else {
            events.push_back(makeEvent(TriggerEvent::Kind::Enter, pair));
        }
    }
    while (p < previous_.size()) exits.push_back(previous_[p++]);

    for (const TriggerPair* pair : stays) events.push_back(makeEvent(TriggerEvent::Kind::Stay, *pair));
    // Dropped pairs were put in first, in no set order, so the exits need sorting again.
    std::sort(exits.begin(), exits.end(), keyLess);
    for (const TriggerPair& pair : exits) events.push_back(makeEvent(TriggerEvent::Kind::Exit, pair));

    previous_ = std::move(current_);
    current_.clear();
}

}  // namespace mc
