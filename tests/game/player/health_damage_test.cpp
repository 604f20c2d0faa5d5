/*
 * Follows the player's health through contact, death, revival, replay and medkit. Tests call the
 * trigger handlers of PlayerHealth and MedkitBox themselves, so no physics has to run. The health
 * is a plain number in PlayerPrefHealt that the handlers change at once, while the HUD text is
 * read after a further frame. Death and revival also switch cameras, overlays and two flags on
 * AdController, which the tests read back.
 */
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui_components.h"
#include "game/ads/AdController.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/player/MedkitBox.h"
#include "game/player/PlayerHealth.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The player's health with its HUD, cameras and game-over objects; mutant parts and zones are
// bare tagged objects handed to the handlers as the physics would.
const char* kScene = R"js({"objects": [
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "PlayerPrefHealt"}]},
  {"name": "Ads", "components": [{"type": "AdController", "MermiEngel": false, "sorupanelbool": false}]},
  {"name": "Body", "tag": "Player", "children": [{"name": "Camera"}]},
  {"name": "Hud", "children": [
     {"name": "Health", "components": [{"type": "Text", "text": ""}]},
     {"name": "Flash", "components": [{"type": "Animator", "bools": ["phit"]}]},
     {"name": "DeadCam", "active": false}, {"name": "Blood", "active": false}, {"name": "DeadSound", "active": false},
     {"name": "GameOver", "active": false, "children": [
        {"name": "Revive", "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
  {"name": "Sensor", "components": [
     {"type": "AudioSource"},
     {"type": "PlayerHealth", "pphs": "Systems", "ads": "Ads", "healthText": "Hud/Health", "hitPanim": "Hud/Flash",
      "sesKaynak": "Sensor", "mainCam": "Body/Camera", "deadCam": "Hud/DeadCam", "DeadBloodImage": "Hud/Blood",
      "deadSound": "Hud/DeadSound", "GameOverPanel": "Hud/GameOver", "resurrectButton": "Hud/GameOver/Revive",
      "resurrectImage": "Hud/GameOver/Revive", "attachTo": "Body"}]},
  {"name": "Medkit", "components": [{"type": "MedkitBox", "ms": "Medkit/Mesh", "MedkitSound": "Medkit/Sound",
                                     "partical": "Medkit/Sparkle"}],
   "children": [{"name": "Mesh", "components": [{"type": "MeshRenderer", "shape": "box"}]},
                {"name": "Sound", "active": false}, {"name": "Sparkle"}]},
  {"name": "Attack", "tag": "ZombieAttack"}, {"name": "Upper", "tag": "zombie"}, {"name": "Lower", "tag": "zombiealt"},
  {"name": "Head", "tag": "ZombieHead"}, {"name": "Crate", "tag": "Untagged"}]})js";

struct Health : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        addEmptyScene("0Menu");
        load("Street", kScene);
        frames(1);
    }
    // The scene text declares Sensor at the root. Its attachTo field moves it under Body, so this
    // path is valid only after that has happened; the tests look it up after a load and one frame.
    PlayerHealth& health() { return component<PlayerHealth>("Body/Sensor"); }
    // Returns a reference, so tests can set the health directly. It is looked up anew on each call
    // because loading the scene again replaces the component.
    int32_t& value() { return component<PlayerPrefHealt>("Systems").PlayerHealt; }
    // One complete contact: the enter costs the health and the exit clears the hit flash. No frame
    // passes in between.
    void touch(const char* part) {
        health().onTriggerEnter({scene().find(part)});
        health().onTriggerExit({scene().find(part)});
    }
    bool phit() { return component<Animator>("Hud/Flash").GetBool("phit"); }
    bool active(const char* path) { return scene().find(path)->activeSelf(); }
    // True only when all five objects are in their death state. False therefore means that at
    // least one is not, so a test that needs a particular object restored has to check it by
    // itself.
    bool dead() {
        return !active("Body/Camera") && active("Hud/DeadCam") && active("Hud/Blood") && active("Hud/DeadSound") &&
               active("Hud/GameOver");
    }
    std::string shown() { return component<Text>("Hud/Health").text; }
};

TEST_F(Health, TheSensorRidesOnTheBodyAndAFreshGameShowsFullHealth) {
    EXPECT_EQ(scene().find("Body/Sensor")->parent(), scene().find("Body"));
    EXPECT_EQ(shown(), "100%");
    // The scene gives AdController no button, so this pointer is filled in at run time with the
    // button that PlayerHealth names.
    EXPECT_EQ(component<AdController>("Ads").RescureButton.get(), &component<Button>("Hud/GameOver/Revive"));
}

TEST_F(Health, EachMutantContactCostsEighteenAndOtherTagsNothing) {
    struct Case {
        const char* part;
        int32_t after;
        bool flash;
    };
    // The cases share one running total, so their order matters: 100 - 18 = 82, then 64, then 46,
    // which the last two must leave alone.
    const Case cases[] = {
        {"Attack", 82, true}, {"Upper", 64, true}, {"Lower", 46, true}, {"Head", 46, false}, {"Crate", 46, false}};
    for (const Case& c : cases) {
        health().onTriggerEnter({scene().find(c.part)});
        EXPECT_EQ(value(), c.after) << c.part;
        EXPECT_EQ(phit(), c.flash) << c.part;
        health().onTriggerExit({scene().find(c.part)});
        EXPECT_FALSE(phit());
        frames(1);
        EXPECT_EQ(shown(), std::to_string(c.after) + "%");
    }
}

TEST_F(Health, ContactsUntilDeathFromFullAndFromARevival) {
    struct Case {
        int32_t start;
        bool revived;
        int survives;  // contacts survived; the next one kills
    };
    // From 100, five contacts cost 90 and leave 10, so the sixth kills. From 50, two cost 36 and
    // leave 14, so the third kills.
    const Case cases[] = {{100, false, 5}, {50, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        load("Street", kScene);
        frames(1);
        // resurrectVoid is called here on a living player, just to start from 50. Contacts cost
        // nothing during the protection, so it has to run out before they are counted.
        if (c.revived) {
            health().resurrectVoid();
            frames(70);  // past the protected second
        }
        ASSERT_EQ(value(), c.start);
        for (int i = 0; i < c.survives; ++i) {
            touch("Attack");
            EXPECT_GT(value(), 0) << i;
            EXPECT_FALSE(dead()) << i;
        }
        EXPECT_EQ(value(), c.start - 18 * c.survives);
        // Capturing starts just before the fatal contact, so earlier log lines cannot satisfy the
        // check for the death message.
        log::Capture logged;
        touch("Upper");
        // 10 - 18 and 14 - 18 would both be negative; the health stops at 0.
        EXPECT_EQ(value(), 0);
        EXPECT_TRUE(dead());
        EXPECT_TRUE(component<AdController>("Ads").MermiEngel);
        EXPECT_TRUE(logged.contains("öldün"));
        frames(1);
        EXPECT_EQ(shown(), "0%");
        // Touched again while dead: the death repeats and the health stays 0.
        touch("Lower");
        EXPECT_EQ(value(), 0);
    }
}

TEST_F(Health, ARevivalGivesFiftyAProtectedSecondAndIsOfferedOnce) {
    value() = 10;
    touch("Attack");
    ASSERT_TRUE(dead());
    health().resurrectVoid();
    EXPECT_EQ(value(), 50);
    EXPECT_FALSE(dead());
    EXPECT_TRUE(active("Body/Camera"));
    EXPECT_FALSE(active("Hud/GameOver"));
    auto& ads = component<AdController>("Ads");
    EXPECT_FALSE(ads.MermiEngel);
    EXPECT_TRUE(ads.sorupanelbool);
    EXPECT_FALSE(component<Button>("Hud/GameOver/Revive").interactable);
    Color grey = component<UiImage>("Hud/GameOver/Revive").color;
    for (float channel : {grey.r, grey.g, grey.b, grey.a}) EXPECT_NEAR(channel, 0.3137255f, 1e-6f);

    struct Moment {
        float seconds;
        int32_t after;
        bool flash;
    };
    // Seconds are counted from the revival, not from the previous entry, so they must rise. The
    // first two contacts fall within the protection; the third costs 50 - 18 = 32 and flashes
    // again.
    const Moment moments[] = {{0.1f, 50, false}, {0.9f, 50, false}, {1.1f, 32, true}};
    double revivedAt = Time::time;
    for (const Moment& m : moments) {
        while (Time::time - revivedAt < m.seconds) frames(1);
        health().onTriggerEnter({scene().find("Attack")});
        EXPECT_EQ(value(), m.after) << m.seconds;
        EXPECT_EQ(phit(), m.flash) << m.seconds;
        health().onTriggerExit({scene().find("Attack")});
    }
    // The flag set by the revival clears without another call once the protection is over.
    EXPECT_FALSE(ads.sorupanelbool);
}

TEST_F(Health, PlayingAgainRestoresTheHealthStoredWhenTheSceneWasEntered) {
    // The stored value has to be in place before the load, since the scene takes its starting
    // health from it.
    store->setInt("phs", 64);
    load("Street", kScene);
    frames(1);
    // As in a level, the mirror commits only at a transition.
    component<PlayerPrefHealt>("Systems").setEnabled(false);
    ASSERT_EQ(value(), 64);
    // 64 falls to 46, 28 and 10, and the fourth contact kills.
    for (int i = 0; i < 4; ++i) touch("Attack");
    ASSERT_TRUE(dead());
    health().TekrarOyna();
    frames(2);
    // The replay returns to the stored 64 rather than to the 0 the player died with.
    EXPECT_EQ(value(), 64);
    EXPECT_FALSE(dead());
    EXPECT_EQ(shown(), "64%");
}

TEST_F(Health, AMedkitHealsFullyOnceAtAnyHealth) {
    for (int32_t before : {1, 64, 100}) {
        SCOPED_TRACE(before);
        load("Street", kScene);
        frames(1);
        value() = before;
        auto& kit = component<MedkitBox>("Medkit");
        // A mutant in the box must neither heal nor use it up, or the player's touch just below
        // would do nothing.
        kit.onTriggerStay({scene().find("Upper")});
        EXPECT_EQ(value(), before) << "only the player's body heals";
        kit.onTriggerStay({scene().find("Body")});
        EXPECT_EQ(value(), 100);
        EXPECT_FALSE(scene().find("Medkit/Mesh")->components().front()->enabled());
        EXPECT_TRUE(active("Medkit/Sound"));
        EXPECT_FALSE(active("Medkit/Sparkle"));
        // Lowered by hand so that a second heal would show; at 100 it could not be told from no
        // heal.
        value() = 30;
        kit.onTriggerStay({scene().find("Body")});
        EXPECT_EQ(value(), 30) << "a used box heals no more";
    }
}

}  // namespace
}  // namespace mc::test
