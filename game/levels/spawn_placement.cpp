/*
 * Turns story table points into rows and applies the one for the current state. start() caches
 * what rows() returns, fixedUpdate() asks currentRow() for a match, and applySpawnRow() moves the
 * player and runs the adjustment. Before start() the cache is empty, so nothing is placed.
 */
#include "game/levels/spawn_placement.h"

#include "engine/core/log.h"
#include "game/levels/story_catalogue.h"

namespace mc {

void SpawnPlacement::start() { rows_ = rows(); }

const SpawnRow* SpawnPlacement::currentRow() const {
    if (!scs) return nullptr;
    for (const SpawnRow& r : rows_)
        if (r.state == scs->StateNumber) return &r;
    return nullptr;
}

SpawnRow storySpawnRow(int state, const char* component, std::function<void()> adjust) {
    const StorySpawnPoint* point = storySpawnPoint(state, component);
    if (!point) {
        log::error(std::string(component) + ": the story table has no spawn point in state " + std::to_string(state));
        return {0, {}, std::nullopt, nullptr};  // state 0 is no story state: the row never applies
    }
    return {state, point->position, point->facingDegrees, std::move(adjust)};
}

// A null player skips only the placement; the adjustment still runs.
void applySpawnRow(const SpawnRow& row, GameObject* player) {
    if (player) {
        player->transform.setPosition(row.position);
        // Only the yaw is given, so pitch and roll become zero; a row without a facing leaves the
        // rotation alone.
        if (row.facingDegrees) player->transform.setRotation(Quat::fromEulerDegrees({0.0f, *row.facingDegrees, 0.0f}));
    }
    if (row.adjust) row.adjust();
}

SpawnRow SpawnPlacement::storyRow(int state, std::function<void()> adjust) const {
    return storySpawnRow(state, typeName(), std::move(adjust));
}

void SpawnPlacement::fixedUpdate() {
    if (const SpawnRow* row = currentRow()) applySpawnRow(*row, PlayerTransform.get());
}

}  // namespace mc
