#pragma once
// AdsSystem: runs the ad service as part of the frame and makes it the one adService() returns.
//
// In beginFrame (before the scene's own callbacks) it runs the stand-in's timers by the frame's
// real seconds and then delivers the main-thread queue: every callback that a load, a show, a
// close or an app-state change raised since the last frame runs here, on the main thread. Add it
// to the Runtime like any system; it registers the component types of the video screen.
//
//   AdsSystem ads(settings);        // settings from the command line (readAdOption)
//   runtime.addSystem(ads);
//   ads.notifyAppState(AppState::Background);   // from the platform's window events
#include "engine/ads/ad_settings.h"
#include "engine/ads/local_ad_service.h"
#include "engine/ads/main_thread_queue.h"
#include "engine/core/runtime.h"

namespace mc {

class AdsSystem : public EngineSystem {
public:
    const char* profileName() const override { return "ads"; }
    explicit AdsSystem(AdSettings settings = {});
    ~AdsSystem() override;
    AdsSystem(const AdsSystem&) = delete;
    AdsSystem& operator=(const AdsSystem&) = delete;

    void sceneLoaded(Scene& scene) override { service_.setScene(&scene); }
    void sceneUnloading(Scene&) override { service_.setScene(nullptr); }
    void beginFrame(Scene& scene) override;

    void notifyAppState(AppState state) { service_.notifyAppState(state); }
    LocalAdService& service() { return service_; }
    MainThreadQueue& queue() { return queue_; }

private:
    MainThreadQueue queue_;
    LocalAdService service_;
};

}  // namespace mc
