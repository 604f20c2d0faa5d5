/*
 * Writes the first district's hint for the current story visit, with one flag marking that the
 * apartment stage has been reached.
 */
#include "game/levels/city/SoruCity1.h"

namespace mc {
namespace {
const Message kFindCop{"You need to find a living cop"};
const Message kDoorA3{"Find door 'A3'"};
const Message kDoorA1{"Find door 'A1'"};
const Message kApartment{"Get inside the apartment"};
}  // namespace

void SoruCity1::describe(Schema<SoruCity1>& s) {
    describePanel(s);
    s.field("Soru2Bool", &SoruCity1::Soru2Bool)
        .field("scs", &SoruCity1::scs)
        .field("ads", &SoruCity1::ads)
        .handler("Soru1Void", &SoruCity1::Soru1Void)
        .handler("Soru2", &SoruCity1::Soru2);
}

void SoruCity1::SoruPanelOffButtonVoid() {
    // The base call is what hides the panel, so an override that drops it would leave the panel
    // open.
    HintPanel::SoruPanelOffButtonVoid();
    if (ads) ads->sorupanelbool = false;
}

void SoruCity1::Soru1Void() {
    Visit state = stateOf(scs);
    // Once Soru2 has run, this test keeps the first hint from replacing the apartment hint.
    if (state == Visit::CityFromHouse && !Soru2Bool) write(kFindCop);
    if (state == Visit::CityFromApartment) write(kDoorA3);
    if (state == Visit::CityFromSecondDistrict) write(kDoorA1);
}

void SoruCity1::Soru2() {
    write(kApartment);
    Soru2Bool = true;
}

}  // namespace mc
