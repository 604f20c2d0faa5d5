#pragma once
// A thrown grenade: `delay` seconds after it is made it pushes every physics body within `radius`
// away, sounds, leaves an explosion effect and switches its blast zone on for half a second. The
// blast zone's tag decides what it does to mutants (a "resurrect" zone kills those inside).
//
// The grenade prefab uses radius 8 (a room or a street crossing, not the whole arena), with the
// blast zone a sphere of the same radius, and expolitionForce 10.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class Grenade : public Component {
    MC_COMPONENT(Grenade)
public:
    float delay = 3.0f;
    float expolitionForce = 10.0f;
    float radius = 20.0f;
    Ref<GameObject> expolitionEffeckt;  // an inactive template outside the grenade
    Ref<GameObject> ExpEfeckPoint;
    Ref<AudioSource> sesKaynak;
    std::string ExpolitionSound = "explosion";
    Ref<GameObject> GrenadeCollider;

    void start() override;
    void Expolation();
};

}  // namespace mc
