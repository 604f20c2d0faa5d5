#pragma once
// The upper floor's lighting zones: the patients' corridor off the entrance hall, the doctor's
// corridor behind its gate, the sick rooms and the corridor to the doctor's room, each lit only
// while the player is near, with its room contents (`doors`) shown with it. The two corridors
// name themselves on the way in, again after the player has been back in the hall. Mutants are
// released once each: nine groups in state 15, two late ones in state 16.
#include <vector>

#include "game/levels/level_labels.h"
#include "game/levels/lighting_zones.h"

namespace mc {

class LightHospital2 : public LevelLabels {
    MC_COMPONENT(LightHospital2)
public:
    Ref<GameObject> LightGiris, LightCrazyCorridor1, LightCrazyCorridor2, LightDoctorCorridor1, LightDoctorSickRoom1,
        LightDoctorAraCorridor, LightDoctorSickRoom2, LightDoctorDoctorRoom;
    std::vector<Ref<GameObject>> zombies;
    std::vector<Ref<GameObject>> doors;  // six room-content groups
    bool z1bool = true, z2bool = true, z3bool = true, z4bool = true, z5bool = true, z6bool = true, z7bool = true,
         z8bool = true;
    // The release groups, each listed once in the scene beside its one-shot flag.
    std::vector<Ref<GameObject>> z1Group, z2Group, z3Group, z4Group, z5Group, z6Group, z7Group, z8Group;
    bool sickcorroidorbool = true;    // "Patients Room Corridor" is shown on the next way in
    bool doctorcorroidorbool = true;  // "Doctor's Room Corridor" likewise
    // What a state-16 visit starts with lit: the way back from the doctor's room.
    Ref<GameObject> DoctorCorridorLight, DoctorSickRoom2Light, DoctorRoomLight, GirisLight;
    Ref<StatesControl> scs;
    // actionText/actionImage with ActionImageColorTrue/False and DNS are the labels' fields.

    void start() override;
    void onTriggerStay(const Contact& zone) override;

    Routine SublitleFalseIE();
    Routine State16LightsIE();

protected:
    Routine clearing() override { return SublitleFalseIE(); }

private:
    Visit state() const { return currentVisit(scs.get()); }
    void release(Visit visit, const std::vector<Ref<GameObject>>& group, bool& oneShot);
    void corridorName(const Message& name, bool& armed);
    LightingZones zones_;
    std::vector<Ref<GameObject>> lights_;  // the eight zone lights, in the order of the fields
};

}  // namespace mc
