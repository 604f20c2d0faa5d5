/*
 * Supplies the spawn table of the first district: for states 2, 6 and 20 a position and the scene
 * changes that go with it. It has no start of its own and leaves choosing the row to the spawn
 * base class.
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

std::vector<SpawnRow> PositionSehir1::rows() {
    return {
        {2,
         {2.661f, 1.71f, 26.65987f},
         0.0f,
         [this] {
             // The seven box fields are gathered by address, so one loop can switch them all on.
             for (Ref<GameObject>* box : {&Smg45Bullets, &RevolverBullets, &SawoffBullets, &ShotgunBullets, &AkmBullets,
                                          &M4Bullets, &LMGBullets})
                 setActive(*box, true);
         }},
        {6,
         {128.0f, 0.17f, 45.0f},
         -83.0f,
         [this] {
             // The officer goes off and his mutant comes on in the same action, so the two do not
             // stand there together.
             setActive(InjuredSwatCollider, false);
             setActive(InjuredSwat, false);
             setActive(ZombieSwat, true);
             setActive(A3KeycardImage, true);
         }},
        // The officer is gone in state 20, and so is his zone: a button to talk to nobody would
        // start his conversation again.
        {20,
         {116.0f, 0.17f, 58.0f},
         180.0f,
         [this] {
             setActive(InjuredSwat, false);
             setActive(InjuredSwatCollider, false);
             // One object is switched off here, where state 2 switches on seven separate ones.
             setActive(Bullets, false);
         }},
    };
}

}  // namespace mc
