#include "game/settings/FpsMeter.h"

#include "engine/core/app_services.h"
#include "engine/core/runtime.h"
#include "game/settings/player_options.h"

namespace mc {

void FpsMeter::describe(Schema<FpsMeter>&) {}

// The design's 60 frames a second without vertical sync, unless the player chose otherwise.
void FpsMeter::awake() {
    app().setVSync(optionValue(*findOption("vsync")) != 0.0f);
    app().setTargetFrameRate(static_cast<int>(optionValue(*findOption("frameCap"))));
}

}  // namespace mc
