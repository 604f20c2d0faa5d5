#pragma once
// RewardedVideo: one loaded video of the ad service. The game sets the callbacks it wants right
// after the load; the service raises them on the main thread. A video is shown at most once: a
// second show fails with onFailedToShow.
#include <functional>
#include <string>

#include "engine/ads/ad_types.h"

namespace mc {

class RewardedVideo {
public:
    RewardedVideo(std::string unitId, int serial) : unitId_(std::move(unitId)), serial_(serial) {}

    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onImpression;
    std::function<void()> onClick;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(const AdValue&)> onPaid;

    const std::string& unitId() const { return unitId_; }
    int serial() const { return serial_; }  // the service's count of videos it has loaded
    bool canShow() const { return !shown_; }
    void markShown() { shown_ = true; }

private:
    std::string unitId_;
    int serial_;
    bool shown_ = false;
};

}  // namespace mc
