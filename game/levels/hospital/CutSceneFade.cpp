/*
 * Moves a darkness value towards 1 while the animator's parameter is set and back towards 0
 * otherwise, then writes it as the image's alpha.
 */
#include "game/levels/hospital/CutSceneFade.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/ui_components.h"

namespace mc {

void CutSceneFade::describe(Schema<CutSceneFade>& s) {
    s.field("animator", &CutSceneFade::animator)
        .field("parameter", &CutSceneFade::parameter)
        .field("seconds", &CutSceneFade::seconds);
}

void CutSceneFade::update() {
    bool on = animator && animator->GetBool(parameter);
    // A 0.5 s frame with seconds at 2 gives 0.25; zero seconds gives a full step.
    float step = seconds > 0.0f ? Time::deltaTime / seconds : 1.0f;
    darkness_ = std::clamp(darkness_ + (on ? step : -step), 0.0f, 1.0f);
    if (UiImage* image = gameObject().getComponent<UiImage>()) image->color.a = darkness_;
}

}  // namespace mc
