/*
 * Routes adService() to the service registered through setCurrentAdService, or to a fallback while
 * none is registered. The fallback answers inside the call itself, so a caller's callback can run
 * before loadRewarded or initialise returns. The registered pointer is borrowed and has to be
 * cleared before its service is destroyed.
 */
#include "engine/ads/ad_service.h"

#include <cassert>

namespace mc {
namespace {

class UnavailableAdService : public AdService {
public:
    void setRequestConfiguration(const AdRequestConfiguration&) override {}
    void setPausesAppWhileShowing(bool) override {}
    void initialise(std::function<void(const AdInitStatus&)> onComplete) override {
        if (onComplete) onComplete(AdInitStatus{false, "no ad service"});
    }
    void loadRewarded(const std::string&, const AdRequest&, LoadCallback onLoaded) override {
        // The error lives on this stack frame: a callback that needs it later must copy it, not
        // keep the pointer.
        AdError error{-1, "No ad service is running."};
        if (onLoaded) onLoaded(nullptr, &error);
    }
    void showRewarded(const std::shared_ptr<RewardedVideo>& video, std::function<void(const AdReward&)>) override {
        if (video && video->onFailedToShow) video->onFailedToShow(AdError{-1, "No ad service is running."});
    }
    int addAppStateListener(std::function<void(AppState)>) override { return 0; }
    void removeAppStateListener(int) override {}
    void runOnMainThread(std::function<void()> action) override {
        if (action) action();
    }
};

AdService* gCurrent = nullptr;

}  // namespace

const char* appStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

AdService& adService() {
    static UnavailableAdService unavailable;
    return gCurrent ? *gCurrent : unavailable;
}

bool hasAdService() { return gCurrent != nullptr; }

namespace detail {
void setCurrentAdService(AdService* service) {
    // Clearing is accepted at any time, setting only while nothing is registered. With NDEBUG
    // defined the check is gone and a second service replaces the first.
    assert((!service || !gCurrent) && "one AdsSystem at a time");
    gCurrent = service;
}
}  // namespace detail

}  // namespace mc
