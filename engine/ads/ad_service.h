#pragma once
// AdService: what the game calls on the rewarded-video service.
//
// Every callback the service raises (initialisation, load results, a video's callbacks, app state)
// arrives on the main thread during a frame: a service whose work happens on a worker or a timer
// posts its callbacks to the main-thread queue that AdsSystem delivers in beginFrame. The reward
// callback of showRewarded comes only once the video has been watched to its end.
//
//   AdService& ads = adService();
//   ads.loadRewarded(unitId, {}, [](std::shared_ptr<RewardedVideo> video, const AdError* error) {
//       if (video) video->onClosed = [] { ... };
//   });
//   ads.showRewarded(video, [](const AdReward& r) { ... });
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/ad_types.h"
#include "engine/ads/rewarded_video.h"

namespace mc {

class AdService {
public:
    // Exactly one of video and error is set.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedVideo> video, const AdError* error)>;

    virtual ~AdService() = default;

    // Both apply to requests and shows made after the call.
    virtual void setRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void setPausesAppWhileShowing(bool pauses) = 0;
    virtual void initialise(std::function<void(const AdInitStatus&)> onComplete) = 0;

    virtual void loadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) = 0;
    // Puts the video on screen. A video that cannot be shown (already shown, another one on
    // screen, nowhere to show it) reports through its onFailedToShow and grants nothing.
    virtual void showRewarded(const std::shared_ptr<RewardedVideo>& video,
                              std::function<void(const AdReward&)> onReward) = 0;

    // Listeners hear of the application going to the background and back. Returns an id for removal.
    virtual int addAppStateListener(std::function<void(AppState)> listener) = 0;
    virtual void removeAppStateListener(int id) = 0;

    // Runs the action on the main thread at the next delivery.
    virtual void runOnMainThread(std::function<void()> action) = 0;
};

// The service of the running AdsSystem. Without one, a service that is never available: its loads
// fail at once with "No ad service is running." and its actions run at once.
AdService& adService();
bool hasAdService();

namespace detail {
// Set and cleared by AdsSystem.
void setCurrentAdService(AdService* service);
}  // namespace detail

}  // namespace mc
