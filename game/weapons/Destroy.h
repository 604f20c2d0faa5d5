#pragma once
// Removes its own object `DestroyTime` seconds of game time after the object first becomes
// active: for short-lived things such as an explosion's flash.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class Destroy : public Component {
    MC_COMPONENT(Destroy)
public:
    float DestroyTime = 1.0f;

    Destroy() = default;
    // A copy made from a template that has already run schedules its own removal.
    Destroy(const Destroy& other) : Component(other), DestroyTime(other.DestroyTime) {}

    void update() override;

private:
    bool scheduled_ = false;
};

}  // namespace mc
