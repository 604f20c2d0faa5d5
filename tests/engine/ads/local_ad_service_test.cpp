/*
 * Drives an AdsSystem over a bare scene frame by frame and checks what a game sees of it. With a
 * system running, a load request returns first and its answer comes from a later beginFrame, so
 * the tests look at their state both before and after calling frames(). A RewardedVideo goes from
 * load to show through the service, carries the game's callbacks and can be shown once. Durations
 * are counted in frames of 1/60 s, and Time is shared static state that the fixture resets before
 * each of its tests. The last test covers the service that answers when no system exists.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/ads/ad_video_screen.h"
#include "engine/ads/ads_system.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace mc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The ad system over a bare scene, driven frame by frame as the Runtime drives it.
struct Ads : ::testing::Test {
    void SetUp() override {
        Time::reset();
        registerUiComponents();
    }
    void start(AdSettings settings = {}) {
        // The new system is built before the assignment destroys the old one, so tests that start
        // again in a loop reset system first to keep just one alive.
        system = std::make_unique<AdsSystem>(std::move(settings));
        system->sceneLoaded(scene);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Only unscaled time moves here, so a load or video that counted scaled time would not
            // finish.
            Time::unscaledDeltaTime = kFrame;
            Time::unscaledTime += kFrame;
            ++Time::frameCount;
            system->beginFrame(scene);
            scene.runStarts();
            // Last, so that a screen destroyed before or during this frame is out of the scene
            // when frames() returns.
            scene.removeDestroyed();
        }
    }
    LocalAdService& service() { return system->service(); }

    // Loads a video and runs frames until it answers.
    std::shared_ptr<RewardedVideo> loaded() {
        std::shared_ptr<RewardedVideo> video;
        service().loadRewarded(AdSettings::kDefaultRewardedUnitId, {},
                               [&](std::shared_ptr<RewardedVideo> v, const AdError*) { video = v; });
        // Gives up after 600 frames, 10 s, so a load that never answers fails the check below
        // instead of looping for ever.
        for (int i = 0; i < 600 && !video; ++i) frames();
        EXPECT_TRUE(video);
        return video;
    }
    // Looked up afresh on each call, so it turns null once a closed screen has left the scene.
    GameObject* screen() { return scene.find(AdVideoScreen::kObjectName); }
    // Needs a video on screen and an existing path, as the result of find is dereferenced
    // directly.
    Text& textAt(const std::string& path) {
        return *scene.find(std::string(AdVideoScreen::kObjectName) + "/" + path)->getComponent<Text>();
    }
    Button& closeButton() {
        return *scene.find(std::string(AdVideoScreen::kObjectName) + "/Panel/Close")->getComponent<Button>();
    }

    // Declared before system, so it is destroyed after it and the system does not outlive the
    // scene that start() gave it.
    Scene scene{"level"};
    std::unique_ptr<AdsSystem> system;
};

TEST_F(Ads, LoadAnswersAfterItsDelayOrFailsWithTheSwitchOrAnUnknownUnit) {
    struct Case {
        const char* name;
        float delaySeconds;
        bool fail;
        std::string unit;
        int answerFrame;    // the frame on which the callback runs
        const char* error;  // nullptr: a video
    };
    // The answer frame is the delay times 60 but at least 1: 0.5 s gives 30 and 0.25 s gives 15,
    // while a delay of 0 still waits for the first frame's delivery.
    const Case cases[] = {
        {"half a second", 0.5f, false, AdSettings::kDefaultRewardedUnitId, 30, nullptr},
        {"no delay", 0.0f, false, AdSettings::kDefaultRewardedUnitId, 1, nullptr},
        {"failure switch", 0.25f, true, AdSettings::kDefaultRewardedUnitId, 15, "Server says no."},
        {"unknown unit", 0.0f, false, "someone-elses-unit", 1,
         "No ad unit is known by the identifier 'someone-elses-unit'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdSettings settings;
        settings.loadDelaySeconds = c.delaySeconds;
        settings.failLoads = c.fail;
        settings.failureMessage = "Server says no.";
        start(settings);
        // frame is captured by reference, so the callback notes which pass of the loop below it
        // ran in.
        int calls = 0, frame = 0, answeredOn = -1;
        std::shared_ptr<RewardedVideo> video;
        std::string error;
        service().loadRewarded(c.unit, {}, [&](std::shared_ptr<RewardedVideo> v, const AdError* e) {
            ++calls;
            answeredOn = frame;
            video = v;
            if (e) error = e->message;
            EXPECT_NE(v == nullptr, e == nullptr) << "exactly one of video and error";
        });
        EXPECT_EQ(calls, 0) << "a load never answers inside the request";
        // Goes on to frame 60 after the answer, so a second call of the callback would show in the
        // count.
        for (frame = 1; frame <= 60; ++frame) frames();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(answeredOn, c.answerFrame);
        if (c.error) {
            EXPECT_FALSE(video);
            EXPECT_EQ(error, c.error);
        } else {
            ASSERT_TRUE(video);
            EXPECT_EQ(video->unitId(), c.unit);
            EXPECT_TRUE(video->canShow());
        }
        system.reset();
    }
}

TEST_F(Ads, CallbacksFromAnyThreadRunOnlyWhenTheFrameDeliversThem) {
    start();
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    std::thread worker([&] {
        service().runOnMainThread([&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ran.push_back("from worker");
            // Posted during a delivery: waits for the next frame.
            service().runOnMainThread([&] { ran.push_back("chained"); });
        });
    });
    // Joining before a frame runs shows that posting alone runs nothing: the worker has finished,
    // yet its callback is still the one entry pending.
    worker.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(system->queue().pending(), 1u);
    frames();
    EXPECT_EQ(ran, (std::vector<std::string>{"from worker"}));
    frames();
    EXPECT_EQ(ran, (std::vector<std::string>{"from worker", "chained"}));
}

TEST_F(Ads, InitialisationAndAppStateReachListenersOnTheNextFrame) {
    start();
    bool initialised = false;
    service().initialise([&](const AdInitStatus& s) { initialised = s.ready; });
    std::vector<AppState> heard, removedHeard;
    service().addAppStateListener([&](AppState s) { heard.push_back(s); });
    int removed = service().addAppStateListener([&](AppState s) { removedHeard.push_back(s); });
    service().removeAppStateListener(removed);
    // Two changes before one frame: both have to arrive, in order, not just the latest.
    system->notifyAppState(AppState::Background);
    system->notifyAppState(AppState::Foreground);
    EXPECT_FALSE(initialised);
    EXPECT_TRUE(heard.empty());
    frames();
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(service().initialised());
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    EXPECT_TRUE(removedHeard.empty());
}

TEST_F(Ads, ShowPutsACountdownVideoOnScreenThatClosesOnlyAfterItsLength) {
    AdSettings settings;
    settings.videoSeconds = 5.0f;
    start(settings);
    auto video = loaded();
    // The callbacks write to one list, so the checks cover their order as well as whether they
    // ran. Clearing it after a check leaves the next one with just the new events.
    std::vector<std::string> events;
    video->onOpening = [&] { events.push_back("opening"); };
    video->onImpression = [&] { events.push_back("impression"); };
    video->onPaid = [&](const AdValue& v) {
        events.push_back("paid " + v.currencyCode + " " + std::to_string(v.valueMicros));
    };
    video->onClosed = [&] { events.push_back("closed"); };
    video->onClick = [&] { events.push_back("click"); };

    service().showRewarded(video,
                           [&](const AdReward& r) { events.push_back("reward " + std::to_string(int(r.amount))); });
    EXPECT_TRUE(events.empty()) << "nothing is earned by starting the video";
    ASSERT_TRUE(screen());
    Canvas* canvas = screen()->getComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->sortOrder, AdVideoScreen::kSortOrder);
    EXPECT_EQ(textAt("Panel/Title").text, "Rewarded video");
    EXPECT_EQ(textAt("Panel/Countdown").text, "5");
    EXPECT_FALSE(closeButton().interactable);
    // The video is used up as soon as the show is accepted, before a frame has run.
    EXPECT_FALSE(video->canShow());

    // Frame 1 of the 300 that make up 5 s; it also delivers the callbacks that the show set off.
    frames();
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "impression", "paid USD 12000"}));
    events.clear();

    frames(59);  // 1 s shown
    EXPECT_EQ(textAt("Panel/Countdown").text, "4");
    EXPECT_FALSE(closeButton().click()) << "not before the countdown ends";
    // 1 + 59 + 239 = 299 frames have then run. The 1/60 s still left reads as 1, since the
    // countdown rounds up to whole seconds.
    frames(239);  // one frame short of 5 s
    EXPECT_EQ(textAt("Panel/Countdown").text, "1");
    EXPECT_FALSE(closeButton().interactable);
    EXPECT_TRUE(events.empty()) << "no reward before the video's end";
    frames();
    EXPECT_TRUE(closeButton().interactable);
    EXPECT_EQ(textAt("Panel/Countdown").text, "");
    EXPECT_EQ(events, (std::vector<std::string>{"reward 10"})) << "earned as the video ends";
    events.clear();

    EXPECT_TRUE(
        scene.find(std::string(AdVideoScreen::kObjectName) + "/Panel/LearnMore")->getComponent<Button>()->click());
    EXPECT_TRUE(closeButton().click());
    EXPECT_TRUE(events.empty()) << "closed and click come with the next delivery";
    // The service counts as free from the click on, although onClosed has yet to run.
    EXPECT_FALSE(service().showing());
    frames();
    EXPECT_EQ(events, (std::vector<std::string>{"click", "closed"}));
    EXPECT_EQ(screen(), nullptr) << "the video is gone from the scene";
}

TEST_F(Ads, SkippableVideoCanBeClosedAtOnceAndEarnsOnlyWhenWatchedToItsEnd) {
    AdSettings settings;
    settings.skippable = true;
    settings.videoSeconds = 1.0f;
    start(settings);
    // 60 frames are exactly the 1 s video: 0 and 30 close it early and earn nothing, 60 reaches
    // the end and earns once. Each pass loads a new video, because one that was shown cannot be
    // shown again.
    for (int watchedFrames : {0, 30, 60}) {
        SCOPED_TRACE(watchedFrames);
        auto video = loaded();
        bool closed = false;
        int rewards = 0;
        video->onClosed = [&] { closed = true; };
        service().showRewarded(video, [&](const AdReward&) { ++rewards; });
        frames(watchedFrames);
        EXPECT_TRUE(closeButton().click());
        frames(2);
        EXPECT_TRUE(closed);
        EXPECT_EQ(rewards, watchedFrames >= 60 ? 1 : 0);
    }
}

TEST_F(Ads, TheVideoScreensTextsAreWordedByTheGame) {
    start();
    // The brackets make it visible that a text went through the wording function, which is set
    // before the show that builds the screen.
    service().setWording([](Scene&, const std::string& english) { return "[" + english + "]"; });
    service().showRewarded(loaded(), [](const AdReward&) {});
    ASSERT_TRUE(screen());
    EXPECT_EQ(textAt("Panel/Title").text, "[Rewarded video]");
    EXPECT_EQ(textAt("Panel/LearnMore/Label").text, "[Learn more]");
    EXPECT_EQ(textAt("Panel/Close/Label").text, "[Close]");
}

TEST_F(Ads, ShowsThatCannotHappenReportFailureAndGrantNothing) {
    AdSettings settings;
    settings.skippable = true;
    start(settings);
    auto first = loaded();
    auto second = loaded();
    std::vector<std::string> failures;
    // Both videos report into one list, so the messages can be matched against the order of the
    // refused shows.
    for (auto* v : {first.get(), second.get()})
        v->onFailedToShow = [&failures](const AdError& e) { failures.push_back(e.message); };
    int rewards = 0;
    auto reward = [&](const AdReward&) { ++rewards; };

    service().showRewarded(first, reward);
    service().showRewarded(second, reward);  // while the first is on screen
    frames(60 * 5);                          // the first is watched to its end
    closeButton().click();
    frames();
    service().showRewarded(first, reward);  // the same video again
    frames();
    system->sceneUnloading(scene);
    service().showRewarded(second, reward);  // nowhere to show it
    frames();
    // The one reward comes from watching the first video to its end; the three refused shows add
    // none.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures,
              (std::vector<std::string>{"Another full-screen ad is already on screen.",
                                        "The ad has already been shown.", "There is no scene to show the ad in."}));
    EXPECT_TRUE(second->canShow()) << "a refused video is still unused";
}

TEST_F(Ads, SceneEndingUnderAVideoClosesIt) {
    start();
    auto video = loaded();
    bool closed = false;
    video->onClosed = [&] { closed = true; };
    service().showRewarded(video, nullptr);
    // Unloading ends the show at once, but onClosed waits for the first beginFrame of the next
    // scene, so the callback must not rely on the scene the video was shown in. frames() is not
    // used below because it drives the fixture's own scene.
    system->sceneUnloading(scene);
    EXPECT_FALSE(service().showing());
    Scene next("next");
    system->sceneLoaded(next);
    system->beginFrame(next);
    EXPECT_TRUE(closed);
}

TEST_F(Ads, PauseOptionStopsGameTimeOnlyWhereItIsHonoured) {
    struct Case {
        bool honoured;
        bool asked;
        float timeScaleDuringVideo;
    };
    // Time stops only if the settings honour the option and the game asked for it; either one
    // alone leaves the scale at 1.
    for (Case c : {Case{true, true, 0.0f}, Case{false, true, 1.0f}, Case{true, false, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "honoured " << c.honoured << " asked " << c.asked);
        AdSettings settings;
        settings.honourPauseOption = c.honoured;
        settings.skippable = true;
        start(settings);
        service().setPausesAppWhileShowing(c.asked);
        Time::timeScale = 1.0f;
        auto video = loaded();
        service().showRewarded(video, nullptr);
        EXPECT_EQ(Time::timeScale, c.timeScaleDuringVideo);
        closeButton().click();
        // The click itself restores the scale, before another frame runs.
        EXPECT_EQ(Time::timeScale, 1.0f);
        frames();
        system.reset();
    }

    // A revival that un-pauses the game during the video keeps its time scale.
    AdSettings settings;
    settings.honourPauseOption = true;
    settings.skippable = true;
    start(settings);
    service().setPausesAppWhileShowing(true);
    Time::timeScale = 0.0f;  // paused at death
    // The load still answers with timeScale at 0, as it waits in unscaled time.
    auto video = loaded();
    service().showRewarded(video, nullptr);
    // The scale was 0 when the show began. Putting that value back on closing would freeze the
    // game again, so a scale changed during the video has to win.
    Time::timeScale = 1.0f;
    closeButton().click();
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// Uses no fixture, so no system exists and adService() returns a fallback whose callbacks run
// inside the call. Callers therefore have to cope with an answer that comes before loadRewarded
// returns as well as one that comes frames later.
TEST(AdServiceWithoutSystem, LoadsFailAtOnceAndActionsRunAtOnce) {
    ASSERT_FALSE(hasAdService());
    std::string error;
    bool ran = false;
    adService().loadRewarded("any", {}, [&](std::shared_ptr<RewardedVideo> v, const AdError* e) {
        EXPECT_FALSE(v);
        if (e) error = e->message;
    });
    adService().runOnMainThread([&] { ran = true; });
    EXPECT_EQ(error, "No ad service is running.");
    EXPECT_TRUE(ran);
    {
        // Building a system makes its service the global one and destroying it takes that away
        // again, hence the inner block.
        AdsSystem system;
        EXPECT_TRUE(hasAdService());
        EXPECT_EQ(&adService(), &system.service());
    }
    EXPECT_FALSE(hasAdService());
}

}  // namespace
}  // namespace mc
