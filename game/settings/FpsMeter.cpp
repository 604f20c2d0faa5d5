/*
 * Sets the frame pacing through the application services; with no fields or handlers, describe
 * stays empty.
 */
#include "game/settings/FpsMeter.h"

#include "engine/core/app_services.h"
#include "engine/core/runtime.h"

namespace mc {

void FpsMeter::describe(Schema<FpsMeter>&) {}

void FpsMeter::awake() {
    app().setVSync(false);
    app().setTargetFrameRate(60);
}

}  // namespace mc
