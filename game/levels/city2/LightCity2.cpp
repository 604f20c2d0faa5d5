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
    describeLevel(s, {.message = nullptr,
                      .messageImage = nullptr,
                      .shown = "SublittleImageColorTrue",
                      .hidden = "SublittleImageColorFalse",
                      .languageFlags = "Dns",
                      .loadingPanel = nullptr,
                      .loadingText = nullptr,
                      .loadingMenuButton = nullptr,
                      .ammoMirror = nullptr,
                      .healthMirror = nullptr,
                      .weaponMirror = nullptr,
                      .spawn = "ps2s"});
    s.field("zombies", &LightCity2::zombies)
        .field("z1bool", &LightCity2::z1bool)
        .field("z2bool", &LightCity2::z2bool)
        .field("z3bool", &LightCity2::z3bool)
        .field("z4bool", &LightCity2::z4bool)
        .field("z5bool", &LightCity2::z5bool)
        .field("z6bool", &LightCity2::z6bool)
        .field("z7bool", &LightCity2::z7bool)
        .field("z8bool", &LightCity2::z8bool)
        .field("ParisStreetCollider", &LightCity2::ParisStreetCollider)
        .field("BerlinStreetCollider", &LightCity2::BerlinStreetCollider)
        .field("AtinaStreetCollider", &LightCity2::AtinaStreetCollider)
        .field("MadridStreetCollider", &LightCity2::MadridStreetCollider)
        .handler("ps2sFalseVoid", &LightCity2::ps2sFalseVoid)
        .handler("sublitleIe", &LightCity2::sublitleIe);
}

void LightCity2::street(const Message& name) {
    caption(name);
    startRoutine(sublitleIe());
}

void LightCity2::onTriggerStay(const Contact& zone) {
    const std::string& tag = zone.tag();
    if (tag == "Door2") {
        setAll(ParisStreetCollider, false);
        setAll(BerlinStreetCollider, true);
        if (state() == Visit::SecondDistrictFromCity) releaseGroup(zombies, {0, 1, 2}, z1bool);
        street(kParis);
    }
    if (tag == "Door3") {
        setAll(BerlinStreetCollider, false);
        setAll(ParisStreetCollider, true);
        setAll(AtinaStreetCollider, true);
        if (state() == Visit::SecondDistrictFromCity) releaseGroup(zombies, {3, 4}, z2bool);
        if (state() == Visit::SecondDistrictFromSewer) releaseGroup(zombies, {11, 12}, z8bool);
        street(kBerlin);
    }
    if (tag == "Door4") {
        setAll(AtinaStreetCollider, false);
        setAll(BerlinStreetCollider, true);
        setActive(MadridStreetCollider, true);
        street(kAthens);
    }
    if (tag == "Door5") {
        setAll(AtinaStreetCollider, true);
        setActive(MadridStreetCollider, false);
        if (state() == Visit::SecondDistrictFromCity) releaseGroup(zombies, {8}, z4bool);
        street(kMadrid);
    }
    // The two ambush zones restart the caption's clearing on every step inside them, as the
    // streets' zones do on the step they are entered.
    if (tag == "Door6") {
        if (state() == Visit::SecondDistrictFromCity) releaseGroup(zombies, {9}, z5bool);
        startRoutine(sublitleIe());
    }
    if (tag == "Door7") {
        if (state() == Visit::SecondDistrictFromCity) releaseGroup(zombies, {5, 6, 7}, z6bool);
        if (state() == Visit::SecondDistrictFromSewer) releaseGroup(zombies, {10}, z7bool);
        startRoutine(sublitleIe());
    }
}

void LightCity2::ps2sFalseVoid() { switchSpawnOff(); }

Routine LightCity2::sublitleIe() { return clearCaptionAfter(6.0f); }

}  // namespace mc
