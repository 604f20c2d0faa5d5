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

SpawnRow SpawnPlacement::storyRow(int state, std::function<void()> adjust) const {
    const StorySpawnPoint* point = storySpawnPoint(state, typeName());
    if (!point) {
        log::error(std::string(typeName()) + ": the story table has no spawn point in state " + std::to_string(state));
        return {0, {}, std::nullopt, nullptr};  // state 0 is no story state: the row never applies
    }
    return {state, point->position, point->facingDegrees, std::move(adjust)};
}

void SpawnPlacement::fixedUpdate() {
    const SpawnRow* row = currentRow();
    if (!row) return;
    if (GameObject* player = PlayerTransform.get()) {
        player->transform.setPosition(row->position);
        if (row->facingDegrees)
            player->transform.setRotation(Quat::fromEulerDegrees({0.0f, *row->facingDegrees, 0.0f}));
    }
    if (row->adjust) row->adjust();
}

}  // namespace mc
