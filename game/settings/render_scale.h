#pragma once
// The render scale setting as the options menu keeps it: a percent of the window (50 to 100) at
// which the 3D view is drawn, or 0 for dynamic resolution (the scale that holds the frame-time
// target), stored under kRenderScaleKey and applied through the app's services, which the
// renderer follows from the next frame.
#include <cstdint>

#include "engine/core/app_services.h"
#include "engine/store/pref_store.h"

namespace mc {

inline constexpr const char* kRenderScaleKey = "RenderScale";
inline constexpr int kDefaultRenderScalePercent = 100;

// What the store holds (the default when nothing), as the app clamps it.
int storedRenderScalePercent(const PrefStore& store);
// At start-up: the stored setting into the app's services.
void applyStoredRenderScale(const PrefStore& store, AppServices& app);
// The menu's choice: stored and applied at once.
void chooseRenderScale(PrefStore& store, AppServices& app, int percent);

}  // namespace mc
