#pragma once
// The second district's street captions and ambushes. The four streets form the chain Paris
// Street, Berlin Street, Athens Street, Madrid Street: entering a street names it on the caption
// label, switches its own zones off and its neighbours' on, so its name shows once on the way in
// and again only after the player has been in a neighbouring street. Streets and two ambush
// zones release the district's mutants once per visit, by story state.
#include <vector>

#include "game/levels/level_labels.h"
#include "game/levels/lighting_zones.h"
#include "game/levels/spawn_placement.h"

namespace mc {

class LightCity2 : public LevelLabels {
    MC_COMPONENT(LightCity2)
public:
    std::vector<Ref<GameObject>> zombies;
    bool z1bool = true, z2bool = true, z3bool = true, z4bool = true, z5bool = true, z6bool = true, z7bool = true,
         z8bool = true;  // z3bool is not used
    std::vector<Ref<GameObject>> ParisStreetCollider, BerlinStreetCollider, AtinaStreetCollider;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group, z4Group, z5Group, z6Group, z7Group, z8Group;
    Ref<GameObject> MadridStreetCollider;
    Ref<StatesControl> scs;
    Ref<Component> ps2s;  // the district's spawn component, switched off when play begins
    // ActionText/ActionImage with their colours and Dns are the labels' fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;
    void ps2sFalseVoid();
    Routine sublitleIe();

protected:
    Routine clearing() override { return sublitleIe(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void street(const Message& name);
    LightingZones zones_;
};

}  // namespace mc
