#pragma once
// The second district's street captions and ambushes. The four streets form the chain Paris
// Street, Berlin Street, Athens Street, Madrid Street: entering a street names it on the caption
// label, switches its own zones off and its neighbours' on, so its name shows once on the way in
// and again only after the player has been in a neighbouring street. Streets and two ambush
// zones release the district's mutants once per visit, by story state.
#include <vector>

#include "game/levels/level_script.h"

namespace mc {

class LightCity2 : public LevelScript {
    MC_COMPONENT(LightCity2)
public:
    std::vector<Ref<GameObject>> zombies;  // thirteen
    bool z1bool = true, z2bool = true, z3bool = true, z4bool = true, z5bool = true, z6bool = true, z7bool = true,
         z8bool = true;  // z3bool is not used
    std::vector<Ref<GameObject>> ParisStreetCollider, BerlinStreetCollider, AtinaStreetCollider;
    Ref<GameObject> MadridStreetCollider;
    // ActionText/ActionImage, their colours, Dns, scs and the spawn component `ps2s` are the
    // level script's shared fields.

    void onTriggerStay(const Contact& zone) override;
    void ps2sFalseVoid();
    Routine sublitleIe();

protected:
    Routine clearing() override { return sublitleIe(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void street(const Message& name);
};

}  // namespace mc
