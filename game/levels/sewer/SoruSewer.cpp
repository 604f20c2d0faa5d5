/*
 * Writes the sewer hint that fits the story state, and on the second stage swaps the panel to its
 * other content object. The two stages share Soru2Bool: once Soru2 sets it, Soru1 no longer writes
 * the lab hint, while the hints of states 13 and 18 do not depend on it.
 */
#include "game/levels/sewer/SoruSewer.h"

#include "engine/core/log.h"
#include "game/levels/level_mechanics.h"

namespace mc {
namespace {
const Message kLabDoor{"Find the door to the lab."};
const Message kHospitalDoor{"Go to the hospital door"};
const Message kLeave{"leave the sewer"};
}  // namespace

void SoruSewer::describe(Schema<SoruSewer>& s) {
    describePanel(s);
    s.field("Soru2Bool", &SoruSewer::Soru2Bool)
        .field("Soru3Bool", &SoruSewer::Soru3Bool)
        .field("Soru4Bool", &SoruSewer::Soru4Bool)
        .field("Soru5Bool", &SoruSewer::Soru5Bool)
        .field("scs", &SoruSewer::scs)
        .field("textgo", &SoruSewer::textgo)
        .handler("Soru1", &SoruSewer::Soru1)
        .handler("Soru2", &SoruSewer::Soru2);
}

void SoruSewer::Soru1() {
    Visit state = stateOf(scs);
    // These checks are not exclusive: in state 13 with Soru2Bool false the lab hint is written
    // first and the hospital hint last, so the order matters.
    if (!Soru2Bool) write(kLabDoor);
    if (state == Visit::SewerFromLabCorridor) write(kHospitalDoor);
    if (state == Visit::SewerFromHospital) write(kLeave);
}

void SoruSewer::Soru2() {
    if (Soru3Bool) return;
    // Returning here also leaves Soru2Bool false, so Soru1 goes on giving the lab hint.
    if (textgo.size() < 2) {
        log::error("SoruSewer: textgo needs the panel's two contents, the scene gives " +
                   std::to_string(textgo.size()));
        return;
    }
    setActive(textgo[0], false);
    setActive(textgo[1], true);
    Soru2Bool = true;
}

}  // namespace mc
