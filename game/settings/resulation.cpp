/*
 * Sets the resolution from the display size, read afresh at each press, so repeated ArtiVoid calls
 * do not add up: 1920 by 1080 gives 1922 by 1082 every time.
 */
#include "game/settings/resulation.h"

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace mc {

void resulation::describe(Schema<resulation>& s) {
    s.handler("cozuVoid", &resulation::cozuVoid).handler("ArtiVoid", &resulation::ArtiVoid);
}

void resulation::cozuVoid() {
    DisplaySize d = app().displaySize();
    app().setResolution(d.width, d.height, true);
}

void resulation::ArtiVoid() {
    DisplaySize d = app().displaySize();
    app().setResolution(d.width + 2, d.height + 2, true);
    log::info("arti");
}

}  // namespace mc
