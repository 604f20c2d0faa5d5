#include "engine/core/scene.h"
#include "engine/physics/physics_system.h"
#include "game/weapons/AmmoWhat.h"
#include "game/weapons/Destroy.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The player's body (a kinematic capsule the test moves), the caption label, the interact
// button and one box of each kind, 4 m apart along x; the deagle and LMG boxes also have a second
// box each whose zone overlaps theirs, at z = 10.
std::string boxScene() {
    const char* kinds[] = {"deaglebox",  "smg45box", "revolverbox", "sawoffbox",
                           "shotgunbox", "akmbox",   "m4box",       "lmgbox"};
    std::string boxes;
    for (int i = 0; i < 8; ++i) {
        boxes += R"(,{"name": ")" + std::string(kinds[i]) + R"(", "tag": ")" + kinds[i] + R"(", "position": [)" +
                 std::to_string(4 * i) + R"(, 0.5, 0],
          "components": [{"type": "BoxCollider", "size": [1.5, 1, 1.5], "isTrigger": true},
                         {"type": "AmmoControl", "aws": "Body"}]})";
    }
    boxes += R"(,{"name": "PairDeagle", "tag": "deaglebox", "position": [0, 0.5, 10],
          "components": [{"type": "BoxCollider", "size": [1.5, 1, 1.5], "isTrigger": true}, {"type": "AmmoControl", "aws": "Body"}]}
        ,{"name": "PairLmg", "tag": "lmgbox", "position": [0.5, 0.5, 10],
          "components": [{"type": "BoxCollider", "size": [1.5, 1, 1.5], "isTrigger": true}, {"type": "AmmoControl", "aws": "Body"}]}
        ,{"name": "Lamp", "tag": "lightzone", "position": [0, 0.5, 20],
          "components": [{"type": "BoxCollider", "size": [1.5, 1, 1.5], "isTrigger": true}]})";
    return R"({"objects": [
  {"name": "Systems", "components": [{"type": "AmmoPrefapScript"}, {"type": "AudioSource"}]},
  {"name": "Caption", "components": [{"type": "Text"}, {"type": "Image", "color": [0, 0, 0, 0]}]},
  {"name": "AmmoHand", "active": false, "components": [{"type": "Button", "onClick": ["Body/AmmoWhat.AmmoVoid"]}]},
  {"name": "Body", "tag": "Player", "position": [0, 0, -30], "components": [
     {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
     {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]},
     {"type": "AmmoWhat", "aps": "Systems", "AmmoHand": "AmmoHand", "ActionText": "Caption", "ActionImage": "Caption",
      "ActionImageTrue": [0, 0, 0, 0.6], "ActionImageFalse": [0, 0, 0, 0], "sesKaynak": "Systems",
      "DeagleMiktar": 11, "Smg45Miktar": 12, "RevolverMiktar": 13, "SawOffMiktar": 14,
      "ShotgunMiktar": 15, "AkmMiktar": 16, "M4Miktar": 17, "LmgMiktar": 18}]})" +
           boxes + "]}";
}

const char* kReserves[] = {"DeagleMagazine",  "Smg45Magazine", "RevolverMagazine", "SawoffMagazine",
                           "ShotgunMagazine", "AkmMagazine",   "M4Magazine",       "LmgMagazine"};

class AmmoBoxes : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime->addSystem(physicsSystem);
        load("Boxes", boxScene());
        frames(2);
    }
    void standAt(float x, float z) {
        scene().find("Body")->transform.localPosition = {x, 0.0f, z};
        frames(3);
    }
    bool present(const std::string& path) { return scene().find(path) != nullptr; }
    bool offered() { return scene().find("AmmoHand")->activeSelf(); }
    std::string caption() { return component<Text>("Caption").text; }
    AmmoWhat& what() { return component<AmmoWhat>("Body"); }
    int32_t reserve(const char* field) {
        AmmoPrefapScript& aps = component<AmmoPrefapScript>("Systems");
        const FieldInfo* f = Registry::instance().of(aps).field(field);
        return *static_cast<int32_t*>(f->address(aps));
    }
    std::vector<int32_t> reserves() {
        std::vector<int32_t> all;
        for (const char* r : kReserves) all.push_back(reserve(r));
        return all;
    }
    bool press() { return component<Button>("AmmoHand").click(); }

    PhysicsSystem physicsSystem;
};

struct BoxCase {
    const char* box;
    const char* caption;
    const char* flag;
    int reserveIndex;
    int32_t amount;
};

// Each kind names its ammunition and grants its own amount to its own reserve only, whatever the
// weapon in hand (there is none here).
TEST_F(AmmoBoxes, EachKindCaptionsAndGrantsItsOwnReserve) {
    const BoxCase cases[] = {
        {"deaglebox", "DEAGLE Bullet", "DeagleAmmoBool", 0, 11},
        {"smg45box", "SMG45 Bullet", "Smg45AmmoBool", 1, 12},
        {"revolverbox", "REVOLVER Bullet", "RevolverAmmoBool", 2, 13},
        {"sawoffbox", "SAWOFF Bullet", "SAwoofAmmoBool", 3, 14},
        {"shotgunbox", "SHOTGUN Bullet", "ShotgunAmmoBool", 4, 15},
        {"akmbox", "AKM Bullet", "AkmAmmoBool", 5, 16},
        {"m4box", "M4 Bullet", "M4AmmoBool", 6, 17},
        {"lmgbox", "LMG Bullet", "LmgAmmoBool", 7, 18},
    };
    for (int i = 0; i < 8; ++i) {
        const BoxCase& c = cases[i];
        SCOPED_TRACE(c.box);
        std::vector<int32_t> before = reserves();
        standAt(4.0f * static_cast<float>(i), 0.0f);
        ASSERT_TRUE(offered());
        EXPECT_EQ(caption(), c.caption);
        EXPECT_FLOAT_EQ(component<UiImage>("Caption").color.a, 0.6f);
        const FieldInfo* flag = Registry::instance().of(what()).field(c.flag);
        EXPECT_TRUE(*static_cast<bool*>(flag->address(what())));

        ASSERT_TRUE(press());
        EXPECT_FALSE(offered());
        std::vector<int32_t> expected = before;
        expected[static_cast<size_t>(c.reserveIndex)] += c.amount;
        EXPECT_EQ(reserves(), expected);
        frames(3);
        EXPECT_FALSE(present(c.box)) << "a granted box goes away";
        EXPECT_FALSE(offered());
        EXPECT_EQ(caption(), "");
        EXPECT_FLOAT_EQ(component<UiImage>("Caption").color.a, 0.0f);
        frames(60);  // past the second in which boxes in reach would also go
    }
}

TEST_F(AmmoBoxes, LeavingBeforePressingHidesTheOfferAndKeepsTheBox) {
    standAt(16.0f, 0.0f);
    ASSERT_TRUE(offered());
    ASSERT_TRUE(what().ShotgunAmmoBool);
    standAt(16.0f, -5.0f);
    EXPECT_FALSE(offered());
    EXPECT_FALSE(what().ShotgunAmmoBool);
    EXPECT_EQ(caption(), "");
    EXPECT_FLOAT_EQ(component<UiImage>("Caption").color.a, 0.0f);
    frames(90);
    EXPECT_TRUE(present("shotgunbox"));
    EXPECT_EQ(reserve("ShotgunMagazine"), 8);
}

// Leaving a zone that is not a box hides the offer too: any exit does.
TEST_F(AmmoBoxes, OtherZonesShowNothingAndTheirExitHidesTheOffer) {
    standAt(0.0f, 20.0f);
    EXPECT_FALSE(offered());
    EXPECT_EQ(caption(), "");
    what().onTriggerStay({scene().find("akmbox")});
    ASSERT_TRUE(offered());
    what().onTriggerExit({scene().find("Lamp")});
    EXPECT_FALSE(offered());
    EXPECT_FALSE(what().AkmAmmoBool);
}

// Two boxes in reach: one press grants the first kind in the table's order, and both boxes go.
TEST_F(AmmoBoxes, OnePressGrantsOneBoxAndClearsEveryBoxInReach) {
    standAt(0.25f, 10.0f);
    ASSERT_TRUE(what().DeagleAmmoBool);
    ASSERT_TRUE(what().LmgAmmoBool);
    ASSERT_TRUE(press());
    EXPECT_EQ(reserve("DeagleMagazine"), 14 + 11);
    EXPECT_EQ(reserve("LmgMagazine"), 50);
    frames(3);
    EXPECT_FALSE(present("PairDeagle"));
    EXPECT_FALSE(present("PairLmg"));
    EXPECT_EQ(reserve("LmgMagazine"), 50);
}

// Within the second after a grant a box walked into is lost without granting; after it, a box is
// offered and stays until pressed.
TEST_F(AmmoBoxes, BoxesReachedInTheSecondAfterAGrantGoWithoutGranting) {
    standAt(0.0f, 0.0f);
    ASSERT_TRUE(press());
    standAt(4.0f, 0.0f);  // the SMG box, 3 frames later
    frames(2);
    EXPECT_FALSE(present("smg45box"));
    EXPECT_EQ(reserve("Smg45Magazine"), 35);

    frames(60);
    EXPECT_FALSE(what().pushed);
    standAt(8.0f, 0.0f);
    frames(30);
    EXPECT_TRUE(present("revolverbox"));
    EXPECT_TRUE(offered());
}

TEST_F(AmmoBoxes, APressWithNothingInReachGrantsNothing) {
    std::vector<int32_t> before = reserves();
    what().AmmoVoid();
    EXPECT_EQ(reserves(), before);
    EXPECT_TRUE(what().pushed);
    frames(61);
    EXPECT_FALSE(what().pushed) << "pushed lasts one second";
}

class ShortLived : public GameFixture {};

// The removal counts from the first active frame, not from the scene's start, and a copy made
// from a running original gets its own full time.
TEST_F(ShortLived, GoesDestroyTimeAfterItFirstBecomesActive) {
    load("Flash", R"({"objects": [
      {"name": "Late", "active": false, "components": [{"type": "Destroy", "DestroyTime": 0.5}]},
      {"name": "Early", "components": [{"type": "Destroy", "DestroyTime": 1.0}]}]})");
    frames(60);
    ASSERT_TRUE(scene().find("Late"));
    ASSERT_TRUE(scene().find("Early"));
    scene().find("Late")->setActive(true);
    GameObject& copy = scene().instantiate(*scene().find("Early"));
    copy.name = "Copy";
    frames(27);
    EXPECT_TRUE(scene().find("Late"));
    EXPECT_FALSE(scene().find("Early")) << "gone one second after the scene began";
    frames(5);
    EXPECT_FALSE(scene().find("Late"));
    EXPECT_TRUE(scene().find("Copy"));
    frames(30);
    EXPECT_FALSE(scene().find("Copy"));
}

}  // namespace
}  // namespace mc::test
