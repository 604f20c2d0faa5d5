#pragma once
// The cutscene's fade to black: a full-screen image that darkens over `seconds` once its
// animator's boolean `parameter` is set ("karar"), and stays dark. It is see-through before.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class CutSceneFade : public Component {
    MC_COMPONENT(CutSceneFade)
public:
    Ref<Animator> animator;
    std::string parameter = "karar";
    float seconds = 1.0f;

    void update() override;
    float darkness() const { return darkness_; }

private:
    float darkness_ = 0.0f;
};

}  // namespace mc
