/*
 * Ties two integers to the keys "pm" and "ps", with defaults that repeat the header's
 * initializers.
 */
#include "game/core/MermiPrefaps.h"

namespace mc {

void MermiPrefaps::describe(Schema<MermiPrefaps>& s) {
    s.field("PistolMermi", &MermiPrefaps::PistolMermi).field("PistolSarjor", &MermiPrefaps::PistolSarjor);
}

std::vector<PrefMirror::Binding> MermiPrefaps::bindings() {
    return {
        stored("pm", PistolMermi, 15),
        stored("ps", PistolSarjor, 30),
    };
}

}  // namespace mc
