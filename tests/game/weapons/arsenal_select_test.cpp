// The weapon selection: which objects, buttons and crosshair each handler switches, the stored
// weapon in hand, the greyed ammunition-by-video button, and the re-selection when play begins.
#include <gtest/gtest.h>

#include <string>

#include "game/core/FpsPrefapSelectWeapan.h"
#include "game/weapons/FpsWeaponSelect.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The position in this list is the weapon's number in every test here, and it has to match the
// order of FpsWeaponSelect::rows(): 0 is the Deagle, 5 the Akm.
const char* const kWeapons[] = {"Deagle", "Smg45", "Revolver", "Sawoff", "Shotgun", "Akm", "M4", "Lmg"};

// Builds three inactive objects per weapon and the fields that refer to them. For number 1 these
// are GunSmg45, FireSmg45 and ReloadSmg45, named by the fields FpsSmg, Smg45ShotButton and
// Smg45ReloadButton.
std::string arsenalScene() {
    std::string objects, fields;
    const char* weaponField[] = {"FpsDeagle",  "FpsSmg", "FpsRevolver", "FpsSawoff",
                                 "FpsShotgun", "FpsAkm", "FpsM1a4",     "FpsLMG"};
    // These are the spellings used in the component's field names, such as SawOff and LMG, and
    // differ from the object names Sawoff and Lmg, so the lists cannot be merged.
    const char* buttonStem[] = {"Deagle", "Smg45", "Revolver", "SawOff", "Shotgun", "Akm", "M4", "LMG"};
    for (int i = 0; i < 8; ++i) {
        std::string w = kWeapons[i];
        // Each entry ends in a comma, which is valid only because more objects follow in the text
        // below; the same holds for the fields.
        objects += R"({"name": "Gun)" + w + R"(", "active": false}, {"name": "Fire)" + w +
                   R"(", "active": false}, {"name": "Reload)" + w + R"(", "active": false},)";
        fields += std::string(R"(")") + weaponField[i] + R"(": "Gun)" + w + R"(", ")" + buttonStem[i] +
                  R"(ShotButton": "Fire)" + w + R"(", ")" + buttonStem[i] + R"(ReloadButton": "Reload)" + w + R"(", )";
    }
    return R"({"objects": [)" + objects + R"(
  {"name": "Panel"}, {"name": "Point", "active": false}, {"name": "Spread", "active": false},
  {"name": "AdButton", "components": [{"type": "Button"}]}, {"name": "AdLoading", "active": false},
  {"name": "Systems", "components": [{"type": "FpsPrefapSelectWeapan"},
     {"type": "FpsWeaponSelect", )" +
           fields + R"("GunsSelectPanel": "Panel", "RiffleCrosshair": "Point", "ShotCrosshair": "Spread",
      "fpsw": ".", "MermiReklamButton": "AdButton", "MermiReklamLoadingImage": "AdLoading",
      "ArmedOnly": ["GunsButton"]}]},
  {"name": "GunsButton"}
]})";
}

class Arsenal : public GameFixture {
protected:
    void open() {
        load("Arsenal", arsenalScene());
        frames(1);
    }
    FpsWeaponSelect& select() { return component<FpsWeaponSelect>("Systems"); }
    FpsPrefapSelectWeapan& inHand() { return component<FpsPrefapSelectWeapan>("Systems"); }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    // A row's flag is a pointer to a member, applied here to the component that holds the stored
    // choice.
    int flag(int i) { return inHand().*FpsWeaponSelect::rows()[i].flag; }
    // Checks all eight weapons, so one left switched on from an earlier selection is noticed too.
    void expectOnlyInHand(int chosen) {
        for (int i = 0; i < 8; ++i) {
            std::string w = kWeapons[i];
            EXPECT_EQ(flag(i), i == chosen ? 1 : 0) << w;
            EXPECT_EQ(active("Gun" + w), i == chosen) << w;
            EXPECT_EQ(active("Fire" + w), i == chosen) << w;
            EXPECT_EQ(active("Reload" + w), i == chosen) << w;
        }
    }
};

TEST_F(Arsenal, EachHandlerPutsItsWeaponAloneInHandWithItsCrosshair) {
    open();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kWeapons[i]);
        // Every handler closes the panel, so it is opened again for each weapon; otherwise only
        // the first round would test the closing.
        scene().find("Panel")->setActive(true);
        (select().*FpsWeaponSelect::rows()[i].handler)();
        expectOnlyInHand(i);
        bool spread = i == 3 || i == 4;  // the sawn-off and the shotgun
        EXPECT_EQ(active("Spread"), spread);
        EXPECT_EQ(active("Point"), !spread);
        EXPECT_FALSE(active("Panel"));
    }
}

TEST_F(Arsenal, SelectionGreysTheVideoButtonForTwelveSeconds) {
    open();
    select().AkmSelectButtonVoid();
    Button& ad = component<Button>("AdButton");
    EXPECT_FALSE(ad.interactable);
    EXPECT_TRUE(active("AdLoading"));
    // Twelve seconds are 720 frames. The checks fall at 714 and 722, leaving a few frames either
    // way for rounding in the summed frame times.
    frames(60 * 12 - 6);
    EXPECT_FALSE(ad.interactable);
    frames(8);
    EXPECT_TRUE(ad.interactable);
    EXPECT_FALSE(active("AdLoading"));
}

TEST_F(Arsenal, AHolsteredPlayerStaysUnarmedUntilArmed) {
    open();
    select().SelectPrefsWeaponVoid();
    select().HolsterVoid();
    for (int i = 0; i < 8; ++i) {
        std::string w = kWeapons[i];
        EXPECT_FALSE(active("Gun" + w) || active("Fire" + w) || active("Reload" + w)) << w;
    }
    EXPECT_FALSE(active("Point") || active("Spread"));
    EXPECT_FALSE(active("GunsButton")) << "nothing to choose from";
    select().AkmSelectButtonVoid();  // a key, a panel button or a pickup
    EXPECT_FALSE(active("GunAkm"));
    // The refused selection must not touch the flag either, or the weapon would count as chosen
    // while none is held.
    EXPECT_EQ(flag(5), 0);
    select().ArmVoid();
    EXPECT_TRUE(active("GunsButton"));
    select().DeagleSelectButtonVoid();
    expectOnlyInHand(0);
}

// flagsAtOne lists the weapon numbers whose flags are 1, and expected is the number that should
// end up in hand.
struct StoredCase {
    const char* name;
    std::vector<int> flagsAtOne;
    int expected;
};

class ArsenalStored : public Arsenal, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(ArsenalStored, PlayBeginsWithTheFirstStoredWeaponAndStopsStoring) {
    open();
    // Clears the flags the component starts with, so the case alone decides the choice. With none
    // set, the Deagle, number 0, is taken.
    for (int i = 0; i < 8; ++i) inHand().*FpsWeaponSelect::rows()[i].flag = 0;
    for (int i : GetParam().flagsAtOne) inHand().*FpsWeaponSelect::rows()[i].flag = 1;
    select().SelectPrefsWeaponVoid();
    expectOnlyInHand(GetParam().expected);
    EXPECT_TRUE(inHand().enabled());
    // Eight frames are about 0.13 s, just past the 0.1 s after which the component switches itself
    // off.
    frames(8);
    EXPECT_FALSE(inHand().enabled()) << "0.1 s later the choice is no longer stored";
}

// In SeveralFirstWins the flags 7, 2 and 5 give 2: the lowest number wins, whatever order they are
// listed in.
INSTANTIATE_TEST_SUITE_P(Flags, ArsenalStored,
                         ::testing::Values(StoredCase{"None", {}, 0}, StoredCase{"Shotgun", {4}, 4},
                                           StoredCase{"SeveralFirstWins", {7, 2, 5}, 2}, StoredCase{"Lmg", {7}, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Arsenal, SwitchingAfterPlayBeganIsForgottenWhenTheLevelIsStartedAgain) {
    open();
    select().SelectPrefsWeaponVoid();  // a fresh store: the Deagle
    // About 0.17 s, long enough for storing to have stopped before the Akm is chosen.
    frames(10);
    select().AkmSelectButtonVoid();
    expectOnlyInHand(5);
    frames(5);
    // Starts the same scene again on the same store, so only what was stored can carry over; the
    // Deagle comes back.
    runtime->scenes().loadNow("Arsenal");
    frames(1);
    select().SelectPrefsWeaponVoid();
    expectOnlyInHand(0);
}

}  // namespace
}  // namespace mc::test
