/*
 * Hands out shadow-map layers and decides which maps are out of date, using slots remembered from
 * one call to the next. Each plan call first matches lights to their old slots, then clears the
 * unclaimed ones, fills them with new lights, and finally compares each slot with its request.
 */
#include "engine/render/shadow_schedule.h"

#include <cmath>

namespace mc {

namespace {

// The tolerance absorbs rounding: an element off by 0.000001 counts as still, one off by 0.0001 as
// moved.
bool samePose(const Mat4& a, const Mat4& b) {
    for (int i = 0; i < 16; ++i)
        if (std::abs(a.m[i] - b.m[i]) > 1e-5f) return false;
    return true;
}

}  // namespace

std::vector<ShadowPlan> ShadowSchedule::plan(const std::vector<ShadowRequest>& requests, long long frame) {
    std::vector<ShadowPlan> plans(requests.size());
    std::vector<bool> keep(slots_.size(), false);
    // First the lights that had a layer keep it, then the newcomers take the free ones.
    for (size_t r = 0; r < requests.size(); ++r)
        for (size_t s = 0; s < slots_.size(); ++s)
            if (slots_[s].used && !keep[s] && slots_[s].lightId == requests[r].lightId) {
                // A claimed slot is passed over by later requests, so two with the same id never
                // share a layer.
                keep[s] = true;
                plans[r].layer = static_cast<int>(s);
                break;
            }
    // Clearing also resets valid, so the next light to take the slot cannot inherit the old map.
    for (size_t s = 0; s < slots_.size(); ++s)
        if (!keep[s]) slots_[s] = {};
    // Free layers go in request order, so when they run short the earlier newcomers win.
    for (size_t r = 0; r < requests.size(); ++r) {
        if (plans[r].layer >= 0) continue;
        for (size_t s = 0; s < slots_.size(); ++s)
            if (!slots_[s].used) {
                slots_[s].used = true;
                slots_[s].lightId = requests[r].lightId;
                plans[r].layer = static_cast<int>(s);
                break;
            }
    }
    for (size_t r = 0; r < requests.size(); ++r) {
        if (plans[r].layer < 0) continue;
        Slot& slot = slots_[static_cast<size_t>(plans[r].layer)];
        const ShadowRequest& q = requests[r];
        // The comparison is with the last drawn pose, so slow drift adds up until it counts. With
        // a refresh of 30, a map drawn at frame 100 is due again at 130.
        plans[r].draw = !slot.valid || !samePose(slot.viewProjection, q.viewProjection) ||
                        slot.contentSignature != q.contentSignature || frame - slot.drawnFrame >= refreshFrames_;
        // The slot is recorded as drawn already here, so the caller must draw every map marked
        // this way.
        if (plans[r].draw) {
            slot.valid = true;
            slot.viewProjection = q.viewProjection;
            slot.contentSignature = q.contentSignature;
            slot.drawnFrame = frame;
        }
    }
    return plans;
}

// Lights keep their layers; only the maps are redrawn at the next plan.
void ShadowSchedule::invalidate() {
    for (Slot& s : slots_) s.valid = false;
}

}  // namespace mc
