/*
 * Moves the second district's hint forward through five stages, using flags so that a late call
 * cannot bring back an earlier sentence.
 */
#include "game/levels/city2/SoruCity2.h"

namespace mc {
namespace {
const Message kGasCan{"There's an empty gas can on Berlin Street, take it."};
const Message kGateA3{"Go to gate 'A3'"};
const Message kDiesel{
    "At the end of ATHENS street there is MADRID street, fill the can with diesel fuel from the car there"};
const Message kGenerator{"There is a 'Generator' in PARIS street, fill it"};
const Message kCrowbar{"There is a crowbar in the garage. Get the crowbar"};
const Message kManhole{"There's a loose manhole cover on the street of Athens use the crowbar to go down to the sewer"};
}  // namespace

void SoruCity2::describe(Schema<SoruCity2>& s) {
    describePanel(s);
    s.field("Soru2Bool", &SoruCity2::Soru2Bool)
        .field("Soru3Bool", &SoruCity2::Soru3Bool)
        .field("Soru4Bool", &SoruCity2::Soru4Bool)
        .field("Soru5Bool", &SoruCity2::Soru5Bool)
        .field("scs", &SoruCity2::scs)
        .handler("Soru1", &SoruCity2::Soru1)
        .handler("Soru2", &SoruCity2::Soru2)
        .handler("Soru3", &SoruCity2::Soru3)
        .handler("Soru4", &SoruCity2::Soru4)
        .handler("Soru5", &SoruCity2::Soru5);
}

void SoruCity2::Soru1() {
    if (!Soru2Bool) write(kGasCan);
    // Both tests can hold on the return visit, when Soru2Bool may still be false. The gate hint is
    // written last so that it is the one left showing.
    if (stateOf(scs) == Visit::SecondDistrictFromSewer) write(kGateA3);
}

void SoruCity2::Soru2() {
    // Each stage gives way to the next one's flag: after Soru3 has run, a repeated Soru2 returns
    // here and the generator hint stays.
    if (Soru3Bool) return;
    write(kDiesel);
    Soru2Bool = true;
}

void SoruCity2::Soru3() {
    if (Soru4Bool) return;
    write(kGenerator);
    Soru3Bool = true;
}

void SoruCity2::Soru4() {
    if (Soru5Bool) return;
    write(kCrowbar);
    Soru4Bool = true;
}

void SoruCity2::Soru5() {
    // All three earlier stages must have been written; if Soru4Bool is still false, the label
    // keeps its present hint.
    if (Soru2Bool && Soru3Bool && Soru4Bool) write(kManhole);
}

}  // namespace mc
