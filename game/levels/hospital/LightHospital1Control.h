#pragma once
// The ground-floor scene's lighting zones: only the rooms around the player are lit, the
// floor's name shows once each time the player changes floor ("Ground floor", "1st Floor"),
// and in state 14 the mutants of the entrance corridor, the 1st-floor corridor and the sick-room
// corridor are released once each.
#include <vector>

#include "game/levels/level_labels.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightHospital1Control : public LevelLabels {
    MC_COMPONENT(LightHospital1Control)
public:
    Ref<GameObject> LightGiris, LightCrazyRoom, LightMerdivenAlt, LightMerdivenOrta, LightMerdivenUst, LighTuvalet,
        LighCorridor2, LightMorgRoom, LightCorridor1, LightCorridor12, LightSickRoom2, LightCorridor3, LightSickRoom3,
        LightCorridor4;
    std::vector<Ref<GameObject>> Zombies;
    bool actionzeminbool = false;  // the "Ground floor" caption is armed
    bool action1katbool = false;   // the "1st Floor" caption is armed
    bool z1bool = true, z2bool = true, z3bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group, z3Group;
    Ref<StatesControl> scs;
    // ActionText/ActionImage with ActionImageTrue/ActionImageFalse and DNS are the labels' fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;

    Routine ActionFasleIE();

protected:
    Routine clearing() override { return ActionFasleIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void floorName(const Message& name);
    LightingZones zones_;
    std::vector<Ref<GameObject>> lights_;  // the fourteen lights, in the order of the fields
};

}  // namespace mc
