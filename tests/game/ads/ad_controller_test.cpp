/*
 * Runs the ad controller in a small level built from JSON, with an ad system whose load delay,
 * video length and failures the tests set, and checks what each video yields. The usual path is to
 * add the ad system, load the level, wait until rewardedAd is set, show it, step frames past the
 * video's end and press its close button. Two controller flags choose the reward: neither gives
 * ammunition, MermiEngel a revival, and sorupanelbool the hint panel even when both are set.
 * Ammunition and hint arrive at the video's end, the revival only at its closing. Tests that loop
 * over cases call restart() so that no reserve, stored value or loaded video reaches the next
 * case.
 */
#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/ads/ad_video_screen.h"
#include "engine/ads/ads_system.h"
#include "engine/content/text_catalogue.h"
#include "engine/core/log.h"
#include "engine/ui/ui_components.h"
#include "game/ads/AdController.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/core/FpsPrefapSelectWeapan.h"
#include "game/localisation/DilNumber.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// Takes the controller's two scene notifications.
class AdEventProbe : public Component {
    MC_COMPONENT(AdEventProbe)
public:
    // Each call is both counted and logged: the counts show that an event was raised once, the log
    // lines show where it falls among the controller's own lines.
    int opened = 0, closed = 0;
    void Opened() {
        ++opened;
        log::info("probe: opened");
    }
    void Closed() {
        ++closed;
        log::info("probe: closed");
    }
};
void AdEventProbe::describe(Schema<AdEventProbe>& s) {
    // These names are the ones the level's event lists use, as in "Systems/AdEventProbe.Opened",
    // so renaming one here means changing the scene text too.
    s.handler("Opened", &AdEventProbe::Opened).handler("Closed", &AdEventProbe::Closed);
}

// A level's ad wiring: the ammunition and weapon owners, the language, the buttons and the panels.
std::string levelScene(bool deathFlag, bool hintFlag) {
    auto flag = [](bool b) { return b ? "true" : "false"; };
    // The starting states matter to the tests. WatchAds begins non-interactable, so a press before
    // a load does nothing, and SoruPanel begins hidden while SoruWatchPanel is shown, so granting
    // the hint is visible as a swap of the two.
    return std::string(R"js({"objects": [
      {"name": "Systems", "components": [
        {"type": "DilNumber"}, {"type": "FpsPrefapSelectWeapan"}, {"type": "AmmoPrefapScript"},
        {"type": "AdEventProbe"},
        {"type": "AdController", "fpsw": "Systems", "aps": "Systems", "DNS": "Systems",
         "MermiEngel": )js") +
           flag(deathFlag) + R"js(, "sorupanelbool": )js" + flag(hintFlag) + R"js(,
         "SoruPanel": "Hud/SoruPanel", "SoruWatchPanel": "Hud/SoruWatchPanel",
         "WatchAdsButton": "Hud/WatchAds", "WatchAdsButtonText": "Hud/WatchAds/Text",
         "WatchYesButton": "Hud/WatchYes", "WatchYesText": "Hud/WatchYes/Text",
         "RescureButton": "Hud/Rescure",
         "OnAdOpeningEvent": ["Systems/AdEventProbe.Opened"], "OnAdClosedEvent": ["Systems/AdEventProbe.Closed"]}]},
      {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "WatchAds", "components": [{"type": "Button", "interactable": false, "onClick": ["Systems/AdController.ShowRewardedAd"]}],
         "children": [{"name": "Text", "components": [{"type": "Text", "text": "..."}]}]},
        {"name": "WatchYes", "components": [{"type": "Button"}],
         "children": [{"name": "Text", "components": [{"type": "Text", "text": "YES"}]}]},
        {"name": "Rescure", "components": [{"type": "Button"}]},
        {"name": "SoruPanel", "active": false},
        {"name": "SoruWatchPanel"}]}]})js";
}

struct Rewarded : GameFixture {
    // The probe type has to be registered before a scene that names it is loaded.
    void SetUp() override {
        GameFixture::SetUp();
        Registry::instance().add<AdEventProbe>();
    }
    // The ad system with `settings`, then the level; the level has run its first frame.
    void level(bool deathFlag, bool hintFlag, AdSettings settings = quick()) {
        // The ad system joins the runtime before the level loads, so it is there when the
        // controller makes its first request.
        ads = std::make_unique<AdsSystem>(settings);
        runtime->addSystem(*ads);
        load("Level", levelScene(deathFlag, hintFlag));
        frames(1);
    }
    // At 60 frames a second both halves of a second are 30 frames, which is why 31 frames reach
    // the end of a video. Being skippable lets a test close the video early.
    static AdSettings quick() {
        AdSettings s;
        s.loadDelaySeconds = 0.5f;
        s.videoSeconds = 0.5f;
        s.skippable = true;
        return s;
    }
    // Runs the quick video to its end; it is still on screen.
    void watchToTheEnd() { frames(31); }
    // A fresh game on a fresh store, for the next case of a table.
    void restart() {
        // The old runtime goes first, while the ad system and the store it was given still exist.
        // The new one is then built on the new store, and needs its own scene preparer and store
        // system before a level can be loaded.
        runtime.reset();
        ads.reset();
        store = makeMemoryPrefStore();
        runtime = std::make_unique<Runtime>(*store, app, true);
        runtime->scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{});
        });
        storeSystem = std::make_unique<StoreSystem>(*store);
        runtime->addSystem(*storeSystem);
    }
    void untilLoaded() {
        // Gives up after 600 frames, ten seconds, well beyond the longest load delay used here.
        // The assertion below ends only this helper, not the test that called it.
        for (int i = 0; i < 600 && !controller().rewardedAd; ++i) frames();
        ASSERT_TRUE(controller().rewardedAd);
    }
    void closeVideo() {
        GameObject* close = scene().find(std::string(AdVideoScreen::kObjectName) + "/Panel/Close");
        ASSERT_TRUE(close);
        // The click must be accepted, so this also fails if the video cannot be closed yet. The
        // frame after it lets the closing reach the controller before the caller checks anything.
        ASSERT_TRUE(close->getComponent<Button>()->click());
        frames();
    }
    // These accessors look the component up at each call, because a restart replaces the whole
    // scene and a reference kept from before it would dangle.
    AdController& controller() { return component<AdController>("Systems"); }
    AmmoPrefapScript& ammo() { return component<AmmoPrefapScript>("Systems"); }
    FpsPrefapSelectWeapan& weapons() { return component<FpsPrefapSelectWeapan>("Systems"); }
    Button& button(const std::string& path) { return component<Button>(path); }
    Text& text(const std::string& path) { return component<Text>(path); }
    // Takes a pointer to the weapon's field. All eight flags are cleared first, and a null pointer
    // leaves every one at 0, meaning empty hands.
    void holdOnly(int32_t FpsPrefapSelectWeapan::*weapon) {
        for (auto flag :
             {&FpsPrefapSelectWeapan::Deagle, &FpsPrefapSelectWeapan::Smg45, &FpsPrefapSelectWeapan::Revolver,
              &FpsPrefapSelectWeapan::Sawoff, &FpsPrefapSelectWeapan::Shotgun, &FpsPrefapSelectWeapan::Akm,
              &FpsPrefapSelectWeapan::M4, &FpsPrefapSelectWeapan::Lmg})
            weapons().*flag = 0;
        if (weapon) weapons().*weapon = 1;
    }
    // Counts lines equal to the whole text, not lines containing it. Many controller messages are
    // logged once as they happen and again from the main thread in a later frame, so one
    // occurrence often counts as 2.
    int count(const log::Capture& log, const std::string& line) {
        return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), line));
    }
    std::vector<int32_t> reserves() {
        // The order here is what reserveIndex in the refill table refers to, so the two must
        // change together.
        AmmoPrefapScript& a = ammo();
        return {a.DeagleMagazine,  a.Smg45Magazine, a.RevolverMagazine, a.SawoffMagazine,
                a.ShotgunMagazine, a.AkmMagazine,   a.M4Magazine,       a.LmgMagazine};
    }

    // Empty until level() or a test creates it. Tests also reach through it to change the
    // service's settings or send an app state in the middle of a run.
    std::unique_ptr<AdsSystem> ads;
};

TEST_F(Rewarded, RefillAddsTheTableAmountForTheFirstWeaponInHandAndStoresIt) {
    using F = FpsPrefapSelectWeapan;
    // The weapons are a list of field pointers so that a row can hold several at once or none.
    struct Case {
        const char* name;
        std::vector<int32_t F::*> inHand;
        int reserveIndex;  // into reserves(); -1: nothing is added
        int32_t rounds;
        const char* storeKey;
    };
    // The row with two flags names Lmg before Revolver, yet expects 18 rounds at index 2: the
    // controller's own weapon order decides, not the order in which the flags were set.
    const Case cases[] = {
        {"Deagle", {&F::Deagle}, 0, 21, "dm"},
        {"Smg45", {&F::Smg45}, 1, 105, "s45m"},
        {"Revolver", {&F::Revolver}, 2, 18, "rm"},
        {"Sawoff", {&F::Sawoff}, 3, 10, "som"},
        {"Shotgun", {&F::Shotgun}, 4, 12, "sgm"},
        {"Akm", {&F::Akm}, 5, 60, "am"},
        {"M4", {&F::M4}, 6, 60, "m4m"},
        {"Lmg", {&F::Lmg}, 7, 100, "lm"},
        {"two flags: the first in order wins", {&F::Lmg, &F::Revolver}, 2, 18, "rm"},
        {"nothing in hand", {}, -1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level(false, false);
        ammo().setEnabled(false);  // the level's owner keeps it off between commits
        holdOnly(nullptr);
        for (auto w : c.inHand) weapons().*w = 1;
        untilLoaded();
        // Worked out before the press from whatever the level starts with. For the Deagle row,
        // entry 0 grows by 21 and the other seven must stay as they are, so a refill of the wrong
        // weapon fails too.
        std::vector<int32_t> expected = reserves();
        if (c.reserveIndex >= 0) expected[c.reserveIndex] += c.rounds;

        std::vector<int32_t> before = reserves();
        // Goes through the scene's onClick list rather than calling the controller, so the
        // button's wiring is covered as well.
        button("Hud/WatchAds").click();
        EXPECT_TRUE(ammo().enabled()) << "stored while the video plays";
        EXPECT_FALSE(controller().MermiEngel);
        EXPECT_FALSE(controller().sorupanelbool);
        // 20 of the video's 30 frames. The 31 that follow carry it past its end.
        frames(20);
        EXPECT_EQ(reserves(), before) << "nothing before the video's end";
        watchToTheEnd();
        EXPECT_EQ(reserves(), expected);
        // The reserve changes in memory first; this further frame gives the enabled owner time to
        // write it to the store.
        frames();
        if (c.storeKey) {
            // The fallback of -1 makes a key that was never written fail the comparison.
            EXPECT_EQ(store->getInt(c.storeKey, -1), expected[c.reserveIndex]);
        }

        closeVideo();
        EXPECT_FALSE(ammo().enabled());
        restart();
    }
}

TEST_F(Rewarded, DeathFlagRevivesWhenTheWatchedVideoClosesAndGrantsNoAmmunition) {
    level(true, false);
    int revivals = 0;
    // Set after the level has loaded, since the callback belongs to the controller of that scene.
    controller().onRevivalEarned = [&] { ++revivals; };
    // With a weapon in hand a refill would be possible, so unchanged reserves show that the
    // revival took its place.
    holdOnly(&FpsPrefapSelectWeapan::Deagle);
    untilLoaded();
    std::vector<int32_t> before = reserves();
    controller().ShowRewardedAd();
    // The flags are already cleared when the video starts, yet the revival still follows at the
    // close. What was earned therefore cannot be read from the flags later on.
    EXPECT_FALSE(controller().MermiEngel);
    EXPECT_FALSE(controller().sorupanelbool);
    watchToTheEnd();
    EXPECT_EQ(revivals, 0) << "the player rises as the video closes";
    closeVideo();
    EXPECT_EQ(revivals, 1);
    EXPECT_EQ(reserves(), before);
    EXPECT_FALSE(scene().find("Hud/SoruPanel")->activeSelf());
}

TEST_F(Rewarded, AVideoClosedBeforeItsEndGrantsNothing) {
    struct Case {
        const char* name;
        bool deathFlag, hintFlag;
    };
    for (const Case& c : {Case{"ammunition", false, false}, Case{"revival", true, false}, Case{"hint", false, true}}) {
        SCOPED_TRACE(c.name);
        level(c.deathFlag, c.hintFlag);
        int revivals = 0;
        controller().onRevivalEarned = [&] { ++revivals; };
        holdOnly(&FpsPrefapSelectWeapan::Deagle);
        untilLoaded();
        std::vector<int32_t> before = reserves();
        controller().ShowRewardedAd();
        // Closes after 10 of 30 frames. The 40 frames run afterwards go past the moment the video
        // would have ended, so a reward that came late would be caught.
        frames(10);
        closeVideo();
        frames(40);
        EXPECT_EQ(reserves(), before);
        EXPECT_EQ(revivals, 0);
        EXPECT_FALSE(scene().find("Hud/SoruPanel")->activeSelf());
        restart();
    }
}

TEST_F(Rewarded, AShownVideoIsSpentSoAFailedNextLoadLeavesNothingToShow) {
    log::Capture log;
    level(false, false);
    holdOnly(&FpsPrefapSelectWeapan::Deagle);
    untilLoaded();
    controller().ShowRewardedAd();
    watchToTheEnd();
    int32_t afterOne = ammo().DeagleMagazine;
    // Has to be set after the first video has loaded and before it closes, because closing is what
    // requests the next one.
    ads->service().settings().failLoads = true;
    closeVideo();
    frames(60);  // the next load fails
    ASSERT_FALSE(controller().rewardedAd);
    log.clear();
    controller().ShowRewardedAd();
    frames(60);
    EXPECT_EQ(count(log, "Rewarded ad is not ready yet."), 2) << "the device log and the main thread";
    EXPECT_EQ(scene().find(AdVideoScreen::kObjectName), nullptr);
    EXPECT_EQ(ammo().DeagleMagazine, afterOne);
    EXPECT_FALSE(button("Hud/Rescure").interactable);
}

TEST_F(Rewarded, HintFlagOpensTheHintPanelInsteadOfAnyAmmunition) {
    // The hint must win with the death flag both off and on, and both flags must be clear
    // afterwards.
    for (bool deathFlag : {false, true}) {
        SCOPED_TRACE(deathFlag ? "after a death" : "alive");
        level(deathFlag, true);
        holdOnly(&FpsPrefapSelectWeapan::Lmg);
        untilLoaded();
        std::vector<int32_t> before = reserves();
        controller().ShowRewardedAd();
        watchToTheEnd();
        // Checked with the video still on screen: the hint does not wait for the close as the
        // revival does.
        EXPECT_TRUE(scene().find("Hud/SoruPanel")->activeSelf());
        EXPECT_FALSE(scene().find("Hud/SoruWatchPanel")->activeSelf());
        EXPECT_EQ(reserves(), before);
        EXPECT_FALSE(controller().MermiEngel);
        EXPECT_FALSE(controller().sorupanelbool);
        restart();
    }
}

TEST_F(Rewarded, PressingBeforeAnyVideoHasLoadedGrantsNothingAndDisablesTheRevival) {
    log::Capture log;
    level(false, false);
    holdOnly(&FpsPrefapSelectWeapan::Deagle);
    std::vector<int32_t> before = reserves();
    // Called directly because the button would refuse the press. The level has run one frame of
    // the 30 a load takes, so there is nothing to show.
    controller().ShowRewardedAd();
    // One line, not two, because no frame has run since the call to print it again from the main
    // thread.
    EXPECT_EQ(count(log, "Rewarded ad is not ready yet."), 1);
    EXPECT_FALSE(button("Hud/Rescure").interactable);
    EXPECT_EQ(reserves(), before);
    EXPECT_FALSE(controller().MermiEngel) << "flags are untouched when nothing is shown";
    EXPECT_EQ(scene().find(AdVideoScreen::kObjectName), nullptr);
    EXPECT_FALSE(button("Hud/WatchAds").click()) << "the scene's button stays off until a video loads";
}

TEST_F(Rewarded, FailedLoadIsLoggedDisablesTheRevivalAndIsNotRetried) {
    log::Capture log;
    AdSettings settings = quick();
    settings.failLoads = true;
    settings.failureMessage = "No fill.";
    level(false, false, settings);
    // Two seconds, four times the load delay. A retry would have added further request lines to
    // the two expected below.
    frames(120);
    EXPECT_EQ(count(log, "Rewarded ad failed to load with error: No fill."), 2) << "the device log and the main thread";
    EXPECT_EQ(count(log, "Requesting Rewarded ad."), 2) << "one request only";
    EXPECT_FALSE(button("Hud/Rescure").interactable);
    EXPECT_FALSE(button("Hud/WatchAds").interactable);
    EXPECT_FALSE(controller().rewardedAd);
}

TEST_F(Rewarded, WatchAdsButtonWaitsThenOffersTheVideoInTheChosenLanguage) {
    std::vector<std::string> errors;
    // The translations have to be in the catalogue before the controller fills in its labels.
    ASSERT_TRUE(TextCatalogue::game().loadFolder(MC_SOURCE_ROOT "/content/locale", errors));
    const std::pair<Language, std::pair<const char*, const char*>> cases[] = {
        {Language::English, {"Please wait", "WATCH VIDEO"}},
        {Language::Turkish, {"Lütfen bekle", "VİDEO İZLE"}},
        {Language::German, {"Bitte warten", "VIDEO ANSEHEN"}},
    };
    for (auto& [language, texts] : cases) {
        SCOPED_TRACE(languageCode(language));
        AdSettings settings = quick();
        // A longer delay than usual keeps the waiting text on screen while it is checked. The
        // level is set up by hand here because the language must be chosen between the load and
        // the first frame, which level() would already have run.
        settings.loadDelaySeconds = 1.0f;
        ads = std::make_unique<AdsSystem>(settings);
        runtime->addSystem(*ads);
        load("Level", levelScene(false, false));
        component<DilNumber>("Systems").choose(language);
        frames(1);
        EXPECT_EQ(text("Hud/WatchAds/Text").text, "...");
        frames(1);  // 0.01 s after the start
        EXPECT_EQ(text("Hud/WatchAds/Text").text, texts.first);
        EXPECT_FALSE(button("Hud/WatchAds").interactable);
        untilLoaded();
        EXPECT_EQ(text("Hud/WatchAds/Text").text, texts.second);
        EXPECT_TRUE(button("Hud/WatchAds").interactable);
        restart();
    }
}

TEST_F(Rewarded, WatchYesButtonIsOffFromATenthOfASecondToTwentyAndATenthAfterEachShow) {
    std::vector<std::string> errors;
    ASSERT_TRUE(TextCatalogue::game().loadFolder(MC_SOURCE_ROOT "/content/locale", errors));
    for (auto [language, wait, yes] :
         {std::tuple{Language::English, "PLEASE WAIT", "YES"}, std::tuple{Language::German, "BITTE WARTEN", "JA"}}) {
        SCOPED_TRACE(languageCode(language));
        level(false, false);
        component<DilNumber>("Systems").choose(language);
        untilLoaded();
        controller().ShowRewardedAd();
        // The new variable hides the fixture's method of the same name from this point on, even
        // within its own initialiser, so the call needs this->.
        Button& button = this->button("Hud/WatchYes");
        Text& label = text("Hud/WatchYes/Text");
        struct Step {
            int frames;  // frames of 1/60 s since the show
            bool interactable;
            const char* text;  // nullptr: as the scene had it
        };
        // At 60 frames a second, 0.1 s is frame 6 and 20.1 s is frame 1206. Frames 5 and 1205 pin
        // the last frame before each change.
        const Step steps[] = {{5, true, nullptr},  {6, false, wait},  {600, false, wait},
                              {1205, false, wait}, {1206, true, yes}, {1300, true, yes}};
        int done = 0;
        for (const Step& s : steps) {
            // The table counts from the show, so each step runs only the difference: from 6 to 600
            // is 594 frames.
            frames(s.frames - done);
            done = s.frames;
            EXPECT_EQ(button.interactable, s.interactable) << "frame " << s.frames;
            // Before the first change the label is the scene's own "YES", in the German case too.
            EXPECT_EQ(label.text, s.text ? s.text : "YES") << "frame " << s.frames;
        }
        restart();
    }
}

TEST_F(Rewarded, ShowAndCloseWriteTheirLogLinesRaiseTheEventsAndLoadTheNextVideo) {
    log::Capture log;
    level(false, false);
    untilLoaded();
    // Lets the main thread print its copy of the load message before the log is cleared.
    frames();
    int firstSerial = controller().rewardedAd->serial();
    log.clear();

    controller().ShowRewardedAd();
    frames();  // opening, impression and the paid event arrive
    frames();  // their lines printed again from the main thread
    // The whole log is compared, so order and extra lines count. The first four lines come as the
    // video opens and the last three are the main thread's copies; the probe's line has no copy
    // because the event is raised once.
    const std::vector<std::string> shown = {
        "Rewarded ad opening.",
        "probe: opened",
        "Rewarded ad recorded an impression.",
        "Rewarded ad received a paid event. (currency: USD, value: 12000",
        "Rewarded ad opening.",
        "Rewarded ad recorded an impression.",
        "Rewarded ad received a paid event. (currency: USD, value: 12000",
    };
    EXPECT_EQ(log.lines(), shown);
    log.clear();
    watchToTheEnd();
    const std::vector<std::string> earned = {"Rewarded ad granted a reward: 10", "Rewarded ad granted a reward: 10"};
    EXPECT_EQ(log.lines(), earned);
    log.clear();

    scene().find(std::string(AdVideoScreen::kObjectName) + "/Panel/LearnMore")->getComponent<Button>()->click();
    closeVideo();
    // Only the closing frame has run, so each line appears once. The next video is requested
    // before the scene's closed event is raised.
    const std::vector<std::string> closed = {
        "Rewarded ad recorded a click.",
        "Rewarded ad closed.",
        "Requesting Rewarded ad.",
        "probe: closed",
        "REKLAM Kapatildi",
    };
    EXPECT_EQ(log.lines(), closed);
    EXPECT_FALSE(ammo().enabled());
    EXPECT_EQ(component<AdEventProbe>("Systems").opened, 1);
    EXPECT_EQ(component<AdEventProbe>("Systems").closed, 1);
    untilLoaded();
    // Waits on the serial number, which tells the new video from the shown one even if rewardedAd
    // is already set.
    for (int i = 0; i < 60 && controller().rewardedAd->serial() == firstSerial; ++i) frames();
    EXPECT_GT(controller().rewardedAd->serial(), firstSerial) << "the next video replaces the shown one";
    frames();
    EXPECT_EQ(count(log, "Rewarded ad loaded."), 2);
}

TEST_F(Rewarded, ASecondPressWhileTheVideoIsOnScreenFindsNoVideoAndGrantsOnce) {
    log::Capture log;
    AdSettings settings = quick();
    // A video of 30 seconds that cannot be skipped is sure to be on screen at the second press. It
    // ends after 1800 frames, hence the 1801 below.
    settings.skippable = false;
    settings.videoSeconds = 30.0f;
    level(false, false, settings);
    holdOnly(&FpsPrefapSelectWeapan::Akm);
    untilLoaded();
    int32_t before = ammo().AkmMagazine;
    controller().ShowRewardedAd();
    controller().ShowRewardedAd();  // the video is still on screen
    frames(60 * 30 + 1);
    EXPECT_EQ(ammo().AkmMagazine, before + 60);
    // A single refused press, logged twice. Two grants would have added 120 rounds instead of 60.
    EXPECT_EQ(count(log, "Rewarded ad is not ready yet."), 2);
    EXPECT_EQ(count(log, "Rewarded ad granted a reward: 10"), 2) << "one reward, printed twice";
}

TEST_F(Rewarded, InitialisationAndAppStateAreLoggedFromTheMainThread) {
    log::Capture log;
    level(false, false);
    frames(3);
    EXPECT_EQ(count(log, "Initialization complete."), 2);
    EXPECT_TRUE(ads->service().pausesAppWhileShowing());
    EXPECT_EQ(ads->service().requestConfiguration().childDirected, ChildDirectedTreatment::Unspecified);
    ads->notifyAppState(AppState::Background);
    // Nothing is logged inside the notification itself; both lines appear once frames run.
    EXPECT_EQ(count(log, "App State changed to : Background"), 0);
    frames(3);
    EXPECT_EQ(count(log, "App State changed to : Background"), 2);
}

TEST_F(Rewarded, SampleSceneLoadsAndPlaysTheAmmunitionOfferWithTheDefaultService) {
    std::ifstream file(MC_SOURCE_ROOT "/content/samples/ad_controller.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened gives an empty string, which the next line
    // catches.
    std::string sample((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(sample.empty());
    ads = std::make_unique<AdsSystem>();
    runtime->addSystem(*ads);
    load("AdSample", sample);
    frames(2);
    EXPECT_EQ(text("Hud/AmmoOffer/Label").text, "Please wait");
    EXPECT_FALSE(button("Hud/AmmoOffer").click());
    frames(60);  // the default load takes a second
    EXPECT_EQ(text("Hud/AmmoOffer/Label").text, "WATCH VIDEO");
    int32_t before = ammo().DeagleMagazine;
    ASSERT_TRUE(button("Hud/AmmoOffer").click());
    ASSERT_TRUE(scene().find(AdVideoScreen::kObjectName));
    // The default video lasts 300 frames, five seconds. After 299 there is no reward and Close
    // refuses the click; the one frame that follows brings both.
    frames(299);
    EXPECT_EQ(ammo().DeagleMagazine, before) << "earned only at the video's end";
    EXPECT_FALSE(
        scene().find(std::string(AdVideoScreen::kObjectName) + "/Panel/Close")->getComponent<Button>()->click());
    frames(1);
    EXPECT_EQ(ammo().DeagleMagazine, before + 21);
    closeVideo();
    EXPECT_EQ(scene().find(AdVideoScreen::kObjectName), nullptr);
    EXPECT_FALSE(ammo().enabled());
    EXPECT_EQ(store->getInt("dm", -1), before + 21);
}

}  // namespace
}  // namespace mc::test
