#pragma once
// Throws grenades: a throw is under way while `GrenadeStart` is true (the HUD's grenade button, G
// on the keyboard or the left shoulder button start one); the weapons are put away meanwhile, and
// when `Gzaman` has run out a copy of the `Grenade` template leaves `GrenadePoint` pushed along its
// forward direction.
//
// Tuning (scene values; these are the defaults the level rig uses):
//   GrenadeCount 3   grenades carried into each scene visit; not stored between scenes, so a
//                    level cannot be cleared by grenades alone
//   GmaxZaman 0.6    long enough to see the weapons lowered, short enough to throw in a panic
//   range 10         with a 0.4 kg grenade, about 8 m of flight from standing
#include <cstdint>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"

namespace mc {

class GrenadeLaunch : public Component {
    MC_COMPONENT(GrenadeLaunch)
public:
    Ref<GameObject> GrenadePoint;
    Ref<GameObject> Grenade;  // an inactive template; each throw copies it
    float range = 10.0f;
    bool GrenadeStart = false;
    float Gzaman = 0.6f;
    float GmaxZaman = 0.6f;
    Ref<Animator> GunsAnim;
    float Szaman = 0.6f;  // runs down with Gzaman; nothing reads it
    float SmaxZaman = 0.6f;
    int32_t GrenadeCount = 3;
    Ref<Text> GrenadeCountText;
    Ref<AudioSource> sesKaynak;
    std::string ThrowSound = "grenade_throw";

    void start() override;
    void update() override;

    void launch();
    // The grenade button and key: starts a throw when none is under way and a grenade is left.
    void GrenadeButtonVoid();

private:
    void showCount();
    int32_t shownCount_ = -1;
};

}  // namespace mc
