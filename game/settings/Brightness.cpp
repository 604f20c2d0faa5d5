/*
 * Turns the brightness level into a lift factor on the listed cameras and a number on the panel.
 * Loading and both button handlers bring Level into 0 to 4 before they call apply, which indexes
 * kLift without a check of its own.
 */
#include "game/settings/Brightness.h"

#include <algorithm>
#include <string>

namespace mc {

void Brightness::describe(Schema<Brightness>& s) {
    s.field("Level", &Brightness::Level)
        .field("cameras", &Brightness::cameras)
        .field("valueText", &Brightness::valueText)
        .handler("BrighterVoid", &Brightness::BrighterVoid)
        .handler("DarkerVoid", &Brightness::DarkerVoid);
}

void Brightness::afterLoad() {
    // A damaged store gives a level out of range: use the nearest one.
    Level = std::clamp<int32_t>(Level, 0, kLevels - 1);
    apply();
}

void Brightness::BrighterVoid() {
    // At level 4 the sum 5 is cut back to 4.
    Level = std::min<int32_t>(Level + 1, kLevels - 1);
    apply();
}

void Brightness::DarkerVoid() {
    Level = std::max<int32_t>(Level - 1, 0);
    apply();
}

void Brightness::apply() {
    for (const Ref<Camera>& c : cameras)
        if (c) c->brightness = kLift[static_cast<size_t>(Level)];
    // The default level 1 lifts by 1.3 and reads as 2.
    if (valueText) valueText->text = std::to_string(Level + 1);
}

}  // namespace mc
