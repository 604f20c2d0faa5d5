/*
 * Exposes both object references to the schema; the following itself is inline.
 */
#include "game/levels/FollowActive.h"

namespace mc {

void FollowActive::describe(Schema<FollowActive>& s) {
    s.field("target", &FollowActive::target).field("source", &FollowActive::source);
}

}  // namespace mc
