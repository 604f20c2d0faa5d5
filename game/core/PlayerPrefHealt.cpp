/*
 * Ties one health value to the key "phs", defaulting to the header's 100.
 */
#include "game/core/PlayerPrefHealt.h"

namespace mc {

void PlayerPrefHealt::describe(Schema<PlayerPrefHealt>& s) { s.field("PlayerHealt", &PlayerPrefHealt::PlayerHealt); }

std::vector<PrefMirror::Binding> PlayerPrefHealt::bindings() {
    return {
        stored("phs", PlayerHealt, 100),
    };
}

}  // namespace mc
