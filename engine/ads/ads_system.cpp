#include "engine/ads/ads_system.h"

#include "engine/ads/ad_video_screen.h"
#include "engine/core/time.h"

namespace mc {

AdsSystem::AdsSystem(AdSettings settings) : service_(std::move(settings), queue_) {
    registerAdsComponents();
    detail::setCurrentAdService(&service_);
}

AdsSystem::~AdsSystem() { detail::setCurrentAdService(nullptr); }

void AdsSystem::beginFrame(Scene& scene) {
    service_.setScene(&scene);
    // Real time: a paused game still loads its next video and counts the one on screen down.
    service_.advance(Time::unscaledDeltaTime);
    queue_.deliver();
}

}  // namespace mc
