#pragma once
// The corridor's lighting: zones switch the entrance, bridge, computer room and upper floor
// lights around the player, and release the mutants of each area once per visit: those of state 9
// as the player walks towards the computer and the upper floor, those of state 12 on the way
// back to the sewer.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/core/StatesControl.h"
#include "game/levels/level_mechanics.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightLabCorridorConrtol : public Component {
    MC_COMPONENT(LightLabCorridorConrtol)
public:
    std::vector<Ref<GameObject>> GirisLight, IronLight, UstKatLight;
    Ref<GameObject> ComputerGiris, ComputerRoomLight;
    std::vector<Ref<GameObject>> Zombies;
    Ref<StatesControl> scs;
    bool z1bool = true, z2bool = true, z3bool = true, z4bool = true, z5bool = true, z6bool = true, z7bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group, z3Group, z4Group, z5Group, z6Group, z7Group;

    void start() override;
    void onTriggerEnter(const Contact& zone) override;

private:
    void release(Visit visit, const std::vector<Ref<GameObject>>& group, bool& oneShot);
    LightingZones zones_;
    // The two single lights as one-element groups, so the zone table can switch them.
    std::vector<Ref<GameObject>> computerGiris_, computerRoom_;
};

}  // namespace mc
