/*
 * Turns street and ambush zones into captions, zone switches and mutant releases. start fills a
 * table from zone tag to lambda, and onTriggerStay passes the tag of the zone being stood in to
 * that table on every physics step. A street's lambda switches off its own zones, so it does not
 * fire again at once, and switches its neighbours' on. Releases depend on the story visit and on a
 * flag per group, and each lambda ends by starting the routine that clears the caption six seconds
 * later.
 */
#include "game/levels/city2/LightCity2.h"

namespace mc {
namespace {
const Message kParis{"Paris Street"};
const Message kBerlin{"Berlin Street"};
const Message kAthens{"Athens Street"};
const Message kMadrid{"Madrid Street"};

void setAll(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& o : objects) setActive(o, active);
}
}  // namespace

// The district's caption label is ActionText/ActionImage; it has no message label of its own.
void LightCity2::describe(Schema<LightCity2>& s) {
    describeLabels(s, {.message = nullptr,
                       .messageImage = nullptr,
                       .shown = "SublittleImageColorTrue",
                       .hidden = "SublittleImageColorFalse",
                       .languageFlags = "Dns"});
    s.field("scs", &LightCity2::scs)
        .byDefault("Rig/Systems")
        .field("ps2s", &LightCity2::ps2s)
        .field("zombies", &LightCity2::zombies)
        .field("z1bool", &LightCity2::z1bool)
        .field("z2bool", &LightCity2::z2bool)
        .field("z3bool", &LightCity2::z3bool)
        .field("z4bool", &LightCity2::z4bool)
        .field("z5bool", &LightCity2::z5bool)
        .field("z6bool", &LightCity2::z6bool)
        .field("z7bool", &LightCity2::z7bool)
        .field("z8bool", &LightCity2::z8bool)
        .field("z1Group", &LightCity2::z1Group)
        .field("z2Group", &LightCity2::z2Group)
        .field("z4Group", &LightCity2::z4Group)
        .field("z5Group", &LightCity2::z5Group)
        .field("z6Group", &LightCity2::z6Group)
        .field("z7Group", &LightCity2::z7Group)
        .field("z8Group", &LightCity2::z8Group)
        .field("ParisStreetCollider", &LightCity2::ParisStreetCollider)
        .field("BerlinStreetCollider", &LightCity2::BerlinStreetCollider)
        .field("AtinaStreetCollider", &LightCity2::AtinaStreetCollider)
        .field("MadridStreetCollider", &LightCity2::MadridStreetCollider)
        .handler("ps2sFalseVoid", &LightCity2::ps2sFalseVoid)
        .handler("sublitleIe", &LightCity2::sublitleIe);
}

// The caption is written before the clearing starts, so each street name gets its own full six
// seconds.
void LightCity2::street(const Message& name) {
    caption(name);
    startRoutine(sublitleIe());
}

void LightCity2::start() {
    // The lambdas copy these two values because they run long after start has returned. The visit
    // itself is read through state() when a zone fires.
    const Visit first = Visit::SecondDistrictFromCity, back = Visit::SecondDistrictFromSewer;
    zones_ = LightingZones();
    zones_.add({"Door2", {}, [this, first] {
                    // Stay events repeat on every step, so without this line the caption and its
                    // clearing would start anew for as long as the player stood here. Walking
                    // Paris, Berlin, Paris shows three captions, because Berlin switches the Paris
                    // zones back on.
                    setAll(ParisStreetCollider, false);
                    setAll(BerlinStreetCollider, true);
                    if (state() == first) releaseGroup(z1Group, z1bool);
                    street(kParis);
                }});
    zones_.add({"Door3", {}, [this, first, back] {
                    setAll(BerlinStreetCollider, false);
                    setAll(ParisStreetCollider, true);
                    setAll(AtinaStreetCollider, true);
                    // The two visits wake different groups here, z2Group on the way in and z8Group
                    // on the way back, each with a flag of its own, so one release does not use up
                    // the other.
                    if (state() == first) releaseGroup(z2Group, z2bool);
                    if (state() == back) releaseGroup(z8Group, z8bool);
                    street(kBerlin);
                }});
    // Athens only names itself and switches zones; it releases no group on either visit.
    zones_.add({"Door4", {}, [this] {
                    setAll(AtinaStreetCollider, false);
                    setAll(BerlinStreetCollider, true);
                    // Madrid has a single zone object rather than a list, so it is switched
                    // directly and not through setAll.
                    setActive(MadridStreetCollider, true);
                    street(kAthens);
                }});
    zones_.add({"Door5", {}, [this, first] {
                    // Madrid is the end of the chain, so Athens is the only neighbour to switch
                    // back on.
                    setAll(AtinaStreetCollider, true);
                    setActive(MadridStreetCollider, false);
                    if (state() == first) releaseGroup(z4Group, z4bool);
                    street(kMadrid);
                }});
    // The two ambush zones restart the caption's clearing on every step inside them, as the
    // streets' zones do on the step they are entered.
    zones_.add({"Door6", {}, [this, first] {
                    // This zone stays on, so the call repeats on every step inside it. z5bool
                    // alone keeps the group from being released more than once.
                    if (state() == first) releaseGroup(z5Group, z5bool);
                    startRoutine(sublitleIe());
                }});
    zones_.add({"Door7", {}, [this, first, back] {
                    if (state() == first) releaseGroup(z6Group, z6bool);
                    if (state() == back) releaseGroup(z7Group, z7bool);
                    startRoutine(sublitleIe());
                }});
}

void LightCity2::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

void LightCity2::ps2sFalseVoid() { setSwitchedOn(spawnPlacementOn(ps2s), false); }

// clearing hands out this same routine, so the delay is set in one place.
Routine LightCity2::sublitleIe() { return clearCaptionAfter(6.0f); }

}  // namespace mc
