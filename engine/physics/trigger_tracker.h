#pragma once
// Turns each step's set of overlapping trigger pairs into Enter/Stay/Exit events by comparing it
// with the previous step's set. Pairs remember the user ids, so a collider that is gone by the
// time its pair ends is still named in the Exit.
#include <vector>

#include "engine/physics/physics_types.h"

namespace mc {

struct TriggerPair {
    ColliderId trigger;
    ColliderId other;
    int triggerUserId = 0;
    int otherUserId = 0;
};

class TriggerTracker {
public:
    // Overlaps found in the current step, in any order; a pair given twice counts once.
    void addOverlap(const TriggerPair& pair);
    // Ends every pair of `collider` now: they are reported as exits by the next finishStep and a
    // later overlap of the same pair enters again.
    void dropCollider(ColliderId collider);
    // Replaces `events` with this step's events and makes the current set the previous one.
    void finishStep(std::vector<TriggerEvent>& events);
    int pairCount() const { return static_cast<int>(previous_.size()); }

private:
    std::vector<TriggerPair> previous_;  // sorted by (trigger, other)
    std::vector<TriggerPair> current_;
    std::vector<TriggerPair> dropped_;
};

}  // namespace mc
