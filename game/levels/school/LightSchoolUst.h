#pragma once
// The upper floor's lighting zones: the entrance hall by the stairs, the library and canteen
// wing, the teachers' corridor and the headmaster's wing each light up as the player walks in and
// go dark behind; the furniture groups of `doors` follow, and three corridor ambushes wake once.
#include <vector>

#include "engine/core/component.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightSchoolUst : public Component {
    MC_COMPONENT(LightSchoolUst)
public:
    Ref<GameObject> GirisLight, HeadmasterLight, LibraryLight, CantineLight, TeacherLight, TeacherCorridorLight;
    std::vector<Ref<GameObject>> doors;  // five furniture groups
    std::vector<Ref<GameObject>> Zombies;
    bool z1bool = true, z2bool = true, z3bool = true, z4bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group, z3Group;

    void start() override;
    void onTriggerStay(const Contact& zone) override;

private:
    LightingZones zones_;
};

}  // namespace mc
