/*
 * Moves the render scale between the store and the app's services, limiting it on the way.
 */
#include "game/settings/render_scale.h"

#include <algorithm>

namespace mc {

// Dynamic is tested first because its 0 would otherwise be clamped to 50. A stored 30 becomes 50,
// and 75 stays 75.
int storedRenderScalePercent(const PrefStore& store) {
    const int32_t percent = store.getInt(kRenderScaleKey, kDefaultRenderScalePercent);
    return percent == AppServices::kDynamicRenderScale ? percent : std::clamp(percent, 50, 100);
}

void applyStoredRenderScale(const PrefStore& store, AppServices& app) {
    app.setRenderScalePercent(storedRenderScalePercent(store));
}

void chooseRenderScale(PrefStore& store, AppServices& app, int percent) {
    // Applied before it is stored, so that the store receives the value the app reports back
    // rather than the raw request.
    app.setRenderScalePercent(percent);
    store.setInt(kRenderScaleKey, app.renderScalePercent());
}

}  // namespace mc
