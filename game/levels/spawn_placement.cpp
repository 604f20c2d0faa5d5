/*
 * Builds spawn rows from the story table and holds the player on the row of the current story
 * state. start caches the scene's rows; fixedUpdate then looks the state up afresh on each step
 * and applies the first row that matches. Until start has run the cache is empty, so nothing is
 * placed.
 */
#include "game/levels/spawn_placement.h"

#include "engine/core/log.h"
#include "game/levels/level_mechanics.h"
#include "game/levels/story_catalogue.h"

namespace mc {

void SpawnPlacement::start() { rows_ = rows(); }

const SpawnRow* SpawnPlacement::currentRow() const {
    // A missing mirror would read as Visit::None, the state given to rows without a spawn point,
    // so leaving here keeps such a row from matching.
    if (!scs) return nullptr;
    for (const SpawnRow& r : rows_)
        if (r.state == currentVisit(scs.get())) return &r;
    return nullptr;
}

SpawnRow storySpawnRow(Visit visit, const char* component, std::function<void()> adjust) {
    const int state = stateNumber(visit);
    const StorySpawnPoint* point = storySpawnPoint(state, component);
    if (!point) {
        log::error(std::string(component) + ": the story table has no spawn point in state " + std::to_string(state));
        return {Visit::None, {}, std::nullopt, nullptr};  // no story state: the row never applies
    }
    return {visit, point->position, point->facingDegrees, std::move(adjust)};
}

SpawnPlacement* spawnPlacementOn(const Ref<Component>& spawn) {
    if (!spawn) return nullptr;
    for (const auto& c : spawn->gameObject().components())
        if (auto* placement = dynamic_cast<SpawnPlacement*>(c.get())) return placement;
    return nullptr;
}

void applySpawnRow(const SpawnRow& row, GameObject* player) {
    if (player) {
        player->transform.setPosition(row.position);
        // Only the heading comes from the row; pitch and roll are reset to 0.
        if (row.facingDegrees) player->transform.setRotation(Quat::fromEulerDegrees({0.0f, *row.facingDegrees, 0.0f}));
    }
    if (row.adjust) row.adjust();
}

SpawnRow SpawnPlacement::storyRow(Visit visit, std::function<void()> adjust) const {
    // The type name is the lookup key, so the story table must list the point under the same name.
    return storySpawnRow(visit, typeName(), std::move(adjust));
}

void SpawnPlacement::fixedUpdate() {
    if (const SpawnRow* row = currentRow()) applySpawnRow(*row, PlayerTransform.get());
}

}  // namespace mc
