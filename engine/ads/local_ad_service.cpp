/*
 * Plays the part of a rewarded-video service with timers driven by advance. loadRewarded stores a
 * request, advance counts it down and finishLoad settles its outcome; showRewarded puts an
 * AdVideoScreen in the current scene and endShow takes it down. Callbacks to the caller are posted
 * to queue_, so they run at its delivery and not inside the call that caused them. showing_ marks
 * the show in progress, while screen_ can become empty first when the scene's objects go.
 */
#include "engine/ads/local_ad_service.h"

#include <algorithm>

#include "engine/ads/ad_video_screen.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace mc {
namespace {

// Error codes of the stand-in, for logs and tests.
constexpr int kNoFill = 3;
constexpr int kUnknownUnit = 1;
constexpr int kAlreadyShown = 4;
constexpr int kAnotherOnScreen = 5;
constexpr int kNoScene = 6;
// A frame's rounding must not cost a watched video its reward.
constexpr float kEndToleranceSeconds = 1e-3f;

}  // namespace

LocalAdService::LocalAdService(AdSettings settings, MainThreadQueue& queue)
    : settings_(std::move(settings)), queue_(queue) {}

LocalAdService::~LocalAdService() {
    // The screen may outlive the service for a moment (the scene goes last); it must not call back.
    if (AdVideoScreen* screen = screen_.get()) {
        screen->onCloseRequested = nullptr;
        screen->onLearnMore = nullptr;
    }
    // A scale other than 0 was set by someone else during the show and is left alone. No onClosed
    // is posted on this path.
    if (pausedGame_ && Time::timeScale == 0.0f) Time::timeScale = timeScaleBefore_;
}

void LocalAdService::setRequestConfiguration(const AdRequestConfiguration& configuration) {
    configuration_ = configuration;
}

void LocalAdService::initialise(std::function<void(const AdInitStatus&)> onComplete) {
    // initialised_ turns true at delivery, just before onComplete runs. The action captures
    // `this`, so the queue must not be delivered once the service is gone.
    queue_.post([this, onComplete = std::move(onComplete)] {
        initialised_ = true;
        if (onComplete) onComplete(AdInitStatus{true, "local stand-in"});
    });
}

// A negative delay counts as 0, and even then the load waits for the next advance.
void LocalAdService::loadRewarded(const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
    loads_.push_back({unitId, std::max(0.0f, settings_.loadDelaySeconds), std::move(onLoaded)});
}

void LocalAdService::finishLoad(PendingLoad load) {
    std::shared_ptr<RewardedVideo> video;
    AdError error;
    bool known = std::find(settings_.rewardedUnitIds.begin(), settings_.rewardedUnitIds.end(), load.unitId) !=
                 settings_.rewardedUnitIds.end();
    // The failure switch is tested first, so with it on an unknown unit also reports kNoFill. A
    // failed load uses up no number of loadedCount_.
    if (settings_.failLoads)
        error = {kNoFill, settings_.failureMessage};
    else if (!known)
        error = {kUnknownUnit, "No ad unit is known by the identifier '" + load.unitId + "'."};
    else
        video = std::make_shared<RewardedVideo>(load.unitId, ++loadedCount_);

    // The error is captured by value because the callback receives a pointer to it, and
    // finishLoad's own copy is gone by delivery.
    queue_.post([video, error, onLoaded = std::move(load.onLoaded)] {
        if (!onLoaded) return;
        if (video)
            onLoaded(video, nullptr);
        else
            onLoaded(nullptr, &error);
    });
}

void LocalAdService::advance(float unscaledSeconds) {
    // Finished loads answer in the order they were asked.
    std::vector<PendingLoad> finished;
    for (auto it = loads_.begin(); it != loads_.end();) {
        it->remainingSeconds -= unscaledSeconds;
        // The small tolerance keeps rounding in the summed frame times from costing a load one
        // more frame.
        if (it->remainingSeconds <= 1e-6f) {
            finished.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& load : finished) finishLoad(std::move(load));

    if (!showing_) return;
    if (AdVideoScreen* screen = screen_.get()) {
        screen->advance(unscaledSeconds);
        watchedSeconds_ += unscaledSeconds;
        // Watched time is counted apart from the screen's countdown, which is 0 from the start for
        // a skippable video. With 5 s of video the reward falls due at 4.999 s; closing a
        // skippable one after 2 s forfeits it. Later frames reach payReward again, but find no
        // callback left.
        if (watchedSeconds_ >= settings_.videoSeconds - kEndToleranceSeconds) payReward();
    } else {
        endShow();  // something else removed the video from the scene
    }
}

// Once per show, when the video has played its full length; a video closed or lost before that
// earns nothing.
void LocalAdService::payReward() {
    std::function<void(const AdReward&)> reward = std::move(onReward_);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly; this is
    // what limits the reward to one per show.
    onReward_ = nullptr;
    if (!reward) return;
    queue_.post([reward, earned = AdReward{settings_.rewardType, settings_.rewardAmount}] { reward(earned); });
}

void LocalAdService::failShow(const std::shared_ptr<RewardedVideo>& video, int code, const std::string& message) {
    log::warning("ad service: cannot show the rewarded video: " + message);
    queue_.post([video, error = AdError{code, message}] {
        if (video->onFailedToShow) video->onFailedToShow(error);
    });
}

void LocalAdService::showRewarded(const std::shared_ptr<RewardedVideo>& video,
                                  std::function<void(const AdReward&)> onReward) {
    if (!video) {
        log::warning("ad service: asked to show no video");
        return;
    }
    if (!video->canShow()) return failShow(video, kAlreadyShown, "The ad has already been shown.");
    if (showing_) return failShow(video, kAnotherOnScreen, "Another full-screen ad is already on screen.");
    if (!scene_) return failShow(video, kNoScene, "There is no scene to show the ad in.");

    // Marked only after the checks above have passed, so a video refused because another is on
    // screen or there is no scene is not used up.
    video->markShown();
    showing_ = video;
    AdVideoScreen& screen = AdVideoScreen::create(*scene_, settings_.videoSeconds, settings_.skippable, wording_);
    screen.onCloseRequested = [this] { endShow(); };
    // The hook holds the video weakly and so does not prolong its life; the posted action holds it
    // strongly until onClick has run.
    std::weak_ptr<RewardedVideo> clicked = video;
    screen.onLearnMore = [this, clicked] {
        if (auto v = clicked.lock())
            queue_.post([v] {
                if (v->onClick) v->onClick();
            });
    };
    screen_.reset(&screen);

    // Pausing needs both the game's request and the setting. The old scale is saved before it is
    // zeroed, so that endShow or the destructor can put it back.
    if (pausesWhileShowing_ && settings_.honourPauseOption) {
        timeScaleBefore_ = Time::timeScale;
        Time::timeScale = 0.0f;
        pausedGame_ = true;
    }

    onReward_ = std::move(onReward);
    watchedSeconds_ = 0.0f;
    AdValue value{settings_.paidCurrencyCode, settings_.paidValueMicros};
    // One action raises all three callbacks, which fixes their order: opening, impression, paid.
    queue_.post([video, value] {
        if (video->onOpening) video->onOpening();
        if (video->onImpression) video->onImpression();
        if (video->onPaid) video->onPaid(value);
    });
}

void LocalAdService::endShow() {
    std::shared_ptr<RewardedVideo> video = std::move(showing_);
    showing_.reset();
    // Drops a reward not yet earned. One that payReward has already posted is in the queue and is
    // not affected.
    onReward_ = nullptr;
    if (AdVideoScreen* screen = screen_.get()) {
        screen->onCloseRequested = nullptr;
        screen->onLearnMore = nullptr;
        if (scene_) scene_->destroy(screen->gameObject());
    }
    screen_.reset();
    // Someone may have set the time scale while the video played (a revival un-pauses the game);
    // only a pause that is still ours is undone.
    if (pausedGame_ && Time::timeScale == 0.0f) Time::timeScale = timeScaleBefore_;
    pausedGame_ = false;
    if (video)
        queue_.post([video] {
            if (video->onClosed) video->onClosed();
        });
}

void LocalAdService::setScene(Scene* scene) {
    // AdsSystem passes the scene again every frame; without this return each frame would end the
    // video on screen.
    if (scene == scene_) return;
    // A video on screen goes with its scene's objects.
    screen_.reset();
    // Both the screen and the scene are cleared before endShow, so it skips destroying objects
    // that go with their scene, yet still restores the time scale and posts onClosed.
    scene_ = nullptr;
    if (showing_) endShow();
    scene_ = scene;
}

int LocalAdService::addAppStateListener(std::function<void(AppState)> listener) {
    int id = nextListenerId_++;
    stateListeners_[id] = std::move(listener);
    return id;
}

void LocalAdService::removeAppStateListener(int id) { stateListeners_.erase(id); }

void LocalAdService::notifyAppState(AppState state) {
    // Each action copies its listener, so one removed between this call and the delivery still
    // hears of this change.
    for (auto& entry : stateListeners_)
        queue_.post([listener = entry.second, state] {
            if (listener) listener(state);
        });
}

}  // namespace mc
