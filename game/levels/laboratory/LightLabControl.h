#pragma once
// The laboratory's lights, automatic doors and mutant releases. Walking up to the biohazard door
// or the clean-area door opens it and walking on closes it behind; the door of the researcher's
// wing opens by itself only once it has been unlocked in this visit, and its inner door opens as
// the player comes to it. In state 11, once the player has come out past the wing door, the
// inner door stays shut. Mutants of state 10 wake on the way in, those of state 11 on the way out.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/core/StatesControl.h"
#include "game/levels/level_mechanics.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightLabControl : public Component {
    MC_COMPONENT(LightLabControl)
public:
    Ref<GameObject> GirisLight, BiohazardLight, CorridorVirusLight, CorridorGirisLight, ComputerLight, BossRoomLight;
    Ref<Animator> BiozardDoor;                    // "bioopen"
    Ref<Animator> CleanAreaDoor;                  // "cleopen"
    Ref<Animator> DoctorDoorFirst;                // "docfirsopen": the door of the researcher's wing
    Ref<Animator> DoctorDoorEnd;                  // "docendopen": the wing's inner door
    Ref<GameObject> DoorOpening;                  // the doors' sound
    bool FirstDoctorDoorBool = false;             // the wing door has been unlocked in this visit
    std::vector<Ref<GameObject>> Zombies;         // state 10: elements 0 to 7
    std::vector<Ref<GameObject>> ZombiesState11;  // state 11: elements 0 to 2
    Ref<StatesControl> scs;
    bool z1bool = true, z2bool = true, z3bool = true, z4bool = true, z5bool = true, z6bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group, z3Group, z4Group, z5Group, z6Group;
    bool State11DocDoorNoOpenBool = false;

    void start() override;
    void onTriggerStay(const Contact& zone) override;

private:
    Visit state() const { return currentVisit(scs.get()); }
    void release(Visit inState, const std::vector<Ref<GameObject>>& group, bool& oneShot);
    LightingZones zones_;
};

}  // namespace mc
