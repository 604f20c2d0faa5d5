/*
 * These tests check components that mirror stored values: on a scene's start a value is loaded
 * from the store into a field, and while the component is enabled the field is written back as
 * frames run. The first two tests walk a catalogue of keys against one object that carries their
 * owners, once with an empty store and once with a filled one. The later tests build small scenes
 * for single rules, such as switching a mirror off, wiping the store or sharing a key. Order
 * matters throughout: stored values are set before load(), and a frame must run after a change
 * before the store is read. Tests share the store through the fixture and reach components by
 * object path or by type name.
 */
#include <cmath>

#include "engine/ui/ui_components.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/core/GoldMoney.h"
#include "game/core/ObjectPrefs.h"
#include "game/core/RankArt.h"
#include "game/core/StatesControl.h"
#include "game/core/deleaq.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The default is a double so that one column can hold both int and float values; the cast to the
// real type happens where it is used. A null field means that the row is checked in the store
// only.
struct StoredValue {
    const char* owner;
    const char* key;
    bool isFloat;
    double defaultValue;
    const char* field;
};

// Every stored value of the game: its owner, key, type, default and field.
const StoredValue kCatalogue[] = {
    {"StatesControl", "sn", false, 1, "StateNumber"},
    {"PlayerPrefHealt", "phs", false, 100, "PlayerHealt"},
    {"FpsPrefapSelectWeapan", "ds", false, 1, "Deagle"},
    {"FpsPrefapSelectWeapan", "ss", false, 0, "Smg45"},
    {"FpsPrefapSelectWeapan", "rs", false, 0, "Revolver"},
    {"FpsPrefapSelectWeapan", "sos", false, 0, "Sawoff"},
    {"FpsPrefapSelectWeapan", "shs", false, 0, "Shotgun"},
    {"FpsPrefapSelectWeapan", "as", false, 0, "Akm"},
    {"FpsPrefapSelectWeapan", "ms", false, 0, "M4"},
    {"FpsPrefapSelectWeapan", "ls", false, 0, "Lmg"},
    {"AmmoPrefapScript", "db", false, 7, "DeagleBullet"},
    {"AmmoPrefapScript", "dm", false, 14, "DeagleMagazine"},
    {"AmmoPrefapScript", "s45b", false, 35, "Smg45Bullet"},
    {"AmmoPrefapScript", "s45m", false, 35, "Smg45Magazine"},
    {"AmmoPrefapScript", "rb", false, 6, "RevolverBullet"},
    {"AmmoPrefapScript", "rm", false, 6, "RevolverMagazine"},
    {"AmmoPrefapScript", "sob", false, 2, "SawoffBullet"},
    {"AmmoPrefapScript", "som", false, 6, "SawoffMagazine"},
    {"AmmoPrefapScript", "sgb", false, 4, "ShotgunBullet"},
    {"AmmoPrefapScript", "sgm", false, 8, "ShotgunMagazine"},
    {"AmmoPrefapScript", "m4b", false, 30, "M4Bullet"},
    {"AmmoPrefapScript", "m4m", false, 30, "M4Magazine"},
    {"AmmoPrefapScript", "ab", false, 30, "AkmBullet"},
    {"AmmoPrefapScript", "am", false, 30, "AkmMagazine"},
    {"AmmoPrefapScript", "lb", false, 100, "LmgBullet"},
    {"AmmoPrefapScript", "lm", false, 50, "LmgMagazine"},
    {"MermiPrefaps", "pm", false, 15, "PistolMermi"},
    {"MermiPrefaps", "ps", false, 30, "PistolSarjor"},
    {"WeaponPowe", "DeagleD", true, 20, "DeagleDamage"},
    {"WeaponPowe", "smg9D", true, 9, "Smg9Damage"},
    {"WeaponPowe", "smg45D", true, 10, "Smg45Damage"},
    {"WeaponPowe", "sawoffD", true, 51, "SawoffDamage"},
    {"WeaponPowe", "revolverD", true, 42, "RevolverDamage"},
    {"WeaponPowe", "shotgunD", true, 55, "ShotgunDamage"},
    {"WeaponPowe", "M4D", true, 19, "M4Damage"},
    {"WeaponPowe", "akmD", true, 22, "akmDamage"},
    {"WeaponPowe", "lmgD", true, 29, "LmgDamage"},
    {"WeaponPowe", "pistolD", true, 7, "PistolDamage"},
    {"WeaponPowe", "DeagleS", false, 7, "DeagleSarjor"},
    {"WeaponPowe", "Smg9S", false, 36, "Smg9Sarjor"},
    {"WeaponPowe", "Smg45S", false, 35, "Smg45Sarjor"},
    {"WeaponPowe", "SawoffS", false, 2, "SawoffSarjor"},
    {"WeaponPowe", "RevolerS", false, 6, "RevolverSarjor"},
    {"WeaponPowe", "ShotgunS", false, 4, "ShotgunSarjor"},
    {"WeaponPowe", "M4S", false, 30, "M4Sarjor"},
    {"WeaponPowe", "AkmS", false, 30, "AkmSarjor"},
    {"WeaponPowe", "LmgS", false, 100, "LmgSarjor"},
    {"WeaponPowe", "PistolS", false, 15, "PistolSarjor"},
    {"GoldMoney", "gold", false, 10000, "Gold"},
    {"GoldMoney", "money", false, 5000000, "Money"},
    {"RankArt", "rank", false, 1, "Rank"},
    {"RankArt", "zk", false, 0, "ZombieKill"},
    {"RankArt", "hk", false, 0, "HeadShotKill"},
    {"RankArt", "pk", false, 0, "PoliceZombieKill"},
    {"RankArt", "sk", false, 0, "SoldierZombieKill"},
    {"RankArt", "gk", false, 0, "GrenadeKill"},
    {"RankArt", "mom", false, 10000, "MoneyOdulMiktar"},
    {"RankArt", "rpo", false, 0, "RankUpPanelOpen"},
    {"RankArt", "rankm", false, 1, "RANKM"},
    {"RankArt", "zkm", false, 10, "ZKM"},
    {"RankArt", "hkm", false, 5, "HSM"},
    {"RankArt", "pkm", false, 0, "PZM"},
    {"RankArt", "skm", false, 0, "SZM"},
    {"RankArt", "gkm", false, 0, "GM"},
    {"LabAkmPerefap", "ac", false, 0, "akmCapsule"},
    {"ObjectPrefs", "gob", false, 0, "Obkect"},
    {"DilAyar", "English", false, 1, nullptr},
    {"DilAyar", "Turkce", false, 0, nullptr},
    {"DilAyar", "ruski", false, 0, nullptr},
    {"DilAyar", "isp", false, 0, nullptr},
    {"DilAyar", "alm", false, 0, nullptr},
    {"DilAyar", "fra", false, 0, nullptr},
    {"DilAyar", "cin", false, 0, nullptr},
    {"GraphicPrefps", "SS", false, 0, "SsaoInt"},
    {"deleaq", "delete", false, 0, "deleteint"},
};

// All owners sit on the one object S, because fieldValue looks them up there by type name.
// DilNumber has no row in the catalogue but is present beside DilAyar, whose DilnScript "." refers
// to the same object.
const char* kEveryOwner = R"js({"objects": [{"name": "S", "components": [
    {"type": "StatesControl"}, {"type": "PlayerPrefHealt"}, {"type": "FpsPrefapSelectWeapan"},
    {"type": "AmmoPrefapScript"}, {"type": "MermiPrefaps"}, {"type": "WeaponPowe"}, {"type": "GoldMoney"},
    {"type": "RankArt"}, {"type": "LabAkmPerefap"}, {"type": "ObjectPrefs"}, {"type": "DilNumber"},
    {"type": "DilAyar", "DilnScript": "."}, {"type": "GraphicPrefps"}, {"type": "deleaq"}]}]})js";

// Reads a field by name through the registry, so the catalogue needs no member pointers. The owner
// and field must exist, since neither lookup is checked for null, and isFloat must match the
// field's real type: the untyped address is cast on its word alone.
double fieldValue(Scene& scene, const StoredValue& v) {
    Component* c = scene.find("S")->componentByType(v.owner);
    const FieldInfo* f = Registry::instance().of(*c).field(v.field);
    void* at = f->address(*c);
    return v.isFloat ? *static_cast<float*>(at) : *static_cast<int32_t*>(at);
}

using Mirrors = GameFixture;

TEST_F(Mirrors, EveryKeyIsStoredWithItsTypeAndDefaultOnAFirstStart) {
    // Adding or removing a row must change this number too, so a row can't drop out of the checks
    // unnoticed.
    ASSERT_EQ(std::size(kCatalogue), 75u);
    Scene& s = load("All", kEveryOwner);
    frames(1);
    for (const StoredValue& v : kCatalogue) {
        SCOPED_TRACE(v.key);
        ASSERT_TRUE(store->hasKey(v.key));
        if (v.isFloat) {
            EXPECT_EQ(store->getFloat(v.key, -1.0f), static_cast<float>(v.defaultValue));
            // The fallback -12345 is no row's default. Getting it back shows that the key holds no
            // int, so the stored type is tested as well as the value.
            EXPECT_EQ(store->getInt(v.key, -12345), -12345) << "a float key is not an int";
        } else {
            EXPECT_EQ(store->getInt(v.key, -12345), static_cast<int32_t>(v.defaultValue));
        }
        // The language rows of DilAyar have no field name, so for them the check ends at the
        // store.
        if (v.field) {
            EXPECT_EQ(fieldValue(s, v), v.defaultValue);
        }
    }
}

TEST_F(Mirrors, StoredValuesLoadIntoTheirFieldsWhenTheSceneStarts) {
    // The store is filled before the scene loads, with values that differ from the defaults:
    // DeagleD becomes 20 + 0.5 = 20.5 and db becomes 7 + 3 = 10. A field that merely kept its
    // default would therefore fail below.
    for (const StoredValue& v : kCatalogue) {
        if (v.isFloat)
            store->setFloat(v.key, static_cast<float>(v.defaultValue) + 0.5f);
        else
            store->setInt(v.key, static_cast<int32_t>(v.defaultValue) + 3);
    }
    Scene& s = load("All", kEveryOwner);
    frames(1);
    for (const StoredValue& v : kCatalogue) {
        // A row without a field has nothing for fieldValue to look up. The key gob is also left
        // out of this comparison, though it was filled above.
        if (!v.field || std::string(v.key) == "gob") continue;
        SCOPED_TRACE(v.key);
        EXPECT_EQ(fieldValue(s, v), v.defaultValue + (v.isFloat ? 0.5 : 3));
    }
}

TEST_F(Mirrors, ASwitchedOffMirrorWritesNothingUntilSwitchedOn) {
    load("One", R"js({"objects": [{"name": "S", "components": [{"type": "StatesControl"}]}]})js");
    frames(1);
    auto& states = component<StatesControl>("S");
    // The field changes while the mirror is off, so after three frames the store must still hold
    // the 1 written on the first frame.
    states.setEnabled(false);
    states.StateNumber = 7;
    frames(3);
    EXPECT_EQ(store->getInt("sn", 0), 1);
    // At this moment the field holds 7 and the store 1. If enabling loaded again, the 7 would be
    // lost; finding 7 in the store one frame later shows that the mirror only resumes writing.
    states.setEnabled(true);
    frames(1);
    EXPECT_EQ(store->getInt("sn", 0), 7);
    states.setEnabled(false);
    states.setEnabled(true);
    frames(1);
    EXPECT_EQ(states.StateNumber, 7) << "switching on again does not load again";
}

// Changes gold and rank in its update, after both owners' ordinary updates of the frame.
class LateChanger : public Component {
    MC_COMPONENT(LateChanger)
public:
    // Both references are given as "." in the scene text, so they point to the owners on the
    // changer's own object.
    Ref<GoldMoney> money;
    Ref<RankArt> rank;
    void update() override {
        // Both numbers differ from the defaults, 10000 gold and rank 1, so the store can only show
        // them once the owners have written what was set here.
        money->Gold = 1;
        rank->Rank = 9;
    }
};
// The names given here are the ones the scene text uses to fill the references.
void LateChanger::describe(Schema<LateChanger>& s) {
    s.field("money", &LateChanger::money).field("rank", &LateChanger::rank);
}

TEST_F(Mirrors, RanksAreWrittenAfterEveryOrdinaryUpdate) {
    // The type must be registered before load(), because the scene text names it.
    Registry::instance().add<LateChanger>();
    // The changer is listed after both owners on the same object, which puts its update behind
    // theirs within a frame.
    load("Late", R"js({"objects": [{"name": "S", "components": [{"type": "GoldMoney"}, {"type": "RankArt"},
        {"type": "LateChanger", "money": ".", "rank": "."}]}]})js");
    frames(2);  // first frame starts; the second frame updates
    EXPECT_EQ(store->getInt("rank", 0), 9) << "the late writer sees this frame's change";
    EXPECT_EQ(store->getInt("gold", 0), 1) << "...and the ordinary writer one frame later";
}

// Had loading come before the wipe, StateNumber would be 14. With the wipe first, the key is
// missing, the default 1 applies and is stored anew.
TEST_F(Mirrors, AWipeOnTheStoryStateDeletesEveryKeyBeforeLoading) {
    store->setInt("sn", 14);
    store->setInt("gold", 5);
    store->setInt("db", 2);
    load("Wipe", R"js({"objects": [{"name": "S", "components": [{"type": "StatesControl", "delete": true}]}]})js");
    frames(1);
    EXPECT_EQ(component<StatesControl>("S").StateNumber, 1);
    EXPECT_EQ(store->getInt("sn", 0), 1);
    // No GoldMoney or AmmoPrefapScript is in this scene, so nothing writes these two keys again
    // after the wipe.
    EXPECT_FALSE(store->hasKey("gold"));
    EXPECT_FALSE(store->hasKey("db"));
}

// The keys SS and ss differ only in case, so a store that ignored case would let one owner
// overwrite the other. Setting one to 2 while the other stays 0 exposes that.
TEST_F(Mirrors, AmbientOcclusionModeAndSmgFlagAreTwoKeys) {
    load(
        "Both",
        R"js({"objects": [{"name": "S", "components": [{"type": "GraphicPrefps"}, {"type": "FpsPrefapSelectWeapan"}]}]})js");
    frames(1);
    Registry& r = Registry::instance();
    Component* g = scene().find("S")->componentByType("GraphicPrefps");
    *static_cast<int32_t*>(r.of(*g).field("SsaoInt")->address(*g)) = 2;
    frames(1);
    EXPECT_EQ(store->getInt("SS", -1), 2);
    // The fallback -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store->getInt("ss", -1), 0);
}

TEST_F(Mirrors, TakingOneObjectHidesEveryManagedObjectNowAndLater) {
    // Key and Card hide themselves, while Keeper manages a separate object, Ghost. Keeper thus
    // stays active when its target goes, and the test can tell the component's object from the one
    // it hides.
    const char* text = R"js({"objects": [
        {"name": "Key", "components": [{"type": "ObjectPrefs", "ObjectGO": "Key"}]},
        {"name": "Card", "components": [{"type": "ObjectPrefs", "ObjectGO": "Card"}]},
        {"name": "Keeper", "components": [{"type": "ObjectPrefs", "ObjectGO": "Ghost"}]},
        {"name": "Ghost"}]})js";
    load("Objects", text);
    frames(1);
    EXPECT_TRUE(scene().find("Key")->activeSelf());
    // Hides Ghost and puts 1 under gob, the one key that these ObjectPrefs share. Key and Card
    // read that key when their scene starts, so they react only after the second load below.
    component<ObjectPrefs>("Keeper").Object1Void();
    frames(1);
    EXPECT_FALSE(scene().find("Ghost")->activeSelf());
    EXPECT_EQ(store->getInt("gob", 0), 1);
    EXPECT_TRUE(scene().find("Key")->activeSelf()) << "the others loaded 0 in this visit";
    load("Objects again", text);
    frames(1);
    EXPECT_FALSE(scene().find("Key")->activeSelf());
    EXPECT_FALSE(scene().find("Card")->activeSelf());
}

TEST_F(Mirrors, TheTestButtonLoadsOneDeagleRoundAndTouchesNothingElse) {
    store->setInt("db", 3);
    // The handler is named as object path, component type and method, so the click runs through
    // the button's own wiring instead of a direct call.
    load("Ammo", R"js({"objects": [{"name": "S", "components": [{"type": "AmmoPrefapScript"}],
        "children": [{"name": "Test", "components": [{"type": "Button", "onClick": ["S/AmmoPrefapScript.testvoid"]}]}]}]})js");
    frames(1);
    ASSERT_TRUE(component<Button>("S/Test").click());
    frames(1);
    auto& ammo = component<AmmoPrefapScript>("S");
    // The stored 3 was loaded first and the click added one. The magazine had no stored value, so
    // it shows its default of 14.
    EXPECT_EQ(ammo.DeagleBullet, 4);
    EXPECT_EQ(ammo.DeagleMagazine, 14);
    EXPECT_EQ(store->getInt("db", 0), 4) << "stored while the mirror is on";
}

// Only 0 and 1 are states of the switch. With 0 stored the text reads OFF, and a toggle stores 1
// and shows ON; with 5 stored, neither the text nor the number changes.
TEST_F(Mirrors, TheDeleteSwitchShowsOnOrOffAndTogglesOnlyThose) {
    struct Case {
        int stored;
        const char* shown;
        int afterToggle;
        const char* shownAfter;
    };
    for (Case c : {Case{0, "OFF", 1, "ON"}, Case{1, "ON", 0, "OFF"}, Case{5, "untouched", 5, "untouched"}}) {
        SCOPED_TRACE(c.stored);
        // Set before load() because the component reads the key when its scene starts. Each case
        // loads a fresh scene, so the text is back at "untouched" and what one case showed can't
        // leak into the next.
        store->setInt("delete", c.stored);
        load("Switch", R"js({"objects": [{"name": "S", "components": [
            {"type": "Text", "text": "untouched"}, {"type": "deleaq", "OnOof": "."}]}]})js");
        frames(1);
        EXPECT_EQ(component<Text>("S").text, c.shown);
        component<deleaq>("S").DeleteVoid();
        frames(1);
        EXPECT_EQ(component<Text>("S").text, c.shownAfter);
        EXPECT_EQ(store->getInt("delete", -1), c.afterToggle);
    }
}

}  // namespace
}  // namespace mc::test
