#pragma once
// LocalAdService: the stand-in service that ships with the game, so that every rewarded flow can
// be played and tested without a network. Loads answer after AdSettings::loadDelaySeconds of real
// time (or fail, with the failure switch or for a unit it does not know); a shown video is an
// AdVideoScreen in the current scene, whose close button raises onClosed.
//
// Order of a show: opening, impression and the paid event come at the next delivery; the reward
// callback comes once the video has played its full length (a video closed early, when it is
// skippable, or lost with its scene earns nothing); "Learn more" raises a click; the close raises
// closed.
#include <map>
#include <memory>
#include <vector>

#include "engine/ads/ad_service.h"
#include "engine/ads/ad_settings.h"
#include "engine/ads/main_thread_queue.h"
#include "engine/core/ref.h"
#include "engine/core/wording.h"

namespace mc {

class AdVideoScreen;
class Scene;

class LocalAdService : public AdService {
public:
    LocalAdService(AdSettings settings, MainThreadQueue& queue);
    ~LocalAdService() override;

    void setRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void setPausesAppWhileShowing(bool pauses) override { pausesWhileShowing_ = pauses; }
    void initialise(std::function<void(const AdInitStatus&)> onComplete) override;
    void loadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) override;
    void showRewarded(const std::shared_ptr<RewardedVideo>& video,
                      std::function<void(const AdReward&)> onReward) override;
    int addAppStateListener(std::function<void(AppState)> listener) override;
    void removeAppStateListener(int id) override;
    void runOnMainThread(std::function<void()> action) override { queue_.post(std::move(action)); }

    // The platform's word that the application went to the background or came back.
    void notifyAppState(AppState state);

    // Main thread, once a frame before the queue is delivered: runs the load timers and the
    // countdown of the video on screen by `unscaledSeconds`.
    void advance(float unscaledSeconds);
    // Where videos are shown; nullptr while no scene is running. A video on screen when its scene
    // goes ends with its closed callback.
    void setScene(Scene* scene);
    // The video screen's texts in the player's language.
    void setWording(Wording wording) { wording_ = std::move(wording); }

    AdSettings& settings() { return settings_; }
    bool initialised() const { return initialised_; }
    const AdRequestConfiguration& requestConfiguration() const { return configuration_; }
    bool pausesAppWhileShowing() const { return pausesWhileShowing_; }
    size_t loadsInFlight() const { return loads_.size(); }
    bool showing() const { return showing_ != nullptr; }

private:
    struct PendingLoad {
        std::string unitId;
        float remainingSeconds;
        LoadCallback onLoaded;
    };
    void finishLoad(PendingLoad load);
    void failShow(const std::shared_ptr<RewardedVideo>& video, int code, const std::string& message);
    void endShow();
    void payReward();

    AdSettings settings_;
    MainThreadQueue& queue_;
    AdRequestConfiguration configuration_;
    bool pausesWhileShowing_ = false;
    bool initialised_ = false;
    std::vector<PendingLoad> loads_;
    int loadedCount_ = 0;
    std::map<int, std::function<void(AppState)>> stateListeners_;
    int nextListenerId_ = 1;

    Scene* scene_ = nullptr;
    Wording wording_;
    std::shared_ptr<RewardedVideo> showing_;
    Ref<AdVideoScreen> screen_;
    std::function<void(const AdReward&)> onReward_;  // until the video on screen has earned it
    float watchedSeconds_ = 0.0f;
    bool pausedGame_ = false;
    float timeScaleBefore_ = 1.0f;
};

}  // namespace mc
