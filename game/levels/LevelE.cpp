/*
 * Exposes the guard's published answer; the private per-step flag stays out.
 */
#include "game/levels/LevelE.h"

namespace mc {

void LevelE::describe(Schema<LevelE>& s) { s.field("engel", &LevelE::engel); }

}  // namespace mc
