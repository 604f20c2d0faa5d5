/*
 * Sets the hit image's colour each frame from the animator's flag; the image's own alpha carries
 * the fade from one frame to the next.
 */
#include "game/enemies/DamageFlash.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/ui/ui_components.h"

namespace mc {

void DamageFlash::describe(Schema<DamageFlash>& s) {
    s.field("animator", &DamageFlash::animator)
        .field("parameter", &DamageFlash::parameter)
        .field("image", &DamageFlash::image)
        .field("color", &DamageFlash::color)
        .field("fadeSeconds", &DamageFlash::fadeSeconds);
}

void DamageFlash::update() {
    if (!animator || !image) return;
    Color shown = color;
    if (animator->GetBool(parameter))
        shown.a = color.a;
    else if (fadeSeconds <= 0.0f)
        shown.a = 0.0f;
    else
        shown.a = std::max(0.0f, image->color.a - color.a * Time::deltaTime / fadeSeconds);
    image->color = shown;
}

}  // namespace mc
