#pragma once
// MedkitBox: a first-aid box that restores full health once per scene visit, when the player's
// body (tag "Player") stands in its trigger zone. `ms` names the object whose first component
// (its renderer) shows the box; unset, `pphs` is the scene's health mirror.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class PlayerPrefHealt;

class MedkitBox : public Component {
    MC_COMPONENT(MedkitBox)
public:
    static constexpr int32_t kFullHealth = 100;

    Ref<PlayerPrefHealt> pphs;
    Ref<Component> ms;
    Ref<GameObject> MedkitSound;
    Ref<GameObject> partical;

    void start() override;
    void onTriggerStay(const Contact& other) override;
    bool used() const { return used_; }

private:
    bool used_ = false;
};

}  // namespace mc
