#pragma once
// DamageFlash: the on-screen hit effect. While the animator's `parameter` is on, the image shows
// `color`; once it goes off the image fades out over `fadeSeconds`.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection.h"

namespace mc {

class Animator;
class UiImage;

class DamageFlash : public Component {
    MC_COMPONENT(DamageFlash)
public:
    Ref<Animator> animator;
    std::string parameter = "phit";
    Ref<UiImage> image;
    Color color{0.7f, 0.0f, 0.0f, 0.45f};
    float fadeSeconds = 0.4f;

    void update() override;
};

}  // namespace mc
