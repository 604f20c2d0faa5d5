/*
 * Writes the basement's two hints, the second of which retires the first through Soru2Bool.
 */
#include "game/levels/apartment/SoruBodrum.h"

namespace mc {
namespace {
const Message kKeyA3{"Get the key to door A3 from the dead special police on the ground floor."};
const Message kGetOut{"Get out of the basement"};
}  // namespace

void SoruBodrum::describe(Schema<SoruBodrum>& s) {
    describePanel(s);
    s.field("Soru2Bool", &SoruBodrum::Soru2Bool)
        .handler("Soru1", &SoruBodrum::Soru1)
        .handler("Soru2", &SoruBodrum::Soru2);
}

// Calling this after Soru2 writes nothing, so the key hint cannot replace the way out.
void SoruBodrum::Soru1() {
    if (!Soru2Bool) write(kKeyA3);
}

void SoruBodrum::Soru2() {
    write(kGetOut);
    Soru2Bool = true;
}

}  // namespace mc
