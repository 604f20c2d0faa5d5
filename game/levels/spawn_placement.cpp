#include "game/levels/spawn_placement.h"

namespace mc {

void SpawnPlacement::start() { rows_ = rows(); }

const SpawnRow* SpawnPlacement::currentRow() const {
    if (!scs) return nullptr;
    for (const SpawnRow& r : rows_)
        if (r.state == scs->StateNumber) return &r;
    return nullptr;
}

void SpawnPlacement::fixedUpdate() {
    const SpawnRow* row = currentRow();
    if (!row) return;
    if (GameObject* player = PlayerTransform.get()) {
        player->transform.setPosition(row->position);
        if (row->facingDegrees) player->transform.setRotation(Quat::fromEulerDegrees({0.0f, *row->facingDegrees, 0.0f}));
    }
    if (row->adjust) row->adjust();
}

}  // namespace mc
