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
    base_.clear();
    for (const Ref<Camera>& c : cameras)
        base_.push_back(c ? Base{c->ambient, c->fogDensity} : Base{});
    apply();
}

void Brightness::BrighterVoid() {
    Level = std::min<int32_t>(Level + 1, kLevels - 1);
    apply();
}

void Brightness::DarkerVoid() {
    Level = std::max<int32_t>(Level - 1, 0);
    apply();
}

void Brightness::apply() {
    float ambient = kAmbientFactor[static_cast<size_t>(Level)];
    float fog = kFogFactor[static_cast<size_t>(Level)];
    for (size_t i = 0; i < cameras.size() && i < base_.size(); ++i) {
        Camera* c = cameras[i].get();
        if (!c) continue;
        const Base& b = base_[i];
        c->ambient = {std::min(1.0f, b.ambient.r * ambient), std::min(1.0f, b.ambient.g * ambient),
                      std::min(1.0f, b.ambient.b * ambient), b.ambient.a};
        c->fogDensity = b.fogDensity * fog;
    }
    if (valueText) valueText->text = std::to_string(Level + 1);
}

}  // namespace mc
