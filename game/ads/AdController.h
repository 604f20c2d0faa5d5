#pragma once
// AdController: one per level scene. Keeps one rewarded video of the ad service loaded and shows
// it when a scene button calls ShowRewardedAd. The reward is granted when the video starts, by the
// flags other components set: the hint flag opens the hint panel, the death flag grants nothing
// (the revival is granted by the player's health), neither refills the reserve ammunition of the
// weapon in hand.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/rewarded_video.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class AmmoPrefapScript;
class Button;
class DilNumber;
class FpsPrefapSelectWeapan;
class Text;
struct AdError;

class AdController : public Component {
    MC_COMPONENT(AdController)
public:
    Ref<FpsPrefapSelectWeapan> fpsw;
    Ref<AmmoPrefapScript> aps;
    bool MermiEngel = true;     // the death flag
    bool sorupanelbool = true;  // the hint flag
    Ref<GameObject> SoruPanel;
    Ref<GameObject> SoruWatchPanel;
    Ref<Button> WatchAdsButton;
    Ref<Text> WatchAdsButtonText;
    Ref<Button> WatchYesButton;
    Ref<Text> WatchYesText;
    Ref<Button> RescureButton;
    Ref<DilNumber> DNS;
    std::vector<HandlerCall> OnAdOpeningEvent;
    std::vector<HandlerCall> OnAdClosedEvent;
    // Settings of the ad service: the rewarded unit and the devices that get test videos.
    std::string RewardedUnitId;
    std::vector<std::string> TestDeviceIds;

    // The loaded video, or none.
    std::shared_ptr<RewardedVideo> rewardedAd;

    AdController();
    void start() override;
    void onDestroy() override;

    void ShowRewardedAd();
    void RequestAndLoadRewardedAd();
    Routine WatchYesIE();

private:
    Routine PleaseWaitIE();
    void onRewardedLoaded(std::shared_ptr<RewardedVideo> video, const AdError* error);
    void registerVideoCallbacks(RewardedVideo& video);
    void onAdClosed();
    void grant();
    // The device log now, and once more from the main thread.
    void printStatus(const std::string& line);

    int stateListener_ = 0;
};

}  // namespace mc
