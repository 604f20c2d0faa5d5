#include "game/weapons/Destroy.h"

#include "engine/core/scene.h"

namespace mc {

void Destroy::describe(Schema<Destroy>& s) { s.field("DestroyTime", &Destroy::DestroyTime); }

// Only the first frame's scheduling can take effect (it falls due first), so later frames add
// nothing.
void Destroy::update() {
    if (scheduled_) return;
    scheduled_ = true;
    scene().destroy(gameObject(), DestroyTime);
}

}  // namespace mc
