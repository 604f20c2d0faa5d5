/*
 * Builds the spawn table of the first district, pairing three story visits with the scene changes
 * that belong to them. The fields are published by name in describe, and rows hands the table to
 * the SpawnPlacement base, where each visit's changes wait in a lambda until its row is run.
 */
#include "game/levels/city/PositionSehir1.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void PositionSehir1::describe(Schema<PositionSehir1>& s) {
    describeSpawnFields(s);
    s.field("Smg45Bullets", &PositionSehir1::Smg45Bullets)
        .field("RevolverBullets", &PositionSehir1::RevolverBullets)
        .field("SawoffBullets", &PositionSehir1::SawoffBullets)
        .field("ShotgunBullets", &PositionSehir1::ShotgunBullets)
        .field("AkmBullets", &PositionSehir1::AkmBullets)
        .field("M4Bullets", &PositionSehir1::M4Bullets)
        .field("LMGBullets", &PositionSehir1::LMGBullets)
        .field("InjuredSwatCollider", &PositionSehir1::InjuredSwatCollider)
        .field("InjuredSwat", &PositionSehir1::InjuredSwat)
        .field("ZombieSwat", &PositionSehir1::ZombieSwat)
        .field("A3KeycardImage", &PositionSehir1::A3KeycardImage)
        .field("Bullets", &PositionSehir1::Bullets);
}

// Each lambda captures this, so the returned rows must not outlive the component.
std::vector<SpawnRow> PositionSehir1::rows() {
    return {
        storyRow(Visit::CityFromHouse,
                 [this] {
                     // The loop goes over the members' addresses, so it uses the references held
                     // when the row runs. A new ammunition box needs its own entry here.
                     for (Ref<GameObject>* box : {&Smg45Bullets, &RevolverBullets, &SawoffBullets, &ShotgunBullets,
                                                  &AkmBullets, &M4Bullets, &LMGBullets})
                         setActive(*box, true);
                 }),
        storyRow(Visit::CityFromApartment,
                 [this] {
                     // The officer's zone goes with him, and his mutant appears in the same step,
                     // so the two are not seen together.
                     setActive(InjuredSwatCollider, false);
                     setActive(InjuredSwat, false);
                     setActive(ZombieSwat, true);
                     setActive(A3KeycardImage, true);
                 }),
        // The officer is gone on the way to the school, and so is his zone: a button to talk to
        // nobody would start his conversation again.
        storyRow(Visit::CityFromSecondDistrict,
                 [this] {
                     setActive(InjuredSwat, false);
                     setActive(InjuredSwatCollider, false);
                     setActive(Bullets, false);
                 }),
    };
}

}  // namespace mc
