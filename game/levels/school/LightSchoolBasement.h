#pragma once
// The basement's lighting zones: the entrance hall, the gym, the lower corridor, the two changing
// rooms and the boiler room light up as the player walks in, with their furniture groups
// (`doors`). In state 25 three mutants wake on the way in and the son is put in his hiding place
// as the player nears it; in state 26, walking out with him, he speaks at two of the zones.
#include <vector>

#include "game/levels/level_labels.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightSchoolBasement : public LevelLabels {
    MC_COMPONENT(LightSchoolBasement)
public:
    Ref<GameObject> GirisLight, SporSalonLight, AltCorridorLight, ErkekSoyunmaLight, KizSoyunmaLight, KazanLight;
    std::vector<Ref<GameObject>> doors;    // five furniture groups
    std::vector<Ref<GameObject>> zombies;  // released in state 25 by the groups below
    bool z1bool = true, z2bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group;
    bool z3bool = true;  // guards doors element 1
    Ref<GameObject> Sergio1;
    bool subbool1 = true, subbool2 = true;  // each of the son's lines of state 26 plays once
    Color SergioSublitleColor{0.7f, 0.85f, 1.0f, 1.0f};
    Color JohnSublitleColor{1.0f, 0.92f, 0.75f, 1.0f};
    Ref<StatesControl> scs;
    // Sublitle/SublitleImage with SublitleIamgeTrue/False and DNS are the labels' fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;

    Routine SublitleFalseIE();
    Routine SublitleState25IE();

protected:
    Routine clearing() override { return SublitleFalseIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void say(const Message& speaker, const Message& words, Color color) {
        messageLabel().showLine(languageFlags.get(), speaker, words, color, shownColor);
    }
    LightingZones zones_;
};

}  // namespace mc
